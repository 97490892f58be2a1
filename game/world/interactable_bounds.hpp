#pragma once
// InteractableBounds: the collider a tap hits, and the interactable object the tap addresses.
#include "engine/object/ref.hpp"
#include "game/actors/interact_target_bounds.hpp"

namespace game {

class InteractableObject;

class InteractableBounds : public InteractTargetBounds {
public:
    engine::Ref<InteractableObject> interactableObject;  // its own object's, else the nearest parent's

    void OnCreate() override;
    InteractTarget* target() const override;
    // The settings a level file may give.
    static void DescribeFields(engine::Fields<InteractableBounds> f);
};

}  // namespace game
