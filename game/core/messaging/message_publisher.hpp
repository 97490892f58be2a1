#pragma once
// Publishes on one channel from the content: animation events and button lists call PublishMessage.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"

namespace game {

class MessagePublisher : public engine::Component {
public:
    static void DescribeFields(engine::Fields<MessagePublisher> f) {
        f.add("key", &MessagePublisher::key).add("message", &MessagePublisher::message);
    }

    std::string key;      // the channel
    std::string message;  // the text published when the call brings none

    // Publishes `newMessage`, or `message` when it is empty, on `key` with this component as sender.
    void PublishMessage(const std::string& newMessage);

    static void RegisterEntryPoints(engine::EntryPoints<MessagePublisher> e) {
        e.add("PublishMessage", &MessagePublisher::PublishMessage);
    }
};

}  // namespace game
