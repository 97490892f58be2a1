/*
 * Runs the base creature's frame and adds a lunge of its own on top. An attack marker being on
 * starts one lunge, which then moves the transform directly for a fixed time; _hasLunged blocks a
 * second until the marker goes off or a blow lands. Away from patrol, a countdown in the default
 * animation state leads to a weighted choice between an idle animation and a wander.
 */
#include "game/creatures/enemies/enemy_rat.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/fx/fx_manager.hpp"

namespace game {

void EnemyRat::DescribeFields(engine::Fields<EnemyRat> f) {
    EnemyMoving::DescribeFields(f);
    f.add("lungeTrigger", &EnemyRat::lungeTrigger)
        .add("lungeDistance", &EnemyRat::lungeDistance, 0.0f, 1000.0f)
        .add("lungeTime", &EnemyRat::lungeTime, 0.0f, 60.0f)
        .add("idleTime", &EnemyRat::idleTime, 0.0f, 3600.0f)
        .add("idleActions", &EnemyRat::idleActions, 0, 100)
        .add("extraVulnerableToTrees", &EnemyRat::extraVulnerableToTrees);
}

void EnemyRat::OnStart() {
    EnemyMoving::OnStart();
    // Set after the base start, so the rat's own source stands whatever the base put there.
    damageSource = DamageSource::Rat;
}

void EnemyRat::OnFrame() {
    EnemyMoving::OnFrame();
    // While the hit reaction is the current action neither the lunge nor its timer advances.
    if (currentAction == CreatureAction::Hit) return;
    StepLunge(time().deltaTime());
}

void EnemyRat::StepLunge(float dt) {
    if (_lunging) {
        // _lungeVector is a velocity, so the distance covered is about its length times lungeTime:
        // length 2 for 0.5 seconds gives roughly 1 unit. The marker is not consulted here, so a
        // started lunge runs its time even if the marker goes off.
        _lungeTimer -= dt;
        transform().SetPosition(transform().position() + _lungeVector * dt);
        _lunging = _lungeTimer > 0;
        return;
    }
    const bool markerOn = lungeTrigger && lungeTrigger->activeInHierarchy();
    if (!_hasLunged) {
        if (!markerOn) return;
        // One lunge per marker period, toward where the player was at the last aim.
        _hasLunged = true;
        _lungeTimer = lungeTime;
        _lungeVector = _vectorToTarget * lungeDistance;
        // Flattened so that a target above or below does not lift or sink the rat.
        _lungeVector.y = 0;
        _lunging = true;
    } else if (!markerOn) {
        _hasLunged = false;
        _lunging = false;
    }
}

void EnemyRat::UpdateAlive() {
    EnemyMoving::UpdateAlive();
    if (_patroling) return;
    // The countdown runs only in the default state, so time spent in another animation does not
    // use up the pause. The weight check keeps ChooseNewAction from drawing out of an empty range.
    if (!animator || !animator->IsInState(0, defaultStateName) || idleActions + wanderFrequency <= 0) return;
    _chooseBuffer -= time().deltaTime();
    if (_chooseBuffer <= 0) ChooseNewAction();
}

void EnemyRat::ChooseNewAction() {
    _chooseBuffer = idleTime;
    engine::Random& random = world().random();
    // With idleActions at 3, draws 0, 1 and 2 play that idle animation and a draw of 3 or more
    // starts a wander, so wanderFrequency is the wander's weight.
    const int a = random.Range(0, idleActions + wanderFrequency);
    if (a < idleActions) {
        if (animator) {
            animator->SetInteger("NextAction", a);
            animator->SetTrigger("ChooseState");
        }
        return;
    }
    // The target lies in a square around wanderPosition: a wanderRange of 10 gives offsets from -5
    // to 5 on x and z. Height stays the rat's own.
    const float u = random.Range(-wanderRange / 2, wanderRange / 2);
    const float v = random.Range(-wanderRange / 2, wanderRange / 2);
    targetPosition = {wanderPosition.x + u, transform().position().y, wanderPosition.z + v};
    currentAction = CreatureAction::Wandering;
    if (animator) animator->SetBool("Moving", true);
}

void EnemyRat::PlayerJustSighted() {
    EnemyMoving::PlayerJustSighted();
    if (!FXManager::instance) return;
    const bool mirrored = transform().localScale().x < 0;
    const engine::Vector3 offset(mirrored ? -5.0f : 5.0f, 3, 0);
    FXManager::instance->Show(FXType::Alert, transform().position() + offset, 3, mirrored, &transform());
}

bool EnemyRat::Hurt(float amount, DamageSource source, const KnockBack* push) {
    // Scaled before the base applies it, so a zap of 2 arrives there as 8.
    if (source == DamageSource::InkDestroy && extraVulnerableToTrees) amount *= kTreeFactor;
    const bool hurt = EnemyMoving::Hurt(amount, source, push);
    if (hurt) {
        // Re-armed: while the marker is still on, the next free frame lunges again, aimed anew.
        _hasLunged = false;
        _lunging = false;
        _lungeTimer = 0;
    }
    return hurt;
}

bool EnemyRat::Die() {
    const bool died = EnemyMoving::Die();
    // Only a new death is counted: a rat already dying or dead is not a second kill.
    if (died && Messenger::instance) Messenger::instance->Publish("rat", Message(this, "killed"));
    return died;
}

void EnemyRat::OnIced() {
    // The lunge state is read and the cube placed before the base freeze runs.
    iceCubeOffset = engine::Vector2(0, _lunging ? kAirborneIceHeight : 0.0f);
    if (engine::SceneObject* cube = iceCube())
        cube->transform().SetLocalPosition(engine::Vector3(iceCubeOffset.x, iceCubeOffset.y, 0) +
                                           engine::Vector3(0, 0, -0.5f));
    EnemyMoving::OnIced();
}

}  // namespace game
