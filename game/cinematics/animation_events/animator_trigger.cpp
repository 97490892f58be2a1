/*
 * Looks the animator up once, on the first enable. On entry the base handler runs first, so that
 * _playerIsPresent already counts this entry when it is tested.
 */
#include "game/cinematics/animation_events/animator_trigger.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"

namespace game {

void AnimatorTrigger::OnEnable() {
    PlayerTrigger::OnEnable();
    if (_animTaken) return;
    _animTaken = true;
    _anim = GetComponentInChildren<engine::Animator>();
}

void AnimatorTrigger::OnTriggerEnter(engine::Collider& other) {
    PlayerTrigger::OnTriggerEnter(other);
    if (_playerIsPresent && _anim) _anim->SetTrigger(triggerName);
}

}  // namespace game
