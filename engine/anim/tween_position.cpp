/*
 * Blends the two positions without clamping, so an overshooting curve carries the object past an
 * end, in world or local space.
 */
#include "engine/anim/tween_position.hpp"

#include "engine/object/transform.hpp"

namespace engine {

Vector3 TweenPosition::value() const {
    return worldSpace ? transform().position() : transform().localPosition();
}

void TweenPosition::Apply(float v) {
    Vector3 p = LerpUnclamped(from, to, v);
    if (worldSpace) {
        transform().SetPosition(p);
    } else {
        transform().SetLocalPosition(p);
    }
}

}  // namespace engine
