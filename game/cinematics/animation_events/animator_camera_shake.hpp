#pragma once
// Lets an animation event shake the game camera, scaled by this object's factor.
#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"

namespace game {

class AnimatorCameraShake : public engine::Component {
public:
    float factor = 1;

    // Shakes the game camera for `time` seconds.
    void Shake(float time);

    static void RegisterEntryPoints(engine::EntryPoints<AnimatorCameraShake> e) {
        e.add("Shake", &AnimatorCameraShake::Shake);
    }
};

}  // namespace game
