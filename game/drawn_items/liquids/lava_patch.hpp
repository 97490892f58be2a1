#pragma once
// LavaPatch: red on the mask is lava, which hurts the figure and tells creatures they are in it.
#include "game/drawn_items/liquids/liquid_patch.hpp"

namespace game {

class LavaPatch : public LiquidPatch {
public:
    void OnCreate() override;
    bool CheckCollision(LiquidCreature& creature) override;
    bool CheckCollision(Stickman& stickums) override;
    bool IsLava(engine::Vector3 point) override;
};

}  // namespace game
