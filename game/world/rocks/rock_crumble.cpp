/*
 * After the base class's death, two optional references are switched in opposite directions: the
 * particles on and the hole off. Either may be unset.
 */
#include "game/world/rocks/rock_crumble.hpp"

#include "engine/object/scene_object.hpp"

namespace game {

void RockCrumble::DescribeFields(engine::Fields<RockCrumble> f) {
    ChoppableRock::DescribeFields(f);
    f.add("particles", &RockCrumble::particles).add("snakehole", &RockCrumble::snakehole);
}

void RockCrumble::OnDeath() {
    ChoppableRock::OnDeath();
    if (particles) particles->SetActive(true);
    if (snakehole) snakehole->SetEnabled(false);
}

}  // namespace game
