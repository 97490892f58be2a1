/*
 * Gathers the animators and colliders below the gate at start, then on DestroyRibs disables all
 * the colliders before the staggered animation begins. OnStart must have run first, or both lists
 * are empty.
 */
#include "game/world/doors/rib_gate.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"

namespace game {

void RibGate::OnStart() {
    for (auto* animator : GetComponentsInChildren<engine::Animator>(true)) _animators.emplace_back(animator);
    for (auto* collider : GetComponentsInChildren<engine::Collider>(true)) _colliders.emplace_back(collider);
}

void RibGate::DestroyRibs() {
    for (const auto& collider : _colliders) {
        if (collider) collider->SetEnabled(false);
    }
    StartRoutine(CrumbleRibs());
}

engine::Routine RibGate::CrumbleRibs() {
    for (const auto& animator : _animators) {
        if (animator) animator->SetTrigger("Destroy");
        // Triggers are spaced by 0.33 seconds, so the third comes after about 0.66; an animator
        // that is gone still takes up its interval.
        co_await engine::Seconds(kRibInterval);
    }
}

}  // namespace game
