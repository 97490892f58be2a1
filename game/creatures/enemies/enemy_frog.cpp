/*
 * A shot runs on flags and timers that UpdateAlive reads in a fixed order: a warning, then the
 * whip, then the rest, with idling when none of these holds. UpdateAlive first measures the player
 * and the tip, and the step it picks works from those numbers. A shot from warning to hidden
 * tongue takes about 1.25 + 0.65 + 1 = 2.9 seconds. The aim is taken once, as the warning ends,
 * and held until the rest is over. Ice cuts in at any stage and puts flags, timers and tip back to
 * the start.
 */
#include "game/creatures/enemies/enemy_frog.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/fx/lines/anchored_line_renderer.hpp"

namespace game {

namespace {
// Degrees in one radian, 180 / pi; atan2 answers in radians and the arc limits are in degrees.
constexpr float kDegrees = 57.29577951308232f;
}

void EnemyFrog::DescribeFields(engine::Fields<EnemyFrog> f) {
    Enemy::DescribeFields(f);
    f.add("tongue", &EnemyFrog::tongue)
        .add("tongueTarget", &EnemyFrog::tongueTarget)
        .add("tongueBackMesh", &EnemyFrog::tongueBackMesh)
        .add("tongueTargetPivot", &EnemyFrog::tongueTargetPivot)
        .add("tongueBackPivot", &EnemyFrog::tongueBackPivot)
        .add("attackRetract", &EnemyFrog::attackRetract)
        .add("slap", &EnemyFrog::slap)
        .add("lilyPad", &EnemyFrog::lilyPad)
        .add("sprites", &EnemyFrog::sprites);
}

void EnemyFrog::OnCreate() {
    // The pad is scenery: it must not flip with the frog nor go when the frog dies.
    if (lilyPad) lilyPad->transform().SetParent(transform().parent(), true);
    Enemy::OnCreate();
}

void EnemyFrog::OnStart() {
    Enemy::OnStart();
    hasFrozenAnimation = true;
    _agroRange = kAgroRange;
    _timeForIdle = world().random().Range(kIdleMin, kIdleMax);
    // The rest is a world position read once, before a shot has moved the tip. The retraction and
    // the ice both return the tip to it, so it would go stale if the frog were moved later.
    if (tongueTarget) _tongueStartPosition = tongueTarget->transform().position();
    if (tongue) _tongueRenderer = tongue->GetComponent<engine::Renderer>();
    if (tongueTarget) _tongueTargetRenderer = tongueTarget->Get<engine::Renderer>();
    if (tongueBackMesh) _tongueBackRenderer = tongueBackMesh->Get<engine::Renderer>();
    ShowTongue(false);
}

// Switches only the renderers, skipping those not set. The tip's object goes on working while
// unseen, so its position can still be read and set.
void EnemyFrog::ShowTongue(bool shown) {
    for (auto* r : {_tongueRenderer.get(), _tongueTargetRenderer.get(), _tongueBackRenderer.get()})
        if (r) r->SetEnabled(shown);
}

void EnemyFrog::UpdateAlive() {
    // Returning here holds the timers where they are; nothing advances during a hit, the ice or
    // the pause after it.
    if (currentAction == CreatureAction::Frozen || currentAction == CreatureAction::Hit || _thawing) return;
    if (!Player::instance || !tongueTarget) return;
    const engine::Vector3 own = transform().position();
    _playerPosition = Player::instance->transform().position();
    _playerDistance = engine::Distance(own, _playerPosition);
    _tongueStartDistance = engine::Distance(tongueTarget->transform().position(), _tongueStartPosition);
    // The angle runs from the player to the frog, so a player straight behind, at greater z, gives
    // -90. One 5 to the right and 5 behind gives atan2(-5, -5), which is -135 and outside the
    // blocked -120 to -60.
    _facingAngle = std::atan2(own.z - _playerPosition.z, own.x - _playerPosition.x) * kDegrees;

    // Beyond the range the arc flag keeps its last value, so a player who runs off during the
    // warning is still shot at.
    if (_playerDistance <= _agroRange) {
        // In front (nearer the camera) always; behind only away from straight behind. The last test
        // excludes nothing that the behind test has not already: kept as the frog was tuned.
        if (_playerPosition.z < own.z)
            _inAttackArc = true;
        else if (_facingAngle >= -120 && _facingAngle <= -60)
            _inAttackArc = false;
        else
            _inAttackArc = _facingAngle < 67.5f || _facingAngle > 112.5f;
    }

    // The attack must be tested before the extended tongue: both flags are set when a shot begins,
    // and the second one alone, left over when the attack ends, is what leads into the rest.
    if (_isAttacking) {
        UpdateAttackingTimer();
    } else if (_isTongueExtended) {
        UpdateDelayTimer();
    } else if (_isWarning) {
        UpdateWarningTimer();
    } else if (!_inAttackArc) {
        UpdateIdleTimer();
    } else {
        // Unmirrored sprites face -x, so they turn for a player at greater x, and mirrored ones
        // for a player at smaller x. This is tested only as a warning starts; the frog does not
        // turn again until the next one.
        if (_isSpriteFlipped ? _playerPosition.x < own.x : _playerPosition.x > own.x) CalibrateFacing();
        _isWarning = true;
        if (animator) animator->SetBool("Warning", true);
    }
}

void EnemyFrog::CalibrateFacing() {
    if (!sprites) return;
    engine::Vector3 scale = sprites->transform().localScale();
    scale.x = -scale.x;
    sprites->transform().SetLocalScale(scale);
    // Read back from the scale rather than toggled, so the flag agrees with what is drawn.
    _isSpriteFlipped = scale.x < 0;
}

void EnemyFrog::UpdateWarningTimer() {
    _timerWarning += time().deltaTime();
    if (_timerWarning < kTimeForWarning) return;
    // The aim is taken only when none is held. UpdateDelayTimer and OnIced release it; if it
    // stayed set, the next shot would reuse the old direction.
    if (!_isAttackPoint) {
        if (_inAttackArc) {
            _validTarget = true;
            _isAttackPoint = true;
            const engine::Vector3 tip = tongueTarget->transform().position();
            _attackDirection = engine::Normalized(_playerPosition - tip);
            // The point lies 25 units out, farther than the tip gets: 25 a second for 0.65 seconds
            // is about 16 units. The pivots therefore have a point ahead of the tip to look at for
            // the whole shot.
            _attackPoint = tip + _attackDirection * kSpeedTongueExtend;
        } else {
            _validTarget = false;
        }
    }
    _timerWarning = 0;
    _isWarning = false;
    if (animator) animator->SetBool("Warning", false);
    // A player who left the arc during the warning calls the shot off; with the warning cleared
    // above, the next frame chooses afresh.
    if (!_validTarget) return;
    ShowTongue(true);
    _isAttacking = true;
    if (animator) animator->SetTrigger("Attack");
    _isTongueExtended = true;
    if (animator) animator->SetBool("Tongue", true);
}

void EnemyFrog::UpdateAttackingTimer() {
    const float dt = time().deltaTime();
    _timerAttacking += dt;
    if (_validTarget) {
        if (tongueTargetPivot) tongueTargetPivot->LookAt(_attackPoint);
        if (tongueBackPivot) tongueBackPivot->LookAt(_attackPoint);
        engine::Transform& tip = tongueTarget->transform();
        tip.SetPosition(tip.position() + _attackDirection * kSpeedTongueExtend * dt);
    }
    if (_timerAttacking < kTimeForAttacking) return;
    _timerAttacking = 0;
    _isAttacking = false;
    // Clears the arc so that a player now out of range, for whom it is not worked out again, does
    // not set off another warning.
    _inAttackArc = false;
    PlayOnce(attackRetract);
}

void EnemyFrog::UpdateDelayTimer() {
    const float dt = time().deltaTime();
    _timerDelay += dt;
    // The distance was measured before this step, so the tongue is hidden on the frame after the
    // tip arrives. From about 16 units at 50 a second the way back takes a third of a second, and
    // the rest of the delay passes with the tongue hidden.
    if (_tongueStartDistance >= kTipHome) {
        engine::Transform& tip = tongueTarget->transform();
        const engine::Vector3 toRest = _tongueStartPosition - tip.position();
        // Capped at the distance left, or a long frame would carry the tip past its rest and make
        // it swing back.
        const float step = std::min(kSpeedTongueRetract * dt, engine::Magnitude(toRest));
        tip.SetPosition(tip.position() + engine::Normalized(toRest) * step);
    } else {
        ShowTongue(false);
    }
    if (_timerDelay < kTimeForDelay) return;
    _timerDelay = 0;
    _isAttackPoint = false;
    _isTongueExtended = false;
    if (animator) animator->SetBool("Tongue", false);
}

// Time adds up only in frames with no shot and no player in the arc. A shot does not reset it, so
// the count goes on from where it stopped.
void EnemyFrog::UpdateIdleTimer() {
    _timerIdle += time().deltaTime();
    if (_timerIdle < _timeForIdle) return;
    _timeForIdle = world().random().Range(kIdleMin, kIdleMax);
    if (animator) animator->SetTrigger(_toggleIdleAnimation ? "IdleB" : "IdleA");
    _timerIdle = 0;
    _toggleIdleAnimation = !_toggleIdleAnimation;
}

void EnemyFrog::OnIced() {
    if (currentAction == CreatureAction::Dying || currentAction == CreatureAction::Dead) return;
    if (animator) animator->SetBool("Ice", true);
    // Ice that lands on a frozen frog starts the thaw count over, but the test below keeps the
    // freeze animation from being triggered again.
    if (thawTime > 0) {
        _shouldThaw = true;
        _thawCounter = thawTime;
    }
    if (currentAction != CreatureAction::Frozen && animator) {
        if (hasFrozenAnimation)
            animator->SetTrigger("Freeze");
        else
            animator->SetEnabled(false);
    }
    currentAction = CreatureAction::Frozen;
    if (animator) animator->SetBool("Attacking", false);
    // UpdateAlive does nothing while frozen, so a shot caught midway could not finish by itself.
    // Left set, these flags would resume it after the thaw with the tip already back at rest.
    _validTarget = _isTongueExtended = _isAttacking = _isWarning = _isAttackPoint = false;
    _timerDelay = _timerIdle = _timerAttacking = _timerWarning = 0;
    if (animator) {
        animator->SetBool("Tongue", false);
        animator->SetBool("Warning", false);
    }
    if (tongueTarget) tongueTarget->transform().SetPosition(_tongueStartPosition);
    ShowTongue(false);
}

void EnemyFrog::OnThaw() {
    currentAction = CreatureAction::None;
    if (animator) animator->SetBool("Ice", false);
    // The action is None again from here on, so this flag alone holds UpdateAlive back until
    // WaitForThaw clears it two seconds later.
    _thawing = true;
    StartRoutine(WaitForThaw());
}

engine::Routine EnemyFrog::WaitForThaw() {
    co_await engine::Seconds(kThawPause);
    _thawing = false;
}

void EnemyFrog::HitPlayer() {
    PlayOnce(slap);
    Enemy::HitPlayer();
}

}  // namespace game
