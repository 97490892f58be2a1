#pragma once
// ComboPatch: water, ice, ink and lava on one mask. For one pixel lava wins over ink and ink over
// water.
#include "engine/object/ref.hpp"
#include "game/drawn_items/liquids/liquid_patch.hpp"

namespace game {

class ComboPatch : public LiquidPatch {
public:
    engine::Ref<engine::AudioSource> inkHurtSound;  // played while ink hurts the figure; may be empty

    void OnCreate() override;
    bool CheckCollision(LiquidCreature& creature) override;
    bool CheckCollision(Stickman& stickums) override;
    bool IsIce(engine::Vector3 point) override;
    bool IsWater(engine::Vector3 point, float tolerance) override;
    bool IsInk(engine::Vector3 point, float tolerance) override;
    bool IsInkRadius(engine::Vector3 point, float radius, float tolerance) override;
    bool IsLava(engine::Vector3 point) override;

    // As the water patch's, with the collider radius halved and a larger step.
    bool CollidePosition(engine::Vector3 position, float colliderRadius, engine::Vector3& newPosition) const;
    // Sends the figure walking to the nearest dry mask pixel around pixel (x, y), or back to its
    // last dry position when there is none.
    void MoveStickmanOutOfWater(Stickman& stickman, int x, int y);
};

}  // namespace game
