#pragma once
// Grows or shrinks its object between two local scales.
#include "engine/anim/tween.hpp"
#include "engine/math/vector.hpp"

namespace engine {

class TweenScale final : public Tween {
public:
    Vector3 from{1.0f};
    Vector3 to{1.0f};

    static void DescribeFields(Fields<TweenScale> f) {
        Tween::DescribeFields(f);
        f.add("from", &TweenScale::from).add("to", &TweenScale::to);
        Tween::DescribeFactor(f);
    }

    Vector3 value() const;

protected:
    void Apply(float value) override;
};

}  // namespace engine
