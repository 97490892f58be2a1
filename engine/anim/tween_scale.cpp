/*
 * Reads and writes local scale only; an overshooting curve scales past either end.
 */
#include "engine/anim/tween_scale.hpp"

#include "engine/object/transform.hpp"

namespace engine {

Vector3 TweenScale::value() const { return transform().localScale(); }

void TweenScale::Apply(float v) { transform().SetLocalScale(LerpUnclamped(from, to, v)); }

}  // namespace engine
