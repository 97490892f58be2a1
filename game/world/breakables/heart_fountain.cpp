/*
 * Lets a statue be worn down by hits until it breaks and raises a heart crystal, and records the
 * break so that it stays broken on later visits. OnInteraction lowers _hp, OnDeath makes the
 * fountain inert and starts two routines, and the marker found in OnCreate stores the completion.
 */
#include "game/world/breakables/heart_fountain.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/core/puzzle_completion.hpp"

namespace game {

PuzzleCompletion* HeartFountain::FindCompletion() const {
    // PuzzleCompletion is not searched for directly: each component is tested with a cast, and the
    // first match wins.
    for (engine::Component* component : GetComponentsInChildren<engine::Component>(true)) {
        if (auto* completion = dynamic_cast<PuzzleCompletion*>(component)) return completion;
    }
    return nullptr;
}

void HeartFountain::OnCreate() {
    PuzzleCompletion* completion = FindCompletion();
    if (!completion) {
        engine::Log::Warning("HeartFountain " + name() +
                             " has no completion marker; its break is not recorded");
    } else {
        _destroyIfComplete = dynamic_cast<engine::Component*>(completion);
        // A fountain already broken on an earlier visit: the marker removes the object.
        if (_destroyIfComplete->enabled() && completion->AlreadyCompleted()) {
            world().Destroy(this);
            // Leaving before the base OnCreate keeps a fountain that is about to go from being set
            // up.
            return;
        }
    }
    InteractableDestructable::OnCreate();
}

void HeartFountain::OnInteraction() {
    // Calls InteractableObject's version and passes over the one in InteractableDestructable, so
    // the damage is worked out here.
    InteractableObject::OnInteraction();
    _hp -= ignoreDamage ? 1 : _damage;
    engine::Animator* animator = _animators.empty() ? nullptr : _animators.front().get();
    if (animator && !_animsActive) animator->SetEnabled(true);
    _animsActive = true;
    // Health under the kBreakBelow share of maxHealth counts as none, so the last sliver needs no
    // extra hit. This comes before the animator check, so a fountain without an animator can still
    // break.
    if (_hp < kBreakBelow * static_cast<float>(maxHealth)) _hp = 0;
    if (!animator) return;
    animator->SetFloat("HP", _hp / static_cast<float>(maxHealth));
    animator->SetTrigger("Hit");
}

void HeartFountain::OnDeath() {
    enableInteraction = false;
    dead = true;
    PlayDeathSound();
    StartRoutine(SetDeadAtEndOfFrame());
    DisableColliders();
    if (MusicController::instance) MusicController::instance->SecretFind();
    StartRoutine(RaiseCrystal());
    if (_destroyIfComplete) {
        // The reference cast cannot fail, because OnCreate fills _destroyIfComplete only from a
        // PuzzleCompletion.
        dynamic_cast<PuzzleCompletion&>(*_destroyIfComplete).Complete();
    } else {
        engine::Log::Warning("HeartFountain " + name() +
                             " broke without a completion marker; nothing recorded");
    }
}

void HeartFountain::DisableColliders() {
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true)) {
        // The base of the statue stays solid while the other colliders, tap areas included, are
        // switched off.
        if (collider != statueBaseCollider.get()) collider->SetEnabled(false);
    }
}

engine::Routine HeartFountain::SetDeadAtEndOfFrame() {
    co_await engine::EndOfFrame();
    if (!_animators.empty() && _animators.front()) _animators.front()->SetBool("Dead", true);
}

engine::Routine HeartFountain::RaiseCrystal() {
    if (!heartCrystal) co_return;
    heartCrystal->SetActive(true);
    engine::Transform& crystal = heartCrystal->transform();
    const engine::Vector3 start = crystal.localPosition();
    // Only the local height changes; x and z are kept, so the crystal rises straight up.
    const engine::Vector3 end(start.x, kCrystalHeight, start.z);
    float elapsed = 0;
    while (heartCrystal && elapsed < kCrystalRiseTime) {
        co_await engine::EndOfFrame();
        // The crystal may be gone after the wait, so it is checked before it is moved.
        if (!heartCrystal) co_return;
        // Capping the time makes the last step land exactly on end.
        elapsed = std::min(kCrystalRiseTime, elapsed + time().deltaTime());
        heartCrystal->transform().SetLocalPosition(engine::Lerp(start, end, elapsed / kCrystalRiseTime));
    }
}

void HeartFountain::DescribeFields(engine::Fields<HeartFountain> f) {
    InteractableDestructable::DescribeFields(f);
    f.add("heartCrystal", &HeartFountain::heartCrystal);
    f.add("statueBaseCollider", &HeartFountain::statueBaseCollider);
}

}  // namespace game
