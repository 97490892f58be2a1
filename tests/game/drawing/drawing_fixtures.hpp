#pragma once
// Small fixtures shared by the drawing tests: a hand-placed rig, strokes from point lists, and a
// scene with an orthographic main camera whose screen maps 72 pixels to one world unit.
#include <memory>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/records/drawing_data.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/vector_near.hpp"

namespace drawing_test {

// A drawing record of black strokes, one per point list, on colour layer 1.
inline game::DrawingData RecordOf(game::DrawingType type,
                                  const std::vector<std::vector<engine::Vector3>>& strokes, float thickness) {
    game::DrawingData d;
    d.type = type;
    d.lines.emplace();
    for (const auto& pts : strokes) {
        game::LineData ld;
        ld.color = game::Vector4Data(0, 0, 0, 1);
        ld.thickness = thickness;
        ld.points.emplace();
        for (const engine::Vector3& p : pts) ld.points->push_back(game::Vector3Data(p.x, p.y, p.z));
        ld.zIndex = 1;
        d.lines->push_back(ld);
    }
    return d;
}

using engine::ExpectNear;

// A rig with hand-placed corners and no animator: the test moves the corners itself.
inline game::Distortion& MakeRig(engine::World& world, engine::Vector3 bl, engine::Vector3 br,
                                 engine::Vector3 tl, engine::Vector3 tr) {
    engine::SceneObject& root = world.CreateObject("rig");
    auto corner = [&](const char* name, engine::Vector3 at) -> engine::Transform& {
        engine::SceneObject& c = world.CreateObject(name);
        c.transform().SetParent(&root.transform(), false);
        c.transform().SetLocalPosition(at);
        return c.transform();
    };
    engine::Transform& tlT = corner("TL", tl);
    engine::Transform& trT = corner("TR", tr);
    engine::Transform& blT = corner("BL", bl);
    engine::Transform& brT = corner("BR", br);
    return root.AddWith<game::Distortion>([&](game::Distortion& d) {
        d.TL = engine::Ref<engine::Transform>(tlT);
        d.TR = engine::Ref<engine::Transform>(trT);
        d.BL = engine::Ref<engine::Transform>(blT);
        d.BR = engine::Ref<engine::Transform>(brT);
    });
}

// A finished stroke through `points` under `owner`.
inline std::shared_ptr<game::Line> MakeStroke(engine::Transform& owner,
                                              const std::vector<engine::Vector3>& points,
                                              float thickness = 0.2f,
                                              engine::Color color = engine::Color::black()) {
    auto line = std::make_shared<game::Line>(nullptr, color, thickness, game::LineMeshType::XY, owner);
    line->LoadVector3List(points);
    line->Complete();
    return line;
}

// A headless scene with a main camera 10 units in front of the origin, looking along +z.
class DrawingScene : public ::testing::Test {
protected:
    engine::TestWorld world;
    engine::Camera* camera = nullptr;

    DrawingScene() {
        engine::SceneObject& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition({0, 0, -10});
        camera = &cam.Add<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;  // 720 pixels high: 72 pixels a unit
    }

    engine::Input& input() { return world.system<engine::Input>(); }
    // Screen pixel of a world point in the z = 0 plane.
    static engine::Vector2 Px(float x, float y) { return {640 + 72 * x, 360 + 72 * y}; }
};

}  // namespace drawing_test
