/*
 * Runs an enemy's attack as two timers that take turns: _attackTimer counts down while the player
 * is in sight, and _attackCooldownTimer counts in the living step once the attack is over.
 * UpdateAlive leads through the base sight step to UpdateAttack, which starts an attack, lands its
 * one hit through HitPlayer and sets the cool-down. Losing sight of the player, or a blow that
 * lands, resets the attack timer. While _spawning is set the living step does nothing, so a rising
 * enemy neither sees nor attacks.
 */
#include "game/creatures/enemies/enemy.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/damage_player_trigger.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_trigger_persistent.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/music/music_controller.hpp"

namespace game {

void Enemy::DescribeFields(engine::Fields<Enemy> f) {
    Creature::DescribeFields(f);
    f.add("attackTrigger", &Enemy::attackTrigger)
        .add("damageTrigger", &Enemy::damageTrigger)
        .add("knockBack", &Enemy::knockBack)
        .add("damageOnCollide", &Enemy::damageOnCollide)
        .add("damage", &Enemy::damage, 0.0f, 100000.0f)
        .add("damageSource", &Enemy::damageSource)
        .add("alertSound", &Enemy::alertSound)
        .add("attackDuration", &Enemy::attackDuration, 0.0f, 3600.0f)
        .add("damageOnTime", &Enemy::damageOnTime, 0.0f, 3600.0f)
        .add("attackCooldown", &Enemy::attackCooldown, 0.0f, 3600.0f)
        .add("hasSpawnAnimation", &Enemy::hasSpawnAnimation);
}

void Enemy::OnStart() {
    Creature::OnStart();
    // Set after the base start and over whatever the content chose; a neutral creature would not
    // look for the player.
    attidude = CreatureAttitude::Hostile;
    _damageOnCollideTrigger = GetComponentInChildren<DamagePlayerTrigger>(true);
    if (animator) animator->logWarnings = false;
}

void Enemy::UpdateAlive() {
    if (_spawning) return;
    // With the default settings the hit comes 0.7 s into the attack and sets a cool-down of 1 s,
    // but that stays put until the 2 s attack ends, so attacks start about 3 s apart.
    if (_attackTimer <= 0 && _attackCooldownTimer > 0) _attackCooldownTimer -= time().deltaTime();
    Creature::UpdateAlive();
}

void Enemy::UpdatePlayerInSight() {
    // Reeling also holds the attack timer, which is counted down from here.
    if (currentAction == CreatureAction::Hit) return;
    Creature::UpdatePlayerInSight();
    UpdateAttack();
}

void Enemy::PlayerJustSighted() {
    Creature::PlayerJustSighted();
    PlayOnce(alertSound);
    QueueCombatMusic();
}

void Enemy::PlayerJustOutOfSight() {
    // UpdateAttack no longer runs once the player is out of sight, so a timer left above zero
    // would hold back the cool-down. The cool-down itself is kept.
    _attackTimer = 0;
    SetAttackingBool(false);
    Creature::PlayerJustOutOfSight();
}

bool Enemy::Hurt(float amount, DamageSource source, const KnockBack* push) {
    const bool hurt = Creature::Hurt(amount, source, push);
    if (hurt && _attackTimer > 0) {
        _attacked = false;
        // With no cool-down left, the enemy may strike again as soon as the attack step runs with
        // the player in reach.
        _attackCooldownTimer = 0;
        _attackTimer = 0;
        SetAttackingBool(false);
    }
    return hurt;
}

bool Enemy::Die() {
    // The whole object holding the contact trigger goes, not just the component.
    if (_damageOnCollideTrigger) world().Destroy(&_damageOnCollideTrigger->sceneObject());
    return Creature::Die();
}

void Enemy::OnIced() {
    Creature::OnIced();
    // The base may leave the creature unfrozen, so the action is checked before the attack
    // animation is stopped.
    if (currentAction == CreatureAction::Frozen) SetAttackingBool(false);
}

EnemyStrike* Enemy::strike() {
    // Refilled on each call so that changed settings take effect. The pointer leads to a member of
    // this enemy, and the next call overwrites its contents.
    _strike.damage = damage;
    _strike.damageSource = damageSource;
    _strike.knockBack = knockBack;
    return &_strike;
}

void Enemy::UpdateAttack() {
    if (_attackTimer > 0) {
        _attackTimer -= time().deltaTime();
        if (_attacked) return;
        if (damageOnCollide && !damageTrigger) {
            // Contact does the hurting: the attack is only its animation and the pause after it.
            _attacked = true;
            _attackCooldownTimer = attackCooldown;
            return;
        }
        // The timer counts down, so with a duration of 2 and a hit at 0.7 this holds from 1.3 on.
        // The zone is tested once: a player outside it at that moment is missed for the whole
        // attack.
        if (_attackTimer <= attackDuration - damageOnTime) {
            if (damageTrigger && damageTrigger->playerIsPresent() && currentAction != CreatureAction::Hit)
                HitPlayer();
            _attacked = true;
            _attackCooldownTimer = attackCooldown;
        }
        return;
    }
    if (PlayerInAttackReach() && _attackCooldownTimer <= 0) {
        _vectorToTarget = VectorToPlayer();
        if (animator) animator->SetTrigger("Attack");
        _attacked = false;
        _attackTimer = attackDuration;
        SetAttackingBool(true);
        OnAttack();
        return;
    }
    if (currentAction != CreatureAction::Fleeing) _vectorToTarget = VectorToPlayer();
    SetAttackingBool(false);
}

void Enemy::HitPlayer() {
    if (currentAction == CreatureAction::Dying) return;
    Player* player = Player::instance.get();
    if (!player) return;
    player->Hurt(damage, damageSource);
    if (!knockBack.active || !player->rigidbody) return;
    // The push comes whether or not the blow was taken, so a shielded player is still thrown back.
    const engine::Vector3 d =
        engine::Normalized(knockBack.useVectorToTarget ? _vectorToTarget : knockBack.direction);
    // A force of 3 gives an impulse of length 30. Removing y afterwards does not restore that
    // length, so a steep aim pushes less along the ground.
    engine::Vector3 impulse = d * knockBack.force * 10.0f;
    if (knockBack.supressY) impulse.y = 0;
    player->rigidbody->AddForce(impulse, engine::ForceMode::Impulse);
}

void Enemy::OnAttack() { QueueCombatMusic(); }

void Enemy::Spawn(float time) { StartRoutine(WaitForSpawn(time)); }

engine::Routine Enemy::WaitForSpawn(float duration) {
    _spawning = true;
    if (hasSpawnAnimation) {
        if (animator) animator->SetTrigger("Spawn");
        co_await engine::Seconds(duration);
    } else {
        // The full size must be read before the scale is zeroed, as it is the goal of the growth.
        // Halfway through the duration the object stands at half its size.
        const engine::Vector3 fullScale = transform().localScale();
        transform().SetLocalScale(engine::Vector3(0.0f));
        float elapsed = 0;
        while (elapsed < duration) {
            elapsed += time().deltaTime();
            transform().SetLocalScale(fullScale * std::min(elapsed / duration, 1.0f));
            co_await engine::NextFrame();
        }
        // A spawn with no time to grow in appears at once instead of staying invisible.
        if (duration <= 0) transform().SetLocalScale(fullScale);
    }
    // Rising during a cutscene would let it act on a player who cannot move.
    while (MainCamera::instance && MainCamera::instance->inCutscene)
        co_await engine::Seconds(kCutsceneRetest);
    _spawning = false;
}

bool Enemy::PlayerInAttackReach() const { return attackTrigger && attackTrigger->playerIsPresent(); }

engine::Vector3 Enemy::VectorToPlayer() const {
    if (!Player::instance) return _vectorToTarget;
    return Player::instance->transform().position() - transform().position();
}

void Enemy::QueueCombatMusic() {
    if (MusicController::instance) MusicController::instance->QueueMusic(MusicQueue::Combat);
}

void Enemy::SetAttackingBool(bool attacking) {
    if (animator) animator->SetBool("Attacking", attacking);
}

}  // namespace game
