#pragma once
// What every breakable rock does with its crack animators and colliders: the animators sleep until
// the first hit and then follow the hit points, a rock below 15 % breaks on the hit, and a broken
// rock shows "Dead" once the frame of its death is over and lets nothing touch it.
#include <vector>

#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Animator;
class Component;
}  // namespace engine

namespace game::RockCracks {

constexpr float kBreakFraction = 0.15f;

using Animators = std::vector<engine::Ref<engine::Animator>>;

// One hit on the animators: woken when it is the first, `hp` snapped to 0 below 15 %, "HP" and "Hit".
void ShowHit(const Animators& animators, bool firstHit, float& hp, int maxHealth);
// Sets "Dead" on those animators still there once the current frame is over.
engine::Routine SetDeadAtEndOfFrame(Animators animators);
// Every active collider under the rock goes off.
void DisableColliders(engine::Component& rock);

}  // namespace game::RockCracks
