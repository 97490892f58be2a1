/*
 * Runs a cycle of moving and pausing that the carts read through moving and moveProgress. A
 * finished leg gives every cart its next target and starts the idle timer; the following frame
 * announces the stop to the pipe and the barriers. Once the timer runs out, the next leg begins.
 */
#include "game/world/machines/lift_zone.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/time/time.hpp"
#include "game/world/machines/lift_cart.hpp"
#include "game/world/machines/pipe_puncture_animation.hpp"

namespace game {

void LiftZone::DescribeFields(engine::Fields<LiftZone> f) {
    f.add("liftPoints", &LiftZone::liftPoints);
    f.add("liftCarts", &LiftZone::liftCarts);
    f.add("entranceBarriers", &LiftZone::entranceBarriers);
    f.add("audioSkilift", &LiftZone::audioSkilift);
    f.add("pipeAnimation", &LiftZone::pipeAnimation);
    f.add("allowMovement", &LiftZone::allowMovement);
    f.add("moveSpeed", &LiftZone::moveSpeed);
    f.add("idleTime", &LiftZone::idleTime);
    f.add("rewardDrawing", &LiftZone::rewardDrawing);
}

void LiftZone::OnCreate() {
    if (liftCarts.empty()) {
        for (LiftCart* cart : GetComponentsInChildren<LiftCart>(true)) liftCarts.emplace_back(cart);
    }
    // The index is the cart's slot in the list, empty slots included, because AdvancePlayer uses
    // it to find another cart in the same list.
    for (size_t i = 0; i < liftCarts.size(); ++i) {
        if (liftCarts[i]) liftCarts[i]->originalIndex = static_cast<int>(i);
    }
    _audioSource = GetComponent<engine::AudioSource>();
}

void LiftZone::SetBarriers(bool active) {
    for (const auto& b : entranceBarriers) {
        if (b) b->SetActive(active);
    }
}

void LiftZone::OnFrame() {
    const float dt = time().deltaTime();
    if (_idleTimer > 0) {
        // Runs on the first frame of a pause only. With an idleTime of 0 this branch is never
        // entered, so the legs follow each other without a stop.
        if (moving) {
            moving = false;
            _isPlaySound = false;
            if (pipeAnimation) pipeAnimation->isIdle = true;
            SetBarriers(false);
        }
        _idleTimer -= dt;
        return;
    }
    if (!allowMovement) return;
    // moving starts out true, so this block first runs after a pause, not for the opening leg.
    if (!moving) {
        moving = true;
        if (!_isPlaySound) {
            if (_audioSource && audioSkilift) _audioSource->PlayOneShot(audioSkilift);
            _isPlaySound = true;
        }
        SetBarriers(true);
    }
    moveProgress += dt * moveSpeed;
    if (moveProgress < 1) return;
    // Reset together with the new targets, so the carts blend from the start of the new leg.
    // Progress beyond 1 is dropped, not carried over.
    moveProgress = 0;
    for (const auto& cart : liftCarts) {
        if (cart) cart->AdvanceTarget();
    }
    _idleTimer = idleTime;
}

}  // namespace game
