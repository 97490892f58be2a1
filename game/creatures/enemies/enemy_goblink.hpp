#pragma once
// EnemyGoblink: the goblin of the seventh level, asleep until woken. So far it holds what the level's
// music reads of one.
#include "game/creatures/creature.hpp"

namespace game {

class EnemyGoblink : public Creature {
public:
    bool sleeping = true;
};

}  // namespace game
