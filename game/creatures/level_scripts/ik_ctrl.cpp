/*
 * Takes the animator once, then on each IK callback sets the right hand's weights and, when active
 * with a target, its position and rotation.
 */
#include "game/creatures/level_scripts/ik_ctrl.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"

namespace game {

void IKCtrl::OnEnable() {
    if (_setUp) return;
    _setUp = true;
    animator = GetComponent<engine::Animator>();
}

void IKCtrl::OnAnimatorIK(int /*layerIndex*/) {
    if (!animator) return;
    const float weight = ikActive ? 1.0f : 0.0f;
    // Written even when inactive: a weight of 0 hands the arm back to the animation.
    animator->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, weight);
    animator->SetIKRotationWeight(engine::AvatarIKGoal::RightHand, weight);
    if (!ikActive || !rightHandObj) return;
    animator->SetIKPosition(engine::AvatarIKGoal::RightHand, rightHandObj->position());
    animator->SetIKRotation(engine::AvatarIKGoal::RightHand, rightHandObj->rotation());
}

}  // namespace game
