/*
 * Starts stateName while the object is being created; an object without its own animator is left
 * alone.
 */
#include "game/cinematics/animation_events/animator_set_state_on_awake.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"

namespace game {

void AnimatorSetStateOnAwake::OnCreate() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play(stateName);
}

}  // namespace game
