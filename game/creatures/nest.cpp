#include "game/creatures/nest.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void Nest::DescribeFields(engine::Fields<Nest> f) {
    f.add("hatchType", &Nest::hatchType).add("occupied", &Nest::occupied);
}

void Nest::BurnUp() {
    if (auto* animator = sceneObject().GetInChildren<engine::Animator>()) animator->Play("Hatch");
    world().Destroy(&sceneObject(), kBurnTime);
}

}  // namespace game
