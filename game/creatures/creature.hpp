#pragma once
// Creature: the base of the world's creatures. So far it holds what other subsystems read of one:
// the action it is in.
#include <cstdint>

#include "game/drawn_items/liquids/liquid_creature.hpp"

namespace game {

enum class CreatureAction : int32_t {
    None = 0,
    Dying = 1,
    Dead = 2,
    Chasing = 3,
    Wandering = 4,
    Fleeing = 5,
    Hiding = 6,
    Appearing = 7,
    Patroling = 8,
    Guarding = 9,
    Transforming = 10,
    Frozen = 11,
    Special1 = 12,
    Special2 = 13,
    Special3 = 14,
    Attack1 = 15,
    Attack2 = 16,
    Attack3 = 17,
    Warning1 = 18,
    Warning2 = 19,
    Warning3 = 20,
    Hit = 21,
};

class Creature : public LiquidCreature {
public:
    CreatureAction currentAction = CreatureAction::None;
};

}  // namespace game
