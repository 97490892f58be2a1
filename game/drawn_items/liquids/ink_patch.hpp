#pragma once
// InkPatch: green without blue on the mask is ink. It slows and hurts the figure standing in it and
// tells creatures they are in ink.
#include "engine/object/ref.hpp"
#include "game/drawn_items/liquids/liquid_patch.hpp"

namespace game {

class InkPatch : public LiquidPatch {
public:
    engine::Ref<engine::AudioSource> inkHurtSound;  // played while ink hurts the figure; may be empty

    void OnCreate() override;
    bool CheckCollision(LiquidCreature& creature) override;
    bool CheckCollision(Stickman& stickums) override;
    bool IsInk(engine::Vector3 point, float tolerance) override;
    bool IsInkRadius(engine::Vector3 point, float radius, float tolerance) override;
};

}  // namespace game
