/*
 * Reads the mask pixel under a body and, where it is ink, notifies the creature or has
 * InkOnStickman hurt the figure.
 */
#include "game/drawn_items/liquids/ink_patch.hpp"

#include "engine/object/transform.hpp"
#include "game/actors/stickman.hpp"
#include "game/drawn_items/liquids/liquid_creature.hpp"

namespace game {

namespace {
constexpr float kCreatureInkGreen = 0.8f;
// A figure this far above the patch is on something over the ink, not in it.
constexpr float kMaxHeightAbove = 5.0f;
}  // namespace

void InkPatch::OnCreate() {
    type = LiquidType::Ink;
    LiquidPatch::OnCreate();
}

bool InkPatch::CheckCollision(LiquidCreature& creature) {
    engine::Color32 c;
    if (!ColorAt(creature.transform().position(), c) || !IsInkColor(c, kCreatureInkGreen)) return false;
    creature.OnInk();
    return true;
}

bool InkPatch::CheckCollision(Stickman& stickums) {
    if (stickums.isDead) return false;
    // With the patch at y = 2, a figure at 7 is still checked and one at 7.1 is not.
    if (stickums.transform().position().y > transform().position().y + kMaxHeightAbove) return false;
    engine::Color32 c;
    if (!ColorAt(FootPoint(stickums), c)) return false;
    // Called for pixels without ink too, since this call also clears the figure's ink state once
    // it has stepped out.
    return InkOnStickman(stickums, c, inkHurtSound);
}

bool InkPatch::IsInk(engine::Vector3 point, float tolerance) {
    engine::Color32 c;
    return ColorAt(point, c) && IsInkColor(c, tolerance);
}

bool InkPatch::IsInkRadius(engine::Vector3 point, float radius, float tolerance) {
    return InkWithinRadius(point, radius, tolerance);
}

}  // namespace game
