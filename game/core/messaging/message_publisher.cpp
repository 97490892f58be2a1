#include "game/core/messaging/message_publisher.hpp"

#include "engine/object/log.hpp"
#include "game/core/messaging/messenger.hpp"

namespace game {

void MessagePublisher::PublishMessage(const std::string& newMessage) {
    // Bound from content, so a scene without a bus is a content mistake worth a line, not a crash.
    if (!Messenger::instance) {
        engine::Log::Warning("MessagePublisher: no message bus for channel " + key);
        return;
    }
    Messenger::instance->Publish(key, Message(this, newMessage.empty() ? message : newMessage));
}

}  // namespace game
