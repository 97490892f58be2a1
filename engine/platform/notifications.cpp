#include "engine/platform/notifications.hpp"

#include <algorithm>

#include "engine/object/log.hpp"

namespace engine {

int DesktopNotifications::Schedule(int64_t utcMilliseconds, const std::string& text) {
    int id = _nextId++;
    _scheduled.push_back({id, utcMilliseconds, text});
    Log::Info("Notification " + std::to_string(id) + " scheduled at " + std::to_string(utcMilliseconds) +
              ": " + text);
    return id;
}

void DesktopNotifications::Cancel(int id) {
    std::erase_if(_scheduled, [id](const ScheduledNotification& n) { return n.id == id; });
}

}  // namespace engine
