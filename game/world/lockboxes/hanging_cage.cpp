/*
 * Answers a tool used on the cage by playing the cut, switching off the click area and, after a
 * delay, swapping the decoy captive for the real one.
 */
#include "game/world/lockboxes/hanging_cage.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"

namespace game {

void HangingCage::Setup() {
    InteractableObject::Setup();
    _anim = GetComponentInChildren<engine::Animator>(true);
    if (_anim) _anim->Play(defaultState);
}

void HangingCage::OnInteraction() {
    InteractableObject::OnInteraction();
    // Any accepted tool frees the captive; only the sword shows the cut.
    if (lastToolInteracted() == ToolType::Sword && _anim) _anim->SetTrigger("Cut");
    // Goes off before the routine starts, so the click area does not stay on through the 1.5
    // second wait.
    if (clickBounds) clickBounds->SetEnabled(false);
    StartRoutine(SwapCaptives());
}

engine::Routine HangingCage::SwapCaptives() {
    co_await engine::Seconds(kSwapDelay);
    // Each captive is checked after the wait and on its own, so an empty one does not stop the
    // other from switching.
    if (fakeCaptive) fakeCaptive->sceneObject().SetActive(false);
    if (trueCaptive) trueCaptive->sceneObject().SetActive(true);
}

void HangingCage::DescribeFields(engine::Fields<HangingCage> f) {
    InteractableObject::DescribeFields(f);
    f.add("interactableColor", &HangingCage::interactableColor);
    f.add("defaultState", &HangingCage::defaultState);
    f.add("clickBounds", &HangingCage::clickBounds);
    f.add("fakeCaptive", &HangingCage::fakeCaptive);
    f.add("trueCaptive", &HangingCage::trueCaptive);
}

}  // namespace game
