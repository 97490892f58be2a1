/*
 * Entering the volume runs a filter, then one publish on the message bus, then an optional
 * switch-off, using settings loaded from the level file.
 */
#include "game/actors/player_messenger_trigger.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

void PlayerMessengerTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(TagConstants::Player) || key.empty() || message.empty()) return;
    if (Messenger::instance) {
        Messenger::instance->Publish(key, Message(this, message));
    } else {
        engine::Log::Warning("No message bus for \"" + message + "\" on " + key + " from " + name());
    }
    // Reached even when no bus existed and just the warning was logged, so that entry also spends
    // a single-fire trigger.
    if (singleFire) sceneObject().SetActive(false);
}

void PlayerMessengerTrigger::DescribeFields(engine::Fields<PlayerMessengerTrigger> f) {
    f.add("key", &PlayerMessengerTrigger::key);
    f.add("message", &PlayerMessengerTrigger::message);
    f.add("singleFire", &PlayerMessengerTrigger::singleFire);
}

}  // namespace game
