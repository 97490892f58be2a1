/*
 * Fetches the animator once, on the first enable; AnimationEnd then disables it, or does nothing
 * if there was none.
 */
#include "game/cinematics/animation_events/quit_after_anim.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"

namespace game {

void QuitAfterAnim::OnEnable() {
    if (_setUp) return;
    _setUp = true;
    _animator = GetComponent<engine::Animator>();
}

void QuitAfterAnim::AnimationEnd() {
    if (_animator) _animator->SetEnabled(false);
}

}  // namespace game
