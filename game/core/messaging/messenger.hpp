#pragma once
// The scene's message bus. Components subscribe a handler (receiver + method) to a channel string
// when created, unsubscribe it when destroyed, and anyone publishes a Message on a channel; the
// content publishes and listens on many channels too, so the strings in MessengerConstants are a
// contract with it.
//
// Delivery walks the channel's list by position, re-reading its length before every step, so a
// handler may publish, subscribe or unsubscribe while it runs: one appended to the same channel is
// called in the same delivery, one removed at or before the current position shifts the next one
// into the current position (which is then not called this time). Handlers whose receiver has been
// destroyed are skipped.
//
// Every component reaches the bus through `instance`. The scene creates the bus before its users; a
// component that may outlive it (while its scene is torn down) tests `instance` before unsubscribing.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/delegate.hpp"
#include "engine/object/ref.hpp"
#include "game/core/messaging/message.hpp"

namespace game {

using MessageHandler = engine::Delegate<const Message&>;

class Messenger : public engine::Component {
public:
    static engine::Ref<Messenger> instance;

    void OnCreate() override;
    void OnDestroy() override;

    // Appends the handler; a handler subscribed twice is called twice and needs two unsubscribes.
    // A null handler throws std::invalid_argument("deliveryAction is null").
    void Subscribe(std::string_view key, const MessageHandler& deliveryAction);
    // Removes the first registration equal to the handler; unknown channels and handlers change nothing.
    void Unsubscribe(std::string_view key, const MessageHandler& deliveryAction);
    // Delivers to the channel's handlers, in subscription order, before returning. An exception from a
    // handler leaves Publish and the handlers after it are not called.
    void Publish(std::string_view key, const Message& message);

private:
    // Ordered, exact (case-sensitive) keys; a channel's list stays once created, even when emptied.
    // Entries are shared so that a delivery can hold on to the handler it runs cheaply, even when the
    // handler unsubscribes itself meanwhile.
    using Entry = std::shared_ptr<const MessageHandler>;
    std::map<std::string, std::vector<Entry>, std::less<>> _messages;
};

}  // namespace game
