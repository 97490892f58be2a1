#pragma once
// EnemyRedDragon: the corrupted red dragon, waiting out of reach until a level script makes it
// descend. So far it holds what the level-8 script asks of one: the descent, and the report of its
// death on the "dragon" channel.
#include "game/creatures/creature.hpp"

namespace game {

class EnemyRedDragon : public Creature {
public:
    bool descended = false;

    // Comes down to fight: animator trigger "Descend".
    void Descend();
    // Dying reports "dragon"/"killed", once.
    bool Die() override;

    static void RegisterEntryPoints(engine::EntryPoints<EnemyRedDragon> e) {
        Creature::RegisterEntryPoints(e);
        e.add("Descend", &EnemyRedDragon::Descend);
    }
    static void DescribeFields(engine::Fields<EnemyRedDragon> f) { Creature::DescribeFields(f); }
};

}  // namespace game
