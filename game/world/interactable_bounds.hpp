#pragma once
// InteractableBounds: the collider a tap hits, and the interactable object the tap addresses.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace game {

class InteractableObject;

class InteractableBounds : public engine::Component {
public:
    engine::Ref<InteractableObject> interactableObject;  // its own object's, else the nearest parent's

    void OnCreate() override;
};

}  // namespace game
