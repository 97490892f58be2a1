#pragma once
// SwordableStickman: the part of a figure the player's sword hits. A sword hit hurts the figure by
// the sword's power and knocks it away from the player along the ground; an armored figure, like an
// armored creature, still shows the hit but is neither hurt nor pushed. It takes the sword only.
#include "engine/object/ref.hpp"
#include "game/world/interactable_object.hpp"

namespace game {

class SwordableStickman : public InteractableObject {
public:
    engine::Ref<Stickman> stickman;  // its own when not set
    bool armored = false;

    float damage() const { return _damage; }

    void Setup() override;
    void Interact(ToolType tool, float power, OlvexColor color, Stickman* actor) override;
    void OnInteraction() override;

private:
    // Away from the player, along the ground, harder for a stronger sword; nothing without a player.
    void PushAway();

    float _damage = 0;
};

}  // namespace game
