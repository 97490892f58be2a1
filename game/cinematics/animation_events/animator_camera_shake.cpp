/*
 * Passes the event's time and this component's factor to MainCamera, if there is one.
 */
#include "game/cinematics/animation_events/animator_camera_shake.hpp"

#include "engine/object/transform.hpp"
#include "game/cinematics/main_camera.hpp"

namespace game {

void AnimatorCameraShake::Shake(float time) {
    if (MainCamera::instance) MainCamera::instance->Shake(factor, time);
}

}  // namespace game
