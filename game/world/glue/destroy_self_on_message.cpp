/*
 * Subscribes one handler to the message bus at start, compares each text that arrives with a name,
 * and withdraws the same channel and handler pair when the component is destroyed.
 */
#include "game/world/glue/destroy_self_on_message.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/core/messaging/messenger.hpp"

namespace game {

void DestroySelfOnMessage::DescribeFields(engine::Fields<DestroySelfOnMessage> f) {
    f.add("objectName", &DestroySelfOnMessage::objectName);
}

void DestroySelfOnMessage::OnStart() {
    // Settled before subscribing, so the handler has its name from the first message on.
    if (objectName.empty()) objectName = sceneObject().name;
    if (Messenger::instance && !_subscribed) {
        Messenger::instance->Subscribe(kChannel, {this, &DestroySelfOnMessage::OnDestroyMessage});
        _subscribed = true;
    }
}

void DestroySelfOnMessage::OnDestroy() {
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(kChannel, {this, &DestroySelfOnMessage::OnDestroyMessage});
}

void DestroySelfOnMessage::OnDestroyMessage(const Message& message) {
    if (message.message == objectName) world().Destroy(sceneObject());
}

}  // namespace game
