/*
 * Measures half a creature's width from its collider's bounds.
 */
#include "game/drawn_items/liquids/liquid_creature.hpp"

#include "engine/physics/collider.hpp"

namespace game {

float LiquidCreature::HalfWidth() const { return collider ? collider->bounds().extents.x : 0.0f; }

}  // namespace game
