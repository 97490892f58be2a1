/*
 * Reports the player's crossing to the expansion's manager, which later finds the arrival door
 * among these same components by `ID`.
 */
#include "game/expansion/door_trigger.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tag_constants.hpp"
#include "game/expansion/dlc_manager.hpp"
#include "game/world/doors/door.hpp"

namespace game {

void DoorTrigger::DescribeFields(engine::Fields<DoorTrigger> f) {
    f.add("ID", &DoorTrigger::ID)
        .add("room", &DoorTrigger::room)
        .add("targetID", &DoorTrigger::targetID)
        .add("walkTo", &DoorTrigger::walkTo)
        .add("connectedDoor", &DoorTrigger::connectedDoor);
}

void DoorTrigger::OnCreate() {
    trigger = GetComponent<engine::Collider>();
    // A door set in the content wins; the search among the children is only the fallback.
    if (!connectedDoor) connectedDoor = GetComponentInChildren<Door>(true);
}

void DoorTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.sceneObject().CompareTag(TagConstants::Player)) return;
    if (!DLCManager::instance) {
        engine::Log::Error("Door to " + room + " crossed with no expansion running");
        return;
    }
    // Off before the change begins, since the player is then walked to this very spot and must not
    // set it off again.
    if (trigger) trigger->SetEnabled(false);
    DLCManager::instance->LoadNextRoom(transform().position(), room, targetID);
}

}  // namespace game
