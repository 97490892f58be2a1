#pragma once
// What the liquids need of a creature. The creatures live above the liquids, so this side declares
// the little it reads and calls, and the creature base derives from it: the collider whose width
// sizes the push out of water, the hooks a patch calls while the creature stands in its liquid, and
// the one drawn ice calls.
// It extends what the figures' triggers need of a creature, so the creature base has one line of bases.
#include "engine/object/ref.hpp"
#include "game/actors/hurtable_creature.hpp"

namespace engine {
class Collider;
}

namespace game {

class LiquidCreature : public HurtableCreature {
public:
    engine::Ref<engine::Collider> collider;  // the x half-extent of its bounds sizes the push out of water
    bool checkLiquids = false;               // the creature asks the liquids on its living step

    // Called while the creature stands in ink; nothing here.
    virtual void OnInk() {}
    // Called while the creature stands in lava; nothing here.
    virtual void OnLava() {}
    // Called after a patch pushed the creature back out of water; nothing here.
    virtual void OnWater() {}
    // Called when drawn ice touches the creature (its ice bounds); nothing here.
    virtual void OnIced() {}
    // The x half-extent of the collider's bounds; 0 without a collider.
    float HalfWidth() const;
};

}  // namespace game
