#pragma once
// WaterPatch: blue on the mask is water, blue with red in it is ice. Deep water pushes a figure or
// a creature back toward the shore; the figure then plans its walk around the water.
#include "game/drawn_items/liquids/liquid_patch.hpp"

namespace game {

class WaterPatch : public LiquidPatch {
public:
    void OnCreate() override;
    bool CheckCollision(LiquidCreature& creature) override;
    bool CheckCollision(Stickman& stickums) override;
    bool IsIce(engine::Vector3 point) override;
    bool IsWater(engine::Vector3 point, float tolerance) override;

    // True when deep water within reach pushed the position; `newPosition` is where it ends up
    // (`position` itself when nothing pushed).
    bool CollidePosition(engine::Vector3 position, float colliderRadius, engine::Vector3& newPosition) const;
};

}  // namespace game
