/*
 * Drives a pick-up from contact to removal and moves it along a hop. Trigger contacts lead to
 * OnCollect, which sets pickedUp and starts the StartCollection routine; that routine ends with
 * the OnCollectFinished hook and the object's destruction. The hop runs separately, with HopTo
 * storing its path and OnFrame advancing it.
 */
#include "game/world/collectibles/collectible.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

void Collectible::DescribeFields(engine::Fields<Collectible> f) {
    f.add("collider", &Collectible::collider);
    f.add("pickUpTime", &Collectible::pickUpTime);
    f.add("cutsceneInfo", &Collectible::cutsceneInfo);
    f.add("body", &Collectible::body);
    f.add("canCollect", &Collectible::canCollect);
}

void Collectible::OnCreate() {
    OwnCollider();
    _animator = GetComponentInChildren<engine::Animator>(true);
}

engine::Collider* Collectible::OwnCollider() {
    if (!collider) collider = GetComponent<engine::Collider>();
    return collider.get();
}

void Collectible::OnFrame() { StepHop(); }

void Collectible::OnTriggerEnter(engine::Collider& other) {
    if (enabled() && canCollect && !pickedUp && other.CompareTag(TagConstants::Player)) OnCollect();
}

// Lets a player already standing inside collect the object once canCollect turns true, with no
// need to leave and enter again.
void Collectible::OnTriggerStay(engine::Collider& other) { OnTriggerEnter(other); }

void Collectible::OnCollect() {
    // Direct calls skip the canCollect and enabled tests of the contact path, so this guard alone
    // stops a second sequence.
    if (pickedUp) return;
    pickedUp = true;
    if (_animator) {
        _animator->SetEnabled(true);
        _animator->SetTrigger("PickedUp");
    }
    StartRoutine(StartCollection());
}

void Collectible::StartPickUpCinematic() {
    if (!cutsceneInfo.enabled) return;
    if (MusicController::instance) MusicController::instance->ItemCollect();
    if (MainCamera::instance) {
        MainCamera::instance->StartCinematic(transform().position() + cutsceneInfo.targetOffset,
                                             cutsceneInfo.zoomLevel, true, true, true);
    }
}

engine::Routine Collectible::StartCollection() {
    co_await engine::EndOfFrame();
    StartPickUpCinematic();
    // With the default 2.5 seconds and a cinematic, the gift comes about 3 seconds after the
    // pick-up; without one, after about 2.5.
    co_await engine::Seconds(pickUpTime);
    if (cutsceneInfo.enabled) {
        if (MainCamera::instance) MainCamera::instance->EndCinematic(true);
        co_await engine::Seconds(kAfterCinematic);
    }
    OnCollectFinished();
    world().Destroy(sceneObject());
}

void Collectible::HopTo(const engine::Vector3& position, float time, float height) {
    // A call during a running hop replaces it, starting from wherever the object is now.
    _hopStart = transform().position();
    _hopTarget = position;
    _hopTime = time;
    _hopHeight = height;
    _hopCounter = 0;
    _hopping = true;
}

void Collectible::StepHop() {
    if (!_hopping) return;
    if (_hopCounter <= _hopTime) {
        _hopCounter += time().deltaTime();
        // A parabola over the straight way: `height` above it at mid-time, nothing at both ends.
        const float t = _hopTime > 0 ? std::clamp(_hopCounter / _hopTime, 0.0f, 1.0f) : 1.0f;
        engine::Vector3 at = _hopStart + (_hopTarget - _hopStart) * t;
        // The factor 4 makes the peak equal the height: with height 2, t = 0.25 adds 1.5, t = 0.5
        // adds 2 and t = 1 adds 0.
        at.y += _hopHeight * 4.0f * t * (1.0f - t);
        transform().SetPosition(at);
    }
    // A frame step rarely ends exactly on time, so the last one snaps to the target. A hop time of
    // zero lands on the first step with a positive frame time.
    if (_hopCounter > _hopTime) {
        transform().SetPosition(_hopTarget);
        _hopping = false;
    }
}

}  // namespace game
