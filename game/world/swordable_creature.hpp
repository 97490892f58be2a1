#pragma once
// SwordableCreature: the part of a creature the player's sword hits. A sword hit hurts the creature
// by the sword's power and knocks it away from the player, harder for a stronger sword; an armored
// creature still shows the hit but takes no damage. It takes the sword and nothing else.
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/actors/knock_back.hpp"
#include "game/world/interactable_object.hpp"

namespace game {

class HurtableCreature;

class SwordableCreature : public InteractableObject {
public:
    engine::Ref<HurtableCreature> creature;  // its own when not set
    bool armored = false;                    // sword hits do no damage

    static void DescribeFields(engine::Fields<SwordableCreature> f) {
        InteractableObject::DescribeFields(f);
        f.add("creature", &SwordableCreature::creature).add("armored", &SwordableCreature::armored);
    }

    float damage() const { return _damage; }
    const KnockBack& knockback() const { return _knockback; }

    // Takes the sword only, and a push away from the player that keeps to the ground.
    void Setup() override;
    // A sword hit sets the damage and push the effect gives.
    void Interact(ToolType tool, float power, OlvexColor color, Stickman* actor) override;
    void OnInteraction() override;

private:
    float _damage = 0;
    KnockBack _knockback;
};

}  // namespace game
