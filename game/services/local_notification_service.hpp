#pragma once
// LocalNotificationService: one reminder the device shows later, even while the game is closed. Only
// the Android variant schedules anything; every other platform keeps the call as a no-op, so callers
// need not care where they run.
#include <memory>
#include <string>

#include "engine/platform/device_info.hpp"
#include "game/records/date_time.hpp"

namespace game {

// Whether a date is an instant in UTC or a wall-clock time of the device's time zone.
enum class DateTimeKind { Utc, Local };

class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;

    // The variant of the running platform, made on first use.
    static LocalNotificationService& instance();
    static std::unique_ptr<LocalNotificationService> Create(engine::RuntimePlatform platform);
    static void ResetForTests();

    // Schedules `text` to be shown at `date`, read as `kind` says. Errors of the host reach the caller.
    virtual void CreateNotification(const DateTime& date, DateTimeKind kind, const std::string& text);
    void CreateNotification(const DateTime& utc, const std::string& text) {
        CreateNotification(utc, DateTimeKind::Utc, text);
    }

    // Whole milliseconds from 1970-01-01 UTC to `date` (truncated toward zero); a local date goes
    // through the device's time zone first.
    static int64_t UnixMilliseconds(const DateTime& date, DateTimeKind kind);
};

class AndroidLocalNotificationService : public LocalNotificationService {
public:
    using LocalNotificationService::CreateNotification;
    void CreateNotification(const DateTime& date, DateTimeKind kind, const std::string& text) override;
};

}  // namespace game
