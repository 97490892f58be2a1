/*
 * Schedules a text for a given instant through the platform's notifications on Android, and does
 * nothing on other platforms. The instance is chosen by platform on first use and kept in one
 * slot. The Android variant first converts the date to Unix milliseconds.
 */
#include "game/services/local_notification_service.hpp"

#include <ctime>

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

// Destroys the service, so references taken from instance() earlier must not be used afterwards.
void LocalNotificationService::ResetForTests() { Slot().reset(); }

void LocalNotificationService::CreateNotification(const DateTime&, DateTimeKind, const std::string&) {}

int64_t LocalNotificationService::UnixMilliseconds(const DateTime& date, DateTimeKind kind) {
    // Every kind except Local is counted as UTC.
    int64_t ticks = date.ticks() - DateTime::UnixEpoch().ticks();
    if (kind == DateTimeKind::Local) {
        // mktime reads the wall-clock fields in the device's zone (daylight saving found by itself).
        DateTime::Fields f = date.fields();
        std::tm local{};
        // std::tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
        local.tm_year = f.year - 1900;
        local.tm_mon = f.month - 1;
        local.tm_mday = f.day;
        local.tm_hour = f.hour;
        local.tm_min = f.minute;
        local.tm_sec = f.second;
        local.tm_isdst = -1;
        std::time_t seconds = std::mktime(&local);
        // mktime returns whole seconds, so the fraction is added back in ticks.
        ticks = int64_t{seconds} * DateTime::TicksPerSecond + f.fraction;
    }
    // Integer division drops whatever is below a millisecond.
    return ticks / DateTime::TicksPerMillisecond;
}

void AndroidLocalNotificationService::CreateNotification(const DateTime& date, DateTimeKind kind,
                                                         const std::string& text) {
    // The host wants the instant as whole milliseconds since 1970-01-01 UTC, then the text.
    engine::Platform::current().notifications().Schedule(UnixMilliseconds(date, kind), text);
}

}  // namespace game
