/*
 * Puts the fire out through a single guarded call.
 */
#include "game/world/glue/campfire_trigger.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void CampfireTrigger::DescribeFields(engine::Fields<CampfireTrigger> f) {
    f.add("animator", &CampfireTrigger::animator);
    f.add("isDoused", &CampfireTrigger::isDoused);
}

void CampfireTrigger::DouseCampfire() {
    if (isDoused) return;
    // Set before the rest, so a repeated call returns early; a fire that starts out doused never
    // reacts.
    isDoused = true;
    if (animator) animator->SetTrigger("Rain");
    world().Destroy(sceneObject());
}

}  // namespace game
