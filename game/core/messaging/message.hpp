#pragma once
// The record carried by the message bus: who published it and the text it carries.
#include <string>

#include "engine/object/object.hpp"
#include "engine/object/ref.hpp"

namespace game {

class Message {
public:
    // A null sender is a programming error (std::invalid_argument "sender").
    Message(engine::Object* sender, std::string message);

    engine::Ref<engine::Object> sender;  // the publishing component; reads empty once it is destroyed
    std::string message;                 // may be empty
};

}  // namespace game
