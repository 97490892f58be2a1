/*
 * Turns a creature's death into one bus message, dropped silently when no messenger exists.
 */
#include "game/creatures/creature_message_on_death.hpp"

#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"

namespace game {

void CreatureMessageOnDeath::SendMessage() {
    if (Messenger::instance) Messenger::instance->Publish(key, Message(this, message));
}

}  // namespace game
