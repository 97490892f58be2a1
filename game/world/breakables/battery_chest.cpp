/*
 * Plays a chest's opening and moves its battery out along an arc. OnInteraction triggers the
 * animators, shuts off the tap area and leaves the delayed throw to the ThrowBattery routine,
 * which moves the battery in local space frame by frame.
 */
#include "game/world/breakables/battery_chest.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/math.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/time/time.hpp"
#include "game/world/interactable_bounds.hpp"

namespace game {

void BatteryChest::OnCreate() {
    // The marker component only locates the child object; the collider beside it is what
    // OnInteraction disables.
    if (auto* bounds = GetComponentInChildren<InteractableBounds>(true))
        _interactableBounds = bounds->GetComponent<engine::BoxCollider>();
    InteractableObject::OnCreate();
}

void BatteryChest::OnInteraction() {
    InteractableObject::OnInteraction();
    for (const auto& animator : _animators) {
        if (!animator) continue;
        if (!_animsActive) animator->SetEnabled(true);
        if (_interactableBounds) _interactableBounds->SetEnabled(false);
        animator->SetTrigger("Open");
        StartRoutine(ThrowBattery());
    }
    // Set after the loop, so that every animator in the first pass still sees false and is
    // enabled.
    _animsActive = true;
}

engine::Routine BatteryChest::ThrowBattery() {
    co_await engine::Seconds(kAppearDelay);
    if (!battery) co_return;
    battery->sceneObject().SetActive(true);
    if (audioSource && batteryAppearSound) {
        audioSource->PlayOneShot(batteryAppearSound);
    } else {
        engine::Log::Warning("Chest is missing battery appear sound!");
    }
    const engine::Vector3 start = battery->localPosition();
    const engine::Vector3 end = start - engine::Vec::forward * kThrowDistance;
    float elapsed = 0;
    while (battery && elapsed < kThrowTime) {
        co_await engine::NextFrame();
        // The battery may have been destroyed during the wait, so the reference is tested again
        // before it is moved.
        if (!battery) co_return;
        elapsed = std::min(kThrowTime, elapsed + time().deltaTime());
        const float t = elapsed / kThrowTime;
        // A sine hump on a straight line: at 0.25 s t is 0.5, so the battery is 2.5 units back and
        // 3.5 up; at t = 1 the sine is back to about 0 and it rests at end.
        battery->SetLocalPosition(engine::Lerp(start, end, t) +
                                  engine::Vec::up * (kThrowHeight * std::sin(engine::Mathf::PI * t)));
    }
}

void BatteryChest::DescribeFields(engine::Fields<BatteryChest> f) {
    InteractableObject::DescribeFields(f);
    f.add("battery", &BatteryChest::battery);
    f.add("batteryAppearSound", &BatteryChest::batteryAppearSound);
}

}  // namespace game
