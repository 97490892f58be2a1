/*
 * Works out once, at creation, which object the collider stands for, and hands it out as the tap's
 * target.
 */
#include "game/world/interactable_bounds.hpp"

#include "engine/object/scene_object.hpp"
#include "game/world/interactable_object.hpp"

namespace game {

void InteractableBounds::OnCreate() {
    // A reference from the level file wins over the search through the object and its parents.
    if (interactableObject) return;
    interactableObject = GetComponent<InteractableObject>();
    if (!interactableObject) interactableObject = GetComponentInParent<InteractableObject>();
}

InteractTarget* InteractableBounds::target() const { return interactableObject.get(); }

void InteractableBounds::DescribeFields(engine::Fields<InteractableBounds> f) {
    f.add("interactableObject", &InteractableBounds::interactableObject);
}

}  // namespace game
