/*
 * The rat goes from hidden to coming out to settled, and sight of the player means something
 * different in each. The first sighting calls ComeOut; while the animation plays further sightings
 * do nothing; once OnFrame finds the animator in its default state, appeared is set and the
 * enemy's normal sighting takes over. The camera cinematic started on the way out is ended at that
 * point, or by death if that comes first. Roars, poses and the dying flash run on separate
 * counters in OnFrame.
 */
#include "game/creatures/enemies/enemy_pit_rat.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/fx/fx_manager.hpp"
#include "game/world/swordable_creature.hpp"

namespace game {

void EnemyPitRat::DescribeFields(engine::Fields<EnemyPitRat> f) {
    Enemy::DescribeFields(f);
    f.add("appearStateName", &EnemyPitRat::appearStateName)
        .add("appeared", &EnemyPitRat::appeared)
        .add("head", &EnemyPitRat::head)
        .add("destroyObjectOnDeath", &EnemyPitRat::destroyObjectOnDeath);
}

void EnemyPitRat::OnStart() {
    Enemy::OnStart();
    // Comes after the base start so that hiding has the last word over any action chosen there.
    currentAction = CreatureAction::Hiding;
}

void EnemyPitRat::OnFrame() {
    Enemy::OnFrame();
    const float dt = time().deltaTime();
    if (currentAction == CreatureAction::Dying) StepDyingFlash(dt);
    StepPosePick(dt);
    // The hiding test is needed because the animator may rest in its default state before the rat
    // has come out, which would count as settled.
    if (currentAction != CreatureAction::Hiding && !appeared && animator &&
        animator->IsInState(0, defaultStateName)) {
        appeared = true;
        EndAppearance();
    }
    // The roar is timed before the distance test, so one that ends with the player still within 25
    // units is followed by another in the same frame.
    if (_isRoar) UpdateTimerRoar();
    if (!Player::instance) return;
    _distanceFromPlayer = engine::Distance(transform().position(), Player::instance->transform().position());
    if (!_isRoar && _distanceFromPlayer < _warningRange) {
        _isRoar = true;
        if (animator) {
            animator->SetTrigger("Warning");
            animator->SetBool("Idle", false);
        }
    }
}

void EnemyPitRat::StepDyingFlash(float dt) {
    _damageFlashCounter -= dt;
    if (_damageFlashCounter > 0) return;
    _damageFlashCounter = kDyingFlash;
    // Red and normal colour take turns, at least a tenth of a second apart.
    SetRenderersColor(_redFlash ? _defaultColor : _damageColor);
    _redFlash = !_redFlash;
}

void EnemyPitRat::StepPosePick(float dt) {
    if (_defaultPickerCounter > 0) {
        _defaultPickerCounter -= dt;
        return;
    }
    _defaultPickerCounter = kPosePickInterval;
    // Draws 1, 2 or 3; the upper bound is left out.
    if (animator) animator->SetInteger("ChooseDefault", world().random().Range(1, 4));
}

void EnemyPitRat::UpdateTimerRoar() {
    _timerRoar += time().deltaTime();
    if (_timerRoar < _timeDuringRoar) return;
    _timerRoar = 0;
    _isRoar = false;
    if (animator) animator->SetBool("Idle", true);
}

void EnemyPitRat::UpdatePlayerInSight() {
    if (appeared) {
        // The delay starts at 0, so music is queued on the first settled sighting. It runs down
        // only while the player is seen, giving one request per 8 seconds of sight.
        if (_musicDelay > 0) {
            _musicDelay -= time().deltaTime();
        } else {
            _musicDelay = kMusicInterval;
            QueueCombatMusic();
        }
        Enemy::UpdatePlayerInSight();
        return;
    }
    // While coming out the action is already None and appeared still false, so the rat neither
    // appears twice nor attacks yet.
    if (currentAction == CreatureAction::Hiding) ComeOut();
}

void EnemyPitRat::ComeOut() {
    if (animator && !appearStateName.empty()) animator->Play(appearStateName);
    currentAction = CreatureAction::None;
    if (_swordable) _swordable->enableInteraction = true;
    QueueCombatMusic();
    MainCamera* camera = MainCamera::instance.get();
    if (!camera) return;
    camera->transitionMode = CameraTransitionType::Decelerating;
    camera->StartCinematic(head ? head.get() : &transform(), engine::Vector3(3, 3, 0), 0.75f, true, true,
                           true);
    // Reached only when a camera was there to start the cinematic, so EndAppearance cannot end one
    // that never began.
    _inAppearance = true;
}

void EnemyPitRat::EndAppearance() {
    // Called both on settling and on death; the flag makes the second call do nothing.
    if (!_inAppearance) return;
    _inAppearance = false;
    if (MainCamera::instance) MainCamera::instance->EndCinematic(true);
}

void EnemyPitRat::PlayerJustSighted() {
    Enemy::PlayerJustSighted();
    QueueCombatMusic();
}

bool EnemyPitRat::Hurt(float amount, DamageSource source, const KnockBack* push) {
    // Scaled before the base call so that the health lost is the tripled amount: 2 becomes 6.
    if (source == DamageSource::InkDestroy) amount *= kTreeFactor;
    const bool hurt = Enemy::Hurt(amount, source, push);
    // A blow the base call turned down shows no slash.
    if (hurt && source == DamageSource::Sword && FXManager::instance) {
        const engine::Vector3 at = head ? head->position() : transform().position();
        FXManager::instance->Show(FXType::Slash, at, 4, world().random().value() > 0.5f, nullptr);
    }
    return hurt;
}

bool EnemyPitRat::Die() {
    if (destroyObjectOnDeath) world().Destroy(destroyObjectOnDeath.get());
    // Only the rat's own appearance cinematic is ended: a cutscene someone else runs goes on.
    EndAppearance();
    return Enemy::Die();
}

void EnemyPitRat::OnIced() {
    // ComeOut ends the hiding, and from then on ice works as on other enemies.
    if (currentAction == CreatureAction::Hiding) return;
    Enemy::OnIced();
}

}  // namespace game
