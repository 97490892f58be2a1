#pragma once
// The small pieces every code-made animation rig is put together from: a named clip of a length, a
// transition on a parameter, and one taken when the clip ends.
#include <memory>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"

namespace content::rig {

inline std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->length = length;
    return clip;
}

inline engine::AnimatorTransition When(const char* destination, engine::AnimatorConditionMode mode,
                                       const char* parameter, float threshold = 0) {
    return {destination, {{mode, parameter, threshold}}};
}

inline engine::AnimatorTransition AtEnd(const char* destination) {
    engine::AnimatorTransition t{destination, {}};
    t.hasExitTime = true;
    t.exitTime = 1;
    return t;
}

}  // namespace content::rig
