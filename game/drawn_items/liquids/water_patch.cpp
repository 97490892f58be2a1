/*
 * Answers water and ice questions from the colour of one mask pixel, and pushes creatures and
 * figures out of deep water. Both collision checks go through CollidePosition and differ only in
 * the reach they pass and the reaction they call.
 */
#include "game/drawn_items/liquids/water_patch.hpp"

#include "engine/object/transform.hpp"
#include "game/actors/stickman.hpp"
#include "game/drawn_items/liquids/liquid_creature.hpp"

namespace game {

namespace {
// The world size of a mask pixel that the push assumes.
constexpr float kPushStep = 0.33f;
}  // namespace

void WaterPatch::OnCreate() {
    // Must come before the base creation step, which expects the kind to be known.
    type = LiquidType::Water;
    LiquidPatch::OnCreate();
}

bool WaterPatch::CollidePosition(engine::Vector3 position, float colliderRadius,
                                 engine::Vector3& newPosition) const {
    return PushOutOfDeepWater(position, colliderRadius, kPushStep, newPosition);
}

bool WaterPatch::CheckCollision(LiquidCreature& creature) {
    engine::Vector3 pushed;
    if (!CollidePosition(creature.transform().position(), creature.HalfWidth(), pushed)) return false;
    // The move comes before the reaction, so OnWater runs with the creature already at its pushed
    // position.
    creature.transform().SetPosition(pushed);
    creature.OnWater();
    return true;
}

bool WaterPatch::CheckCollision(Stickman& stickums) {
    engine::Vector3 pushed;
    if (!CollidePosition(stickums.transform().position(), CapsuleRadius(stickums) * 0.5f, pushed))
        return false;
    stickums.transform().SetPosition(pushed);
    stickums.HitWater();
    return true;
}

bool WaterPatch::IsIce(engine::Vector3 point) {
    engine::Color32 c;
    return ColorAt(point, c) && IsIceColor(c);
}

bool WaterPatch::IsWater(engine::Vector3 point, float tolerance) {
    engine::Color32 c;
    // Shallow water counts here but does not push: red 40 of 255 is about 0.16, under the 0.2
    // limit for water but over the 0.15 limit for deep water.
    return ColorAt(point, c) && IsWaterColor(c, tolerance);
}

}  // namespace game
