/*
 * Keeps the deep link listeners and, for the desktop, notes each call as a JSON line and holds
 * back a link that nobody hears yet. AddDeepLinkListener stores the listener before it calls
 * OnListenerAdded, where the desktop body queues the held link on the main thread. From there it
 * goes through DeliverDeepLink to whoever is subscribed by then.
 */
#include "engine/platform/attribution.hpp"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/object/log.hpp"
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

void DesktopAttribution::Note(const std::string& call) {
    if (!_file) return;
    const std::filesystem::path file = _file();
    std::error_code ec;
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << call << '\n';
    out.flush();
    // Only the first of a run of failures is logged; an append that works arms the warning again.
    if (!out && !_appendFailed) Log::Warning("Attribution: could not append to " + file.string());
    _appendFailed = !out;
}

namespace {
std::string Line(nlohmann::ordered_json fields) {
    auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
    nlohmann::ordered_json line = {{"time", now}};
    for (auto& [key, value] : fields.items()) line[key] = value;
    // An indent of -1 keeps the object on one line, and invalid UTF-8 is replaced where dump would
    // otherwise throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
}  // namespace

void DesktopAttribution::Initialize(const std::string& advertiserId, const std::string& conversionKey) {
    // The key is a secret of the deployment: only whether one was given is noted.
    Note(Line({{"call", "Initialize"},
               {"advertiserId", advertiserId},
               {"conversionKeySet", !conversionKey.empty()}}));
}

void DesktopAttribution::MeasureSession() { Note(Line({{"call", "MeasureSession"}})); }

void DesktopAttribution::CheckForDeferredDeepLink(int timeoutMs) {
    Note(Line({{"call", "CheckForDeferredDeepLink"}, {"timeoutMs", timeoutMs}}));
}

void DesktopAttribution::MeasureEvent(const AttributionEvent& event) {
    Note(Line({{"call", "MeasureEvent"}, {"name", event.name}, {"attribute1", event.attribute1}}));
}

void DesktopAttribution::ReceiveLink(std::string link) {
    if (listenerCount() > 0) {
        DeliverDeepLink(link);
        return;
    }
    // Only one link is held, so a later one replaces it.
    _pending = std::move(link);
}

void DesktopAttribution::OnListenerAdded() {
    if (_pending.empty()) return;
    // The task may outlive this object, so it checks the weak pointer before it touches `this`.
    _mainThread.Post([this, alive = std::weak_ptr<bool>(_alive), link = std::move(_pending)] {
        if (alive.lock()) DeliverDeepLink(link);
    });
    // A moved-from string has no guaranteed content; clearing it keeps the next listener from
    // queueing the link again.
    _pending.clear();
}

}  // namespace engine
