/*
 * Tests the collider's bounds against the camera's frustum each frame and switches the collected
 * animators only when the answer changes.
 */
#include "game/cinematics/animation_events/animator_camera_cull.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "game/cinematics/main_camera.hpp"

namespace game {

void AnimatorCameraCull::OnEnable() {
    if (_setUp) return;
    _setUp = true;
    _collider = GetComponent<engine::Collider>();
    // Animators that are off at this moment are left out, so coming into view does not switch them
    // on.
    for (auto* animator : GetComponentsInChildren<engine::Animator>())
        if (animator->isActiveAndEnabled()) _animators.emplace_back(animator);
}

void AnimatorCameraCull::OnFrame() {
    if (!_collider || _animators.empty() || !MainCamera::instance) return;
    const bool visible = engine::TestPlanesAABB(MainCamera::instance->frustum, _collider->bounds());
    // InFrustum starts true, so an object that begins out of view is switched off at the first
    // test.
    if (visible == InFrustum) return;
    InFrustum = visible;
    SetAnimatorsEnabled(visible);
}

void AnimatorCameraCull::SetAnimatorsEnabled(bool enabled) {
    for (auto& animator : _animators)
        if (animator) animator->SetEnabled(enabled);
}

}  // namespace game
