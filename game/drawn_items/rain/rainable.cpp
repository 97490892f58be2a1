/*
 * Keeps the tally of rain on an object and, in the derived type, passes each step on to an
 * animator.
 */
#include "game/drawn_items/rain/rainable.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"

namespace game {

void Rainable::DescribeFields(engine::Fields<Rainable> f) {
    f.add("rainCount", &Rainable::rainCount).add("hasBeenRained", &Rainable::hasBeenRained);
}

void Rainable::OnRain() {
    hasBeenRained = true;
    ++rainCount;
}

void RainableAnimationTrigger::DescribeFields(engine::Fields<RainableAnimationTrigger> f) {
    f.add("rainCount", &RainableAnimationTrigger::rainCount)
        .add("hasBeenRained", &RainableAnimationTrigger::hasBeenRained)
        .add("trigger", &RainableAnimationTrigger::trigger);
}

void RainableAnimationTrigger::OnRain() {
    // The base call comes first and without condition, so rain is counted even when no animator is
    // found.
    Rainable::OnRain();
    if (auto* animator = sceneObject().GetInChildren<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace game
