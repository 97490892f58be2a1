/*
 * Builds a bus message and refuses a null sender before any handler sees it.
 */
#include "game/core/messaging/message.hpp"

#include <stdexcept>

namespace game {

Message::Message(engine::Object* sender_, std::string message_)
    : sender(sender_), message(std::move(message_)) {
    if (sender_ == nullptr) throw std::invalid_argument("sender");
}

}  // namespace game
