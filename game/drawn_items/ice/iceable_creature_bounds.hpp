#pragma once
// IceableCreatureBounds: the ice bounds of a creature. Ice freezes the creature itself and leaves
// these bounds un-iced, so later ice can freeze it again.
#include "engine/object/ref.hpp"
#include "game/drawn_items/ice/iceable_bounds.hpp"

namespace game {

class LiquidCreature;

class IceableCreatureBounds : public IceableBounds {
public:
    // The base step, then the creature on its own object or else on a parent.
    void OnCreate() override;
    // Freezes the creature; `iced` is not set.
    void OnIced() override;

    LiquidCreature* creature() const { return _creature.get(); }

private:
    engine::Ref<LiquidCreature> _creature;
};

}  // namespace game
