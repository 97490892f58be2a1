#include "engine/platform/attribution.hpp"

#include <algorithm>

#include "engine/platform/main_thread_queue.hpp"

namespace engine {

void AttributionService::AddDeepLinkListener(LinkListener listener) {
    _listeners.push_back(std::move(listener));
    OnListenerAdded();
}

void AttributionService::RemoveDeepLinkListener(const LinkListener& listener) {
    std::erase(_listeners, listener);
}

void AttributionService::DeliverDeepLink(const std::string& link) {
    // A listener may unsubscribe while being called; call a copy.
    auto listeners = _listeners;
    for (auto& l : listeners) l(link);
}

void DesktopAttribution::ReceiveLink(std::string link) {
    if (listenerCount() > 0) {
        DeliverDeepLink(link);
        return;
    }
    _pending = std::move(link);
}

void DesktopAttribution::OnListenerAdded() {
    if (_pending.empty()) return;
    _mainThread.Post([this, alive = std::weak_ptr<bool>(_alive), link = std::move(_pending)] {
        if (alive.lock()) DeliverDeepLink(link);
    });
    _pending.clear();
}

}  // namespace engine
