/*
 * Tests one mask pixel for lava, at a creature's own position or at the figure's foot point, and
 * passes the contact on.
 */
#include "game/drawn_items/liquids/lava_patch.hpp"

#include "engine/object/transform.hpp"
#include "game/actors/stickman.hpp"
#include "game/drawn_items/liquids/liquid_creature.hpp"
#include "game/records/enums.hpp"

namespace game {

void LavaPatch::OnCreate() {
    type = LiquidType::Lava;
    LiquidPatch::OnCreate();
}

bool LavaPatch::CheckCollision(LiquidCreature& creature) {
    if (!IsLava(creature.transform().position())) return false;
    creature.OnLava();
    return true;
}

bool LavaPatch::CheckCollision(Stickman& stickums) {
    if (!IsLava(FootPoint(stickums))) return false;
    // The result of Hurt is not looked at: standing in lava counts as a collision whether or not
    // damage lands.
    stickums.Hurt(1, DamageSource::Generic);
    return true;
}

bool LavaPatch::IsLava(engine::Vector3 point) {
    engine::Color32 c;
    return ColorAt(point, c) && IsLavaColor(c);
}

}  // namespace game
