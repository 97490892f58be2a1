#pragma once
// LocalNotificationService: one reminder the device shows later, even while the game is closed. Only
// the Android variant schedules anything; every other platform keeps the call as a no-op, so callers
// need not care where they run.
#include <memory>
#include <string>

#include "engine/platform/device_info.hpp"
#include "game/records/date_time.hpp"

namespace game {

class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;

    // The variant of the running platform, made on first use.
    static LocalNotificationService& instance();
    static std::unique_ptr<LocalNotificationService> Create(engine::RuntimePlatform platform);
    static void ResetForTests();

    // Schedules `text` to be shown at `date` (an instant in UTC). Errors of the host reach the caller.
    virtual void CreateNotification(const DateTime& date, const std::string& text);
};

class AndroidLocalNotificationService : public LocalNotificationService {
public:
    void CreateNotification(const DateTime& date, const std::string& text) override;
};

}  // namespace game
