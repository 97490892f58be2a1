/*
 * Follows the zone's shared progress along one leg at a time, between a start and a target point
 * that AdvanceTarget sets. OnFrame moves the cart, holds the rider's height, and detects when the
 * zone starts or stops; those two changes attach and release the player. On the leg to the last
 * point a timed routine hands the rider to another cart behind a fade. The swing is computed last
 * in each frame, from momentum built up while moving.
 */
#include "game/world/machines/lift_cart.hpp"

#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/math/math.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/world/machines/lift_zone.hpp"
#include "game/world/world_screen.hpp"

namespace game {

void LiftCart::DescribeFields(engine::Fields<LiftCart> f) {
    f.add("liftZone", &LiftCart::liftZone);
    f.add("wallCollider", &LiftCart::wallCollider);
    f.add("liftPulley", &LiftCart::liftPulley);
}

int LiftCart::PointCount() const { return liftZone ? static_cast<int>(liftZone->liftPoints.size()) : 0; }

// Needs a zone and an index within its points; neither is checked here. An empty point reference
// yields the cart's own position.
engine::Vector3 LiftCart::PointPosition(int index) const {
    const auto& p = liftZone->liftPoints[static_cast<size_t>(index)];
    return p ? p->position() : transform().position();
}

void LiftCart::OnStart() {
    if (!liftZone) liftZone = world().FindObjectOfType<LiftZone>();
    _trigger = GetComponentInChildren<PlayerTrigger>();
    _audioSource = GetComponentInParent<engine::AudioSource>();
    if (PointCount() == 0) return;
    // The nearest point: point 0 unless a later one is strictly nearer.
    const engine::Vector3 here = transform().position();
    float best = engine::Distance(PointPosition(0), here);
    for (int i = 1; i < PointCount(); ++i) {
        const float d = engine::Distance(PointPosition(i), here);
        if (d < best) {
            best = d;
            _targetIndex = i;
        }
    }
    // Makes the nearest point the start of the first leg and snaps the cart onto it. With six
    // points, nearest 3 gives target 4 and a start at 3; nearest 5 wraps to target 1 and a start
    // at point 0.
    AdvanceTarget();
}

void LiftCart::AdvanceTarget() {
    const int n = PointCount();
    if (n < 2) return;
    ++_targetIndex;
    // The wrap goes to 1, not 0, because the start is always the point before the target. With six
    // points the targets run 1 to 5 and then 1 again, and the cart jumps from point 5 to point 0.
    if (_targetIndex >= n) _targetIndex = 1;
    _startMoving = false;
    _startPos = PointPosition(_targetIndex - 1);
    transform().SetPosition(_startPos);
    _targetPos = PointPosition(_targetIndex);
}

void LiftCart::OnFrame() {
    if (!liftZone) return;
    const float dt = time().deltaTime();
    if (liftZone->moving) {
        transform().SetPosition(engine::Lerp(_startPos, _targetPos, liftZone->moveProgress));
        _momentum += dt * _movementForce;
        // AdvanceTarget clears this flag, so the pulley clip plays once for each new target.
        if (!_startMoving) {
            _startMoving = true;
            if (_audioSource && liftPulley) _audioSource->PlayOneShot(liftPulley, 1);
        }
        if (carrying && Player::instance) {
            engine::Transform& t = Player::instance->transform();
            engine::Vector3 local = t.localPosition();
            local.y = _localY;
            t.SetLocalPosition(local);
            // Its height is held, but its body would go on gaining speed downwards and, let go at
            // the stop, drop straight through the cart's floor: the rider rides at rest.
            if (engine::Rigidbody* body = Player::instance->rigidbody.get()) {
                engine::Vector3 v = body->velocity();
                v.y = 0;
                body->SetVelocity(v);
            }
        }
    }
    // The zone advances the targets before it drops its moving flag, so when a stop is seen here
    // _targetIndex already names the next leg's end. That is why kStepOffTarget is 2 for a cart
    // resting at point 1.
    if (liftZone->moving != _lastMoving) {
        _lastMoving = liftZone->moving;
        if (_lastMoving) {
            OnZoneStarted();
        } else {
            OnZoneStopped();
        }
    }
    Swing();
}

void LiftCart::OnZoneStarted() {
    if (wallCollider) wallCollider->SetActive(true);
    Player* player = Player::instance.get();
    if (player && _trigger && _trigger->playerIsPresent()) {
        // The parent and rotation are saved before the player is attached, for OnZoneStopped to
        // restore. The height 0 asks AttachPlayer to measure the current one.
        AttachPlayer(player->transform().parent(), player->transform().rotation(), 0);
        engine::Log::Info(name() + " took the player on");
    }
    // True only on the leg to the last point, for example target 5 of six points, and only with a
    // rider.
    if (carrying && _targetIndex == PointCount() - 1) StartRoutine(FadeCutscene());
}

void LiftCart::OnZoneStopped() {
    if (_targetIndex == kStepOffTarget && wallCollider) wallCollider->SetActive(false);
    // The wall is handled above this check because it opens for an empty cart too.
    if (!carrying) return;
    if (_targetIndex == kStepOffTarget) engine::Log::Info(name() + " let the player off");
    if (Player::instance) {
        engine::Transform& t = Player::instance->transform();
        t.SetParent(_playerDefault.get());
        t.SetRotation(_playerDefaultRot);
    }
    carrying = false;
}

void LiftCart::Swing() {
    // Pulls against the current tilt like a spring, so the momentum added while moving turns into
    // a swing. Runs only after OnFrame has checked liftZone, which is used below without a test.
    _momentum -= _currentXRot * _momentumDrag;
    engine::Vector3 e = transform().localEulerAngles();
    float a = engine::Mathf::Repeat(e.x, 360.0f);
    if (liftZone->moving || _targetIndex != kSettleTarget) {
        a += _momentum;
        // Angles are brought into the signed range so that damping takes the short way to zero. A
        // reading of 350 with momentum 1 becomes 351, then -9, and the blend of 0.08 leaves -8.28.
        if (a > 180) a -= 360;
        a = engine::Mathf::LerpUnclamped(a, 0, _rotationDrag);
    } else {
        if (a > 180) a -= 360;
        // Steps toward zero and lands on it exactly once within one step, so it cannot overshoot:
        // 350 becomes -10, then -8, -6, -4, -2 and 0.
        a = std::fabs(a) <= kSettleStep ? 0 : a - std::copysign(kSettleStep, a);
    }
    _currentXRot = a;
    e.x = a;
    transform().SetLocalEulerAngles(e);
}

void LiftCart::AttachPlayer(engine::Transform* defaultParent, const engine::Quaternion& defaultRotation,
                            float localHeight) {
    Player* player = Player::instance.get();
    if (!player) return;
    _playerDefault = defaultParent;
    _playerDefaultRot = defaultRotation;
    player->transform().SetParent(&transform());
    // Read after the parent change, because the height must be relative to this cart.
    _localY = localHeight != 0 ? localHeight : player->transform().localPosition().y;
    carrying = true;
}

void LiftCart::AdvancePlayer() {
    Player* player = Player::instance.get();
    if (!liftZone || liftZone->liftCarts.empty() || !player) return;
    const int n = static_cast<int>(liftZone->liftCarts.size());
    // Relies on the indices LiftZone::OnCreate assigns. With six carts, index 5 gives (5 + 2) % 6
    // = 1; with one or two carts the result is this cart itself.
    LiftCart* next = liftZone->liftCarts[static_cast<size_t>((originalIndex + kHandOver) % n)].get();
    if (!next) return;
    // The offset is taken before the parent changes and applied again afterwards, which puts the
    // player at the same spot inside the other cart.
    const engine::Vector3 local = player->transform().localPosition();
    // Passes on the saved parent and rotation, since the player's current parent is this cart. The
    // next cart can then restore the originals at its stop.
    next->AttachPlayer(_playerDefault.get(), _playerDefaultRot, _localY);
    engine::Log::Info(name() + " handed the player round to " + next->name());
    player->transform().SetLocalPosition(local);
    // Without this, both carts would hold the rider's height and release the player. A cart that
    // handed over to itself must keep carrying.
    if (next != this) carrying = false;
}

engine::Routine LiftCart::FadeCutscene() {
    MainCamera* camera = MainCamera::instance.get();
    if (camera && Player::instance)
        camera->StartCinematic(Player::instance->transform().position(), camera->defaultZoom, true, true,
                               true);
    co_await engine::Seconds(0.5f);
    // The camera is fetched again after each wait because it may have gone in the meantime.
    if ((camera = MainCamera::instance.get())) camera->FadeCinematic(true);
    co_await engine::Seconds(0.5f);
    // Comes one second into the routine. At the zone's default speed of 0.5 a leg lasts two
    // seconds, so the swap falls about halfway along it.
    AdvancePlayer();
    if ((camera = MainCamera::instance.get()) && Player::instance)
        camera->UpdateCinematic(&Player::instance->transform(), engine::Vec::zero, 0);
    co_await engine::Seconds(1);
    if ((camera = MainCamera::instance.get())) camera->FadeCinematic(false);
    co_await engine::Seconds(0.5f);
    if ((camera = MainCamera::instance.get())) camera->EndCinematic(true);
    if (!liftZone) co_return;
    ++liftZone->timesLoopedAround;
    // The count belongs to the zone, so loops in different carts add up. Only the exact third loop
    // pays out; a fourth passes this test as no match and ends here.
    if (liftZone->rewardDrawing.empty() || liftZone->timesLoopedAround != kLoopsForReward) co_return;
    co_await engine::Seconds(0.5f);
    if (auto* screen = engine::Ask<WorldScreen>()) screen->GiveSecretStickman(liftZone->rewardDrawing);
}

}  // namespace game
