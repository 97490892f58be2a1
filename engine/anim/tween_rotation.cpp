/*
 * Blends the Euler angles first and converts afterwards, so halfway from 0 to 360 is 180 degrees.
 */
#include "engine/anim/tween_rotation.hpp"

#include "engine/math/quaternion.hpp"
#include "engine/object/transform.hpp"

namespace engine {

Quaternion TweenRotation::value() const { return transform().localRotation(); }

void TweenRotation::Apply(float v) { transform().SetLocalRotation(Quat::Euler(LerpUnclamped(from, to, v))); }

}  // namespace engine
