/*
 * Turns a board toward a target tilt that is chosen anew every frame from what rests on it, and
 * throws the player when the bird is there. Collision and lantern callbacks only set flags;
 * OnFrame reads them. Its order matters: StepLaunch moves the player, SensePlayer measures the new
 * position, ChooseTarget turns flags and measurements into `_target` and `_rotateSpeed`, and Turn
 * applies these. The resting tilt stored in OnStart is the basis of both targets, itself and its
 * negative.
 */
#include "game/world/machines/seesaw.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/math/math.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/world/fat_bird_target.hpp"

namespace game {

namespace {
// An engine angle (0 to 360) as a signed tilt.
float Signed(float degrees) {
    // 350 becomes -10 and 20 stays 20. Without the sign, negating the base tilt in ChooseTarget
    // would not give the mirrored tilt.
    const float a = engine::Mathf::Repeat(degrees, 360.0f);
    return a > 180 ? a - 360 : a;
}
}  // namespace

void Seesaw::DescribeFields(engine::Fields<Seesaw> f) {
    f.add("launchTarget", &Seesaw::launchTarget);
    f.add("birdTarget", &Seesaw::birdTarget);
    f.add("soundSlam", &Seesaw::soundSlam);
    f.add("soundSqueak", &Seesaw::soundSqueak);
    f.add("soundWhoosh", &Seesaw::soundWhoosh);
    f.add("soundFatBird", &Seesaw::soundFatBird);
}

void Seesaw::OnStart() {
    if (!collider) collider = GetComponent<engine::Collider>();
    _audioSource = GetComponent<engine::AudioSource>();
    const engine::Vector3 e = transform().localEulerAngles();
    _baseRotation = {e.x, e.y, Signed(e.z)};
    // Starting at the base tilt lets the first Turn find the board already in place, so no squeak
    // or slam sounds until something changes the target.
    _target = _baseRotation.z;
    // `_subscribed` keeps a repeated start from subscribing twice and tells OnDestroy whether
    // there is anything to undo.
    if (Messenger::instance && !_subscribed) {
        Messenger::instance->Subscribe(MessengerConstants::KeyFatBird, {this, &Seesaw::OnFatBirdMessage});
        _subscribed = true;
    }
}

void Seesaw::OnDestroy() {
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(MessengerConstants::KeyFatBird, {this, &Seesaw::OnFatBirdMessage});
    _subscribed = false;
}

void Seesaw::Play(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (_audioSource && clip) _audioSource->PlayOneShot(clip, 1);
}

void Seesaw::OnFatBirdMessage(const Message& message) {
    if (message.message != "start") return;
    if (auto* bird = dynamic_cast<FatBirdTarget*>(message.sender.get())) bird->SetTarget(birdTarget.get());
}

void Seesaw::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.tag() == FatBirdTarget::kTag) {
        // Further contacts by a bird already on the board do not replay its sound.
        if (!_birdPresent) {
            _birdPresent = true;
            Play(soundFatBird);
        }
        _weightPresent = true;
    } else if (collision.tag() == kLanternTag) {
        _weightPresent = true;
    }
}

void Seesaw::OnCollisionExit(const engine::Collision& collision) {
    // Only the bird's departure clears anything; a lantern that loses contact still counts as a
    // weight.
    if (collision.tag() != FatBirdTarget::kTag) return;
    _weightPresent = false;
    _birdPresent = false;
}

void Seesaw::OnFrame() {
    StepLaunch();
    float dx = 0, side = 0, ex = 1;
    SensePlayer(dx, side, ex);
    ChooseTarget(dx, side, ex);
    Turn();
}

void Seesaw::StepLaunch() {
    Player* player = Player::instance.get();
    if (!_launch || !player) return;
    // Clamping makes the last step land on t = 1 exactly, so the player is placed at the end point
    // before physics and movement are given back.
    _launchCounter = std::min(_launchCounter + time().deltaTime(), kLaunchTime);
    const float t = _launchCounter / kLaunchTime;
    // Without a launch target the arc starts and ends at the same point, a throw straight up and
    // down.
    const engine::Vector3 end = launchTarget ? launchTarget->position() : _launchStart;
    // At 0.875 of 1.75 seconds t is 0.5 and the sine is 1, which puts the player 15 units above
    // the middle of the line; at both ends the sine is about 0.
    const engine::Vector3 at = engine::Lerp(_launchStart, end, t) +
                               engine::Vec::up * (kLaunchHeight * std::sin(t * engine::Mathf::PI));
    player->transform().SetPosition(at);
    if (_launchCounter < kLaunchTime) return;
    _launch = false;
    player->SetIsKinematic(false);
    player->EnableMovement();
}

