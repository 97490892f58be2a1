#pragma once
// Local notifications the device shows later, even while the game is not running. The desktop
// has none: it keeps the schedule in memory only, so the game can still ask for it.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ScheduledNotification {
    int id = 0;
    int64_t utcMilliseconds = 0;  // since 1970-01-01 00:00:00 UTC
    std::string text;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    // Returns an id for Cancel.
    virtual int Schedule(int64_t utcMilliseconds, const std::string& text) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

class DesktopNotifications : public NotificationService {
public:
    int Schedule(int64_t utcMilliseconds, const std::string& text) override;
    void Cancel(int id) override;
    void CancelAll() override { _scheduled.clear(); }
    const std::vector<ScheduledNotification>& scheduled() const { return _scheduled; }

private:
    std::vector<ScheduledNotification> _scheduled;
    int _nextId = 1;
};

}  // namespace engine
