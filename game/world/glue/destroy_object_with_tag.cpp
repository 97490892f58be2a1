/*
 * Destroys the object of an entering collider that carries the chosen tag.
 */
#include "game/world/glue/destroy_object_with_tag.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"

namespace game {

void DestroyObjectWithTag::DescribeFields(engine::Fields<DestroyObjectWithTag> f) {
    f.add("tagToDestroy", &DestroyObjectWithTag::tagToDestroy);
    f.add("oneShot", &DestroyObjectWithTag::oneShot);
}

void DestroyObjectWithTag::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(tagToDestroy)) return;
    world().Destroy(other.sceneObject());
    // Reached only after a match, so other objects passing through do not use up a one-shot
    // trigger.
    if (oneShot) world().Destroy(sceneObject());
}

}  // namespace game
