/*
 * Filters entering colliders by the player tag, then runs the calls.
 */
#include "game/world/glue/callback_trigger.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

void CallbackTrigger::DescribeFields(engine::Fields<CallbackTrigger> f) {
    f.add("callbackMethods", &CallbackTrigger::callbackMethods);
    f.add("singleFire", &CallbackTrigger::singleFire);
}

void CallbackTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(TagConstants::Player)) return;
    if (!callbackMethods.calls.empty()) callbackMethods.Invoke();
    // Comes after the calls, so they start while the object is still active; an empty list uses up
    // the trigger too.
    if (singleFire) sceneObject().SetActive(false);
}

}  // namespace game
