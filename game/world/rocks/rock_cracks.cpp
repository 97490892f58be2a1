/*
 * Stateless helpers for a rock's crack animators and colliders; the caller owns the hit points and
 * passes them in.
 */
#include "game/world/rocks/rock_cracks.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"

namespace game::RockCracks {

void ShowHit(const Animators& animators, bool firstHit, float& hp, int maxHealth) {
    for (const auto& animator : animators) {
        if (!animator) continue;
        if (firstHit) animator->SetEnabled(true);
        // `hp` is a reference, so the snap reaches the caller: 2 of 20 is 0.1 and becomes 0, 4 of
        // 20 is 0.2 and stays.
        if (hp / static_cast<float>(maxHealth) < kBreakFraction) hp = 0;
        animator->SetFloat("HP", hp / static_cast<float>(maxHealth));
        animator->SetTrigger("Hit");
    }
}

// The list is taken by value so that the routine keeps its own copy while it is suspended.
engine::Routine SetDeadAtEndOfFrame(Animators animators) {
    co_await engine::EndOfFrame();
    for (const auto& animator : animators) {
        if (animator) animator->SetBool("Dead", true);
    }
}

void DisableColliders(engine::Component& rock) {
    for (engine::Collider* collider : rock.GetComponentsInChildren<engine::Collider>())
        collider->SetEnabled(false);
}

}  // namespace game::RockCracks
