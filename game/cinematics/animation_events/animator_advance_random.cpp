/*
 * Replays the animator's current state from a random point, once in the component's life.
 */
#include "game/cinematics/animation_events/animator_advance_random.hpp"

#include "engine/anim/animator.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void AnimatorAdvanceRandom::OnEnable() {
    if (_setUp) return;
    // Set before the lookups, so a missing animator or unnamed state is not tried again later.
    _setUp = true;
    auto* animator = GetComponentInChildren<engine::Animator>();
    if (!animator) return;
    const std::string state = animator->currentStateName(0);
    if (state.empty()) return;
    animator->Play(state, 0, world().random().Range(0.0f, 1.0f));
}

}  // namespace game
