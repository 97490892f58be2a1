#include "game/core/messaging/messenger.hpp"

#include <stdexcept>

namespace game {

engine::Ref<Messenger> Messenger::instance;

void Messenger::OnCreate() { instance = this; }

void Messenger::OnDestroy() {
    // A second bus may have taken over already (an additive load); leave its registration alone.
    if (instance.get() == this) instance.reset();
}

void Messenger::Subscribe(std::string_view key, const MessageHandler& deliveryAction) {
    if (!deliveryAction) throw std::invalid_argument("deliveryAction is null");
    auto it = _messages.find(key);
    if (it == _messages.end()) it = _messages.emplace(std::string(key), std::vector<Entry>{}).first;
    it->second.push_back(std::make_shared<const MessageHandler>(deliveryAction));
}

void Messenger::Unsubscribe(std::string_view key, const MessageHandler& deliveryAction) {
    if (!deliveryAction) throw std::invalid_argument("deliveryAction is null");
    auto it = _messages.find(key);
    if (it == _messages.end()) return;
    auto& list = it->second;
    for (auto h = list.begin(); h != list.end(); ++h) {
        if (**h == deliveryAction) {
            list.erase(h);
            return;
        }
    }
}

void Messenger::Publish(std::string_view key, const Message& message) {
    auto it = _messages.find(key);
    if (it == _messages.end()) return;
    // Map nodes are stable, so the list reference survives subscriptions to new channels made by
    // handlers; the list itself is re-read by position because handlers may change it.
    const std::vector<Entry>& list = it->second;
    for (size_t i = 0; i < list.size(); ++i) {
        // Held by this walk: the handler may unsubscribe itself, which frees the list's entry.
        Entry handler = list[i];
        if (!handler->receiverAlive()) continue;
        (*handler)(message);
    }
}

}  // namespace game
