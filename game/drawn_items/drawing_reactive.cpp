/*
 * Finds reactive components by a cross-cast from engine::Component, since DrawingReactive is not
 * itself a component, and stops at the first that accepts, so later ones are not asked.
 */
#include "game/drawn_items/drawing_reactive.hpp"

#include "engine/object/component.hpp"
#include "engine/object/scene_object.hpp"

namespace game {

bool DrawingReactive::Offer(engine::SceneObject& touched, DrawingType type, engine::SceneObject* sender) {
    for (engine::Component* component : touched.GetAll<engine::Component>()) {
        auto* reactive = dynamic_cast<DrawingReactive*>(component);
        if (reactive && reactive->Interact(type, sender)) return true;
    }
    return false;
}

}  // namespace game
