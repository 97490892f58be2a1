#pragma once
// Turns its object between two local Euler angles (degrees). The angles themselves are blended, so
// 0 to 360 is a full turn.
#include "engine/anim/tween.hpp"
#include "engine/math/vector.hpp"

namespace engine {

class TweenRotation final : public Tween {
public:
    Vector3 from{0.0f};
    Vector3 to{0.0f};

    Quaternion value() const;

protected:
    void Apply(float value) override;
};

}  // namespace engine
