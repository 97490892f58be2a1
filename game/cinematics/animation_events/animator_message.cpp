/*
 * Drops the text silently when no messenger exists; otherwise moves it into the message published
 * under key.
 */
#include "game/cinematics/animation_events/animator_message.hpp"

#include "game/core/messaging/messenger.hpp"

namespace game {

void AnimatorMessage::FireMessage(std::string message) {
    if (Messenger::instance) Messenger::instance->Publish(key, Message(this, std::move(message)));
}

}  // namespace game
