/*
 * Checks the entering collider for the player tag and destroys each listed object whose reference
 * is set; the list is not changed, so the next entry walks it again.
 */
#include "game/world/glue/destroy_rocks_trigger.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

void DestroyRocksTrigger::DescribeFields(engine::Fields<DestroyRocksTrigger> f) {
    f.add("deleteRocks", &DestroyRocksTrigger::deleteRocks);
}

void DestroyRocksTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(TagConstants::Player)) return;
    for (const auto& rock : deleteRocks) {
        if (rock) world().Destroy(rock.get());
    }
}

}  // namespace game
