#pragma once
// EnemyFireColumn: a standing column of fire. It burns the player while he stands in it, is chopped
// down through a destructible hit box on the same object or blown up by the level, and in the
// expansion a column put out once stays out, across reloads of its room.
#include <string>

#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/creatures/creature.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class FlamerockAttackTrigger;
class InteractableDestructable;

class EnemyFireColumn : public Creature {
public:
    static void DescribeFields(engine::Fields<EnemyFireColumn> f);
    static void RegisterEntryPoints(engine::EntryPoints<EnemyFireColumn> e) {
        Creature::RegisterEntryPoints(e);
        e.add("Hit", &EnemyFireColumn::Hit);
        e.add("Explode", &EnemyFireColumn::Explode);
    }

    // --- content settings ----------------------------------------------------------------------
    engine::Ref<FlamerockAttackTrigger> attackTrigger;  // the burning volume
    float damage = 1;                                   // per blow to the player
    engine::Ref<engine::SceneObject> flames;            // switched off as the column dies

    // A column already put out in this expansion room goes at once; otherwise the creature's
    // creation, its own animator, and the hit box's hit points from maxHealth.
    void OnCreate() override;
    void OnStart() override;
    // The creature's frame; the chopped hit box kills it; the player inside burns unless frozen.
    void OnFrame() override;
    void UpdatePlayerInSight() override;
    // The creature's sighting, then the combat music.
    void PlayerJustSighted() override;
    // The expansion remembers the column, then the creature's end.
    void DeathComplete() override;
    // The creature's freeze; the fire's sound stops.
    void OnIced() override;

    // Level entry points: the hit reaction; blown up.
    void Hit();
    void Explode();

    // The id the expansion record keeps this column under; "" outside the expansion.
    std::string puzzleID() const;
    InteractableDestructable* choppable() const { return _choppable.get(); }

private:
    void GoOut();

    engine::Ref<InteractableDestructable> _choppable;
    bool _removed = false;  // already put out in this room: it does nothing until it is gone
};

}  // namespace game
