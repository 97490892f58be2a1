/*
 * Destroys a prepared list of objects when a collider with the chosen tag enters.
 */
#include "game/world/glue/destroy_objects_trigger.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"

namespace game {

void DestroyObjectsTrigger::DescribeFields(engine::Fields<DestroyObjectsTrigger> f) {
    f.add("tagToTrigger", &DestroyObjectsTrigger::tagToTrigger);
    f.add("objectsToDestroy", &DestroyObjectsTrigger::objectsToDestroy);
}

void DestroyObjectsTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(tagToTrigger)) return;
    for (const auto& object : objectsToDestroy) {
        // Entries that are empty or already gone are skipped.
        if (object) world().Destroy(object.get());
    }
    // The trigger removes itself even when the list is empty, so it works once.
    world().Destroy(sceneObject());
}

}  // namespace game
