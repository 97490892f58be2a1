#include "game/services/local_notification_service.hpp"

#include "engine/platform/notifications.hpp"
#include "engine/platform/platform.hpp"

namespace game {

namespace {
std::unique_ptr<LocalNotificationService>& Slot() {
    static std::unique_ptr<LocalNotificationService> service;
    return service;
}
}  // namespace

LocalNotificationService& LocalNotificationService::instance() {
    auto& s = Slot();
    if (!s) s = Create(engine::Platform::current().device.platform);
    return *s;
}

std::unique_ptr<LocalNotificationService> LocalNotificationService::Create(engine::RuntimePlatform platform) {
    if (platform == engine::RuntimePlatform::Android)
        return std::make_unique<AndroidLocalNotificationService>();
    return std::make_unique<LocalNotificationService>();
}

void LocalNotificationService::ResetForTests() { Slot().reset(); }

void LocalNotificationService::CreateNotification(const DateTime&, const std::string&) {}

void AndroidLocalNotificationService::CreateNotification(const DateTime& date, const std::string& text) {
    // The host wants whole milliseconds since 1970-01-01 UTC; DateTime already holds a UTC instant.
    int64_t ms = (date.ticks() - DateTime::UnixEpoch().ticks()) / DateTime::TicksPerMillisecond;
    engine::Platform::current().notifications().Schedule(ms, text);
}

}  // namespace game
