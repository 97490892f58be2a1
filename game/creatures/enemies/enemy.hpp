#pragma once
// Enemy: a creature hostile to the player that attacks him. Its attack is a timed cycle: the attack
// animation starts when the player is within reach and the cool-down is over, the hit lands a fixed
// time into the attack if he is still inside the hit zone, and the cool-down counts once the attack
// has run out. It may also hurt by contact through a child damage trigger, sounds an alert and starts
// the combat music on first sight, drops a running attack when hurt, and can rise out of nothing.
#include <memory>

#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/actors/knock_back.hpp"
#include "game/creatures/creature.hpp"
#include "game/records/enums.hpp"

namespace engine {
class AudioClip;
}

namespace game {

class DamagePlayerTrigger;
class PlayerTriggerPersistent;

class Enemy : public Creature {
public:
    static void DescribeFields(engine::Fields<Enemy> f);

    // --- content settings ----------------------------------------------------------------------
    engine::Ref<PlayerTrigger> attackTrigger;            // the player inside lets an attack start
    engine::Ref<PlayerTriggerPersistent> damageTrigger;  // the hit lands only with the player inside
    KnockBack knockBack;                                 // the push that comes with the hit
    bool damageOnCollide = false;  // hurts by contact; without a damageTrigger attacks deal no hit
    float damage = 1;
    DamageSource damageSource = DamageSource::Generic;
    std::shared_ptr<const engine::AudioClip> alertSound;  // once, at the first sighting
    float attackDuration = 2;
    float damageOnTime = 0.7f;       // from the start of an attack to its hit
    float attackCooldown = 1;        // counted only once the attack has run out
    bool hasSpawnAnimation = false;  // spawns by the animator trigger "Spawn" instead of growing

    // --- hooks ---------------------------------------------------------------------------------
    // Hostile, ready to attack at once; finds the contact damage trigger.
    void OnStart() override;
    // Nothing while spawning; the cool-down counts, then sight and the liquids.
    void UpdateAlive() override;
    // Nothing while reeling; sighting, then the attack cycle.
    void UpdatePlayerInSight() override;
    // The alert sound and the combat music.
    void PlayerJustSighted() override;
    // A running attack is dropped.
    void PlayerJustOutOfSight() override;
    // A blow that lands cancels a running attack and clears the cool-down.
    bool Hurt(float amount, DamageSource source, const KnockBack* knockBack) override;
    // The contact damage goes at once, then the creature dies.
    bool Die() override;
    // A frozen enemy stops its attack animation.
    void OnIced() override;
    // What the contact damage trigger deals: this enemy's damage, source and push.
    EnemyStrike* strike() override;

    // Starts, times and lands attacks; aims at the player.
    virtual void UpdateAttack();
    // Hurts the player and pushes him; nothing while dying or without a player.
    virtual void HitPlayer();
    // An attack has started: the combat music.
    virtual void OnAttack();
    // Rises into the world over `time` seconds, then waits out any cutscene.
    virtual void Spawn(float time);

    float attackTimer() const { return _attackTimer; }
    float attackCooldownTimer() const { return _attackCooldownTimer; }
    bool attacked() const { return _attacked; }
    bool spawning() const { return _spawning; }
    engine::Vector3 vectorToTarget() const { return _vectorToTarget; }
    DamagePlayerTrigger* damageOnCollideTrigger() const { return _damageOnCollideTrigger.get(); }

    static constexpr float kCutsceneRetest = 0.25f;  // seconds between looks at a running cutscene

protected:
    virtual engine::Routine WaitForSpawn(float time);
    bool PlayerInAttackReach() const;
    // From the enemy to the player; the last aim when there is no player.
    engine::Vector3 VectorToPlayer() const;
    static void QueueCombatMusic();
    void SetAttackingBool(bool attacking);

    float _attackCooldownTimer = 0;
    float _attackTimer = 0;
    bool _attacked = false;
    engine::Ref<DamagePlayerTrigger> _damageOnCollideTrigger;
    bool _spawning = false;
    EnemyStrike _strike;
};

}  // namespace game
