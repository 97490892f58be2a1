/*
 * Registers the inherited collider and the animator as fields, and plays the feather's reaction,
 * which is skipped without an animator.
 */
#include "game/creatures/hatchlings/feather.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"

namespace game {

void Feather::DescribeFields(engine::Fields<Feather> f) {
    f.add("collider", &Feather::collider).add("animator", &Feather::animator);
}

void Feather::Activate() {
    if (animator) animator->SetTrigger("Activate");
}

}  // namespace game
