#pragma once
// Restarts the first animator on its object or under it at a random point of its current state, so
// a row of props on one clip does not move in step.
#include "engine/object/component.hpp"

namespace game {

class AnimatorAdvanceRandom : public engine::Component {
public:
    // When first enabled: normalised time uniform in [0, 1] on the animator's base layer.
    void OnEnable() override;

private:
    bool _setUp = false;
};

}  // namespace game
