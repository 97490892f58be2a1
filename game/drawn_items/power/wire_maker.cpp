/*
 * Lays a wire through the level's marker objects when the level starts. OnStart takes the
 * positions from Points, builds a WireDrawing that completes itself in the same call, and then
 * destroys its own object whether or not a wire was made.
 */
#include "game/drawn_items/power/wire_maker.hpp"

#include <functional>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawn_items/power/wire_drawing.hpp"

namespace game {

std::vector<engine::Vector3> WireMaker::Points() const {
    std::vector<engine::Vector3> points;
    std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& parent) {
        for (int i = 0; i < parent.childCount(); ++i) {
            const engine::Transform& child = *parent.GetChild(i);
            // An inactive object hides its whole subtree. With A holding A1 and an inactive A2,
            // followed by B, the points are A, A1, B.
            if (!child.sceneObject().activeSelf()) continue;
            points.push_back(child.position());
            walk(child);
        }
    };
    walk(transform());
    return points;
}

void WireMaker::OnStart() {
    const std::vector<engine::Vector3> points = Points();
    if (points.empty()) {
        engine::Log::Warning(sceneObject().name + " has no active points below it; no wire is made");
    } else {
        engine::SceneObject& object = world().CreateObject("wire");
        if (DrawingManager::instance && DrawingManager::instance->wires) {
            // Parented before loading, because the points are converted into the wire's own space
            // and must match its final place.
            object.transform().SetParent(&DrawingManager::instance->wires->transform(), false);
        }
        object.Add<WireDrawing>().LoadFromPointList(points);
    }
    world().Destroy(&sceneObject());
}

}  // namespace game
