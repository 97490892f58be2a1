/*
 * Drives a fire cycle from ready to charging to attacking to cooling down, advanced by OnFrame and
 * started by UpdatePlayerInSight. The hit box owns the hit points and health is copied from it as
 * they fall. With the default times a cycle takes about 1.5 + 5 + 3 = 9.5 seconds, plus any wait
 * for the player to be in sight. Once charging has begun, losing sight does not stop it.
 */
#include "game/creatures/fire/enemy_flame_rock.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/animation_events/animator_audio.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/creatures/fire/flamerock_attack_trigger.hpp"
#include "game/world/interactable_destructable.hpp"

namespace game {

namespace {
constexpr float kDegrees = 57.29577951308232f;
}

void EnemyFlameRock::DescribeFields(engine::Fields<EnemyFlameRock> f) {
    Creature::DescribeFields(f);
    f.add("attackTrigger", &EnemyFlameRock::attackTrigger)
        .add("damage", &EnemyFlameRock::damage, 0.0f, 100000.0f)
        .add("attackDistance", &EnemyFlameRock::attackDistance, 0.0f, 1000.0f)
        .add("chargeTime", &EnemyFlameRock::chargeTime, 0.0f, 3600.0f)
        .add("attackTime", &EnemyFlameRock::attackTime, 0.0f, 3600.0f)
        .add("attackCooldown", &EnemyFlameRock::attackCooldown, 0.0f, 3600.0f);
}

void EnemyFlameRock::OnCreate() {
    Creature::OnCreate();
    animator = GetComponentInChildren<engine::Animator>(true);
    if (animator) animator->logWarnings = false;
    _choppable = GetComponent<InteractableDestructable>();
    if (_choppable) {
        _choppable->maxHealth = static_cast<int>(maxHealth);
        _choppable->Setup();  // its hit points follow the new maximum whichever was created first
    }
}

void EnemyFlameRock::OnFrame() {
    Creature::OnFrame();
    if (currentAction == CreatureAction::Dying || currentAction == CreatureAction::Dead) return;
    // An enabled box without interaction is worn out. Tested before the frozen check, so a frozen
    // rock can be broken too.
    if (_choppable && _choppable->enabled() && !_choppable->enableInteraction) {
        Die();
        _choppable->SetEnabled(false);
        return;
    }
    if (currentAction == CreatureAction::Frozen) return;
    // Health only follows the box downward, and several blows between two frames give one hit
    // reaction.
    if (_choppable && _choppable->hp() < health) {
        health = _choppable->hp();
        if (animator) animator->SetTrigger("Hit");
    }
    StepFireCycle(time().deltaTime());
}

void EnemyFlameRock::StepFireCycle(float dt) {
    // A new rock starts here with its timer at 0, so its first step makes it ready.
    if (!_canAttack) {
        _attackCooldownTimer -= dt;
        if (_attackCooldownTimer <= 0) {
            _canAttack = true;
            // Loaded on becoming ready, so fire cut short by freezing gets its whole attackTime
            // next time.
            _attackTimer = attackTime;
        }
    } else if (_charging) {
        _chargeTimer -= dt;
        if (_chargeTimer <= 0) {
            _charging = false;
            SetAnimatorBool("Charging", false);
            _attacking = true;
            if (attackTrigger) attackTrigger->On();
            SetAnimatorBool("Attacking", true);
        }
    } else if (_attacking) {
        if (_attackTimer > 0) {
            _attackTimer -= dt;
        } else {
            _attacking = false;
            _canAttack = false;
            if (attackTrigger) attackTrigger->Off();
            SetAnimatorBool("Attacking", false);
            _attackCooldownTimer = attackCooldown;
        }
        // Also on the frame the fire has just ended, as the rock was tuned.
        Aim();
        if (attackTrigger && attackTrigger->playerIsPresent() && Player::instance)
            Player::instance->Hurt(damage, DamageSource::FlameRock);
    }
}

void EnemyFlameRock::Aim() {
    if (!Player::instance) return;
    const engine::Vector3 own = transform().position();
    const engine::Vector3 p = Player::instance->transform().position();
    // Measured from the player to the rock, then turned by half a circle for an unmirrored rock.
    // With the rock at x 0, z 0 and the player at x 3, z -3, atan2(3, -3) gives 135, less 180 is
    // -45, and dropping the sign leaves 45. A mirrored rock keeps the 135, as its local x is
    // already flipped.
    float a = std::atan2(own.z - p.z, own.x - p.x) * kDegrees;
    if (transform().localScale().x > 0) a += p.z < own.z ? -180.0f : 180.0f;
    if (a < 0) a = -a;
    // Fire does not go into the scenery behind the rock: a player behind it is aimed at sideways.
    if (p.z > own.z) a = a < 90 ? 0.0f : 180.0f;
    _facingAngle = a;
    if (animator) animator->SetFloat("Direction", a);
    if (attackTrigger) {
        const float r = a / kDegrees;
        // Sine is subtracted because the front is toward negative z. At 45 degrees and distance 2
        // the volume sits at x 1.41 and z 1 - 1.41 = -0.41.
        attackTrigger->transform().SetLocalPosition(
            engine::Vector3(std::cos(r) * attackDistance, 0, kZOffset - std::sin(r) * attackDistance));
    }
}

void EnemyFlameRock::UpdatePlayerInSight() {
    if (!_playerSighted) {
        _playerSighted = true;
        PlayerJustSighted();
    }
    // Without the _charging test each call in sight would reload the charge timer and the fire
    // would never start.
    if (_canAttack && !_charging && !_attacking) {
        _charging = true;
        _chargeTimer = chargeTime;
        SetAnimatorBool("Charging", true);
    }
}

void EnemyFlameRock::PlayerJustSighted() {
    Creature::PlayerJustSighted();
    if (MusicController::instance) MusicController::instance->QueueMusic(MusicQueue::Combat);
}

void EnemyFlameRock::OnIced() {
    Creature::OnIced();
    // The cool-down timer is left alone: a rock frozen while ready or firing is ready again on its
    // first step after the thaw, and one frozen while cooling down finishes the remainder.
    _canAttack = false;
    _charging = false;
    SetAnimatorBool("Charging", false);
    _attacking = false;
    SetAnimatorBool("Attacking", false);
    if (_animatorAudio && _animatorAudio->audioSource) _animatorAudio->audioSource->Stop();
}

void EnemyFlameRock::SetAnimatorBool(const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

}  // namespace game
