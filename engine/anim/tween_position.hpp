/*
 * Declares a tween whose ends and current value share one space, picked by a flag.
 */
#pragma once
// Slides its object between two positions (local by default).
#include "engine/anim/tween.hpp"
#include "engine/math/vector.hpp"

namespace engine {

class TweenPosition final : public Tween {
public:
    Vector3 from{0.0f};
    Vector3 to{0.0f};
    // Says how `from` and `to` are read: changing it leaves their numbers alone but moves the
    // path.
    bool worldSpace = false;

    static void DescribeFields(Fields<TweenPosition> f) {
        Tween::DescribeFields(f);
        f.add("from", &TweenPosition::from)
            .add("to", &TweenPosition::to)
            .add("worldSpace", &TweenPosition::worldSpace);
        Tween::DescribeFactor(f);
    }

    Vector3 value() const;

protected:
    void Apply(float value) override;
};

}  // namespace engine
