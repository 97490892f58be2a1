#pragma once
// Local notifications the device shows later, even while the game is not running. The desktop
// stand-in keeps the schedule in a file of the data folder (in memory when given none) and shows a
// notification, as a log line, at the first look once it is due.
#include <cstdint>
#include <filesystem>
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
    // Shows what has come due by `utcMilliseconds`; the phone does this itself.
    virtual void ShowDue(int64_t /*utcMilliseconds*/) {}
};

class DesktopNotifications : public NotificationService {
public:
    DesktopNotifications() = default;
    // Reads what an earlier run left in `file`; a damaged file is logged and taken as empty.
    explicit DesktopNotifications(std::filesystem::path file);

    int Schedule(int64_t utcMilliseconds, const std::string& text) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void ShowDue(int64_t utcMilliseconds) override;
    const std::vector<ScheduledNotification>& scheduled() const { return _scheduled; }

private:
    void Load();
    void Store() const;

    std::filesystem::path _file;
    std::vector<ScheduledNotification> _scheduled;
    int _nextId = 1;
};

}  // namespace engine
