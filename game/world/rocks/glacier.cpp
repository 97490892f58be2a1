/*
 * StartFlow makes the player a kinematic child of the floe, and OnFrame then moves the floe from
 * point to point while its speed grows. Reaching the last point triggers the crash and starts a
 * countdown, at whose end Release undoes what StartFlow did. The index of the current point
 * selects the phase: below the number of points the floe slides, and from there on it waits for
 * the release.
 */
#include "game/world/rocks/glacier.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/drawn_items/liquids/liquids.hpp"

namespace game {

namespace {
constexpr float kCrashShake = 1.25f;
constexpr float kCrashShakeTime = 0.35f;

engine::Transform* PlayerTransform() { return Player::instance ? &Player::instance->transform() : nullptr; }
}  // namespace

void Glacier::DescribeFields(engine::Fields<Glacier> f) {
    f.add("path", &Glacier::path)
        .add("speed", &Glacier::speed, 0.0f, 1000.0f)
        .add("maxSpeed", &Glacier::maxSpeed, 0.0f, 1000.0f)
        .add("goblinks", &Glacier::goblinks)
        .add("breakAway", &Glacier::breakAway)
        .add("crash", &Glacier::crash)
        .add("impacts", &Glacier::impacts);
}

// World positions are copied once here, so moving the path objects later doesn't change the route.
void Glacier::OnCreate() {
    _pathPoints.clear();
    if (path) CollectPathPoints(*path);
    if (!_pathPoints.empty()) _target = _pathPoints.front();
    _audioSource = GetComponent<engine::AudioSource>();
}

// Depth first, parent before children: a root A with children B and D, where B has a child C,
// gives A, B, C, D.
void Glacier::CollectPathPoints(const engine::Transform& t) {
    _pathPoints.push_back(t.position());
    for (const engine::Transform* child : t.children()) CollectPathPoints(*child);
}

void Glacier::StartFlow() {
    _flowing = true;
    if (Player* player = Player::instance.get()) {
        // Kinematic, so that physics doesn't pull the player off the floe that now carries them.
        if (player->rigidbody) player->rigidbody->SetKinematic(true);
        player->transform().SetParent(&transform(), true);
    }
    if (MainCamera::instance) MainCamera::instance->StartCinematic(&transform(), 0, true);
    Play(breakAway);
}

void Glacier::OnFrame() {
    if (!_flowing) return;
    const float dt = time().deltaTime();
    // From 10 to 50 at 5 per second takes 8 seconds. The test comes before the addition, so the
    // last step may end slightly above maxSpeed.
    if (speed < maxSpeed) speed += kAcceleration * dt;
    if (_currentPathPoint < static_cast<int>(_pathPoints.size())) {
        Slide(dt);
        return;
    }
    // With an empty path there is no slide and no crash: the counter is still 0, so the first
    // frame with time passing releases the player.
    _crashCounter -= dt;
    if (_crashCounter <= 0) Release();
}

void Glacier::Slide(float dt) {
    const engine::Vector3 position = transform().position();
    // Taken before the move, because a step that lands exactly on the point would leave no
    // direction to turn by.
    const engine::Vector3 direction = engine::Normalized(_target - position);
    // The step stops at the point: a long frame must not carry the floe past it, or it would swing
    // back and forth around a point it never comes within reach of.
    transform().SetPosition(engine::MoveTowards(position, _target, dt * speed));
    TurnAway(direction, dt);
    if (engine::Distance(transform().position(), _target) < kArrivalDistance) ReachPoint();
}

void Glacier::TurnAway(const engine::Vector3& direction, float dt) {
    // On top of the target there is no heading to look along, so the rotation is left as it is.
    if (engine::SqrMagnitude(direction) < 1e-10f) return;
    engine::Transform* rider = PlayerTransform();
    const bool riding = rider && rider->parent() == &transform();
    // As a child, the player would be swung around the floe's pivot by the turn, so they are taken
    // off for it and put back after.
    if (riding) rider->SetParent(nullptr, true);
    transform().SetRotation(
        engine::Quat::Slerp(transform().rotation(), engine::Quat::LookRotation(-direction), kTurnRate * dt));
    if (riding) rider->SetParent(&transform(), true);
}

void Glacier::ReachPoint() {
    ++_currentPathPoint;
    if (_currentPathPoint < static_cast<int>(_pathPoints.size())) {
        // Intermediate points only; the last one gets the crash sound instead.
        if (!impacts.empty())
            Play(impacts[static_cast<size_t>(world().random().Range(0, static_cast<int>(impacts.size())))]);
        _target = _pathPoints[static_cast<size_t>(_currentPathPoint)];
        return;
    }
    Crash();
}

void Glacier::Crash() {
    if (MainCamera::instance) MainCamera::instance->Shake(kCrashShake, kCrashShakeTime);
    Play(crash);
    if (Liquids::instance) Liquids::instance->RequestBoundsUpdate(0, false);
    // Starts the wait that OnFrame counts down, now that the index is past the last point.
    _crashCounter = kCrashTime;
    for (const auto& goblink : goblinks) {
        if (goblink) goblink->Call("Wake");
    }
}

void Glacier::Release() {
    // Stops OnFrame from doing anything further, so the release happens once per ride.
    _flowing = false;
    if (Player* player = Player::instance.get()) {
        if (player->rigidbody) player->rigidbody->SetKinematic(false);
        player->transform().SetParent(nullptr, true);
    }
    if (MainCamera::instance) MainCamera::instance->EndCinematic(true);
}

void Glacier::Play(const std::shared_ptr<const engine::AudioClip>& clip) {
    // A missing audio source or clip just means silence, so callers pass optional clips unchecked.
    if (_audioSource && clip) _audioSource->PlayOneShot(clip);
}

}  // namespace game