void Seesaw::SensePlayer(float& dx, float& side, float& ex) {
    _playerPresent = false;
    Player* player = Player::instance.get();
    if (!player || !collider) return;
    const engine::Vector3 p = player->transform().position();
    const engine::Vector3 d = p - transform().position();
    const engine::Transform* parent = transform().parent();
    // The side is taken in the parent's space, where the board's local position lives, while `dx`
    // is a world distance that matches the world bounds in `ex`.
    side = (parent ? parent->InverseTransformPoint(p).x : p.x) - transform().localPosition().x;
    const engine::Vector3 e = collider->bounds().extents;
    dx = d.x;
    // ChooseTarget divides by `ex`, so a flat extent is replaced by 1.
    ex = e.x > 0 ? e.x : 1;
    if (!(-e.x < d.x && d.x < e.x && -e.z < d.z && d.z < e.z)) return;
    // All hits are searched, since another collider may lie between the player and the board. A
    // player in the air above the board therefore counts as present too, within the ray's length.
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(engine::Ray(p, engine::Vec::down), kPresenceRay)) {
        if (hit.collider.get() == collider.get()) {
            _playerPresent = true;
            return;
        }
    }
}

void Seesaw::StartLaunch() {
    Player* player = Player::instance.get();
    if (!player) return;
    _launch = true;
    _launchCounter = 0;
    _launchStart = player->transform().position();
    // Kinematic and without movement, the player is placed by StepLaunch alone until the arc ends.
    player->SetIsKinematic(true);
    player->DisableMovement();
    Play(soundWhoosh);
}

// The speeds take the base tilt's size, so a board resting at a negative tilt turns the same way.
void Seesaw::ChooseTarget(float dx, float side, float ex) {
    const float b = _baseRotation.z;
    // The bird outranks other weights, and any weight outranks the player, whose position then no
    // longer sets the tilt.
    if (_birdPresent) {
        _target = -b;
        _rotateSpeed = kWeightSpeed;
        // The `_launch` test keeps a throw in progress from restarting while the player is still
        // above the low side.
        if (_playerPresent && side < 0 && !_launch) StartLaunch();
    } else if (_weightPresent) {
        _target = -b;
        _rotateSpeed = kWeightSpeed;
    } else if (_playerPresent) {
        if (side < 0) {
            _target = b;
            if (_playerRight) Play(soundSqueak);
            _playerRight = false;
        } else {
            _target = -b;
            if (!_playerRight) Play(soundSqueak);
            _playerRight = true;
        }
        // With a base tilt of 20 and the player halfway out, this gives 20 * 5 * 0.5 = 50 degrees
        // per second; at the very end it is 100, and in the exact middle the board stands still.
        _rotateSpeed = std::fabs(b) * kEndSpeedFactor * std::fabs(dx) / ex;
    } else {
        _target = b;
        _rotateSpeed = std::fabs(b);
    }
}

// Angles compare modulo 360: the engine reports 0 to 360, the targets are signed tilts.
void Seesaw::Turn() {
    const float current = transform().localEulerAngles().z;
    const bool there = std::fabs(engine::Mathf::DeltaAngle(current, _target)) <= kAngleTolerance;
    if (!there) {
        // `_tilting` marks one whole movement: a squeak when it begins and a slam when it arrives.
        // A target that changes on the way does not start a new one.
        if (!_tilting) {
            Play(soundSqueak);
            _tilting = true;
        }
        const engine::Quaternion goal = engine::Quat::Euler(_baseRotation.x, _baseRotation.y, _target);
        transform().SetLocalRotation(
            engine::Quat::RotateTowards(transform().localRotation(), goal, _rotateSpeed * time().deltaTime()));
    } else if (_tilting) {
        _tilting = false;
        Play(soundSlam);
    }
}

}  // namespace game
