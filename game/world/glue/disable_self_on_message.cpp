/*
 * Puts a handler on the bus at start and deactivates the object when a text matches its name. The
 * channel is the one DestroySelfOnMessage uses, so one text can reach both kinds.
 */
#include "game/world/glue/disable_self_on_message.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/core/messaging/messenger.hpp"

namespace game {

void DisableSelfOnMessage::DescribeFields(engine::Fields<DisableSelfOnMessage> f) {
    f.add("objectName", &DisableSelfOnMessage::objectName);
}

void DisableSelfOnMessage::OnStart() {
    if (objectName.empty()) objectName = sceneObject().name;
    if (Messenger::instance && !_subscribed) {
        Messenger::instance->Subscribe(kChannel, {this, &DisableSelfOnMessage::OnDisableMessage});
        _subscribed = true;
    }
}

void DisableSelfOnMessage::OnDestroy() {
    // Tied to destruction, not to deactivation, so the handler outlives the switch-off.
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(kChannel, {this, &DisableSelfOnMessage::OnDisableMessage});
}

void DisableSelfOnMessage::OnDisableMessage(const Message& message) {
    if (message.message == objectName) sceneObject().SetActive(false);
}

}  // namespace game
