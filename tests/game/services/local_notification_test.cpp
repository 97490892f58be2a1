// The reminder: a wall-clock date of the device's zone and the same instant given in UTC reach the
// host as one count of milliseconds, in the host's argument order; only the phone schedules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/platform/platform.hpp"
#include "engine/platform/recording_fakes.hpp"
#include "game/records/date_time.hpp"
#include "game/services/local_notification_service.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::DateTime;
using game::DateTimeKind;
using game::LocalNotificationService;

// Sets TZ for the test's length, then puts the machine's back.
class TimeZone {
public:
    // The old value is copied, since the pointer from getenv may not survive the setenv. If TZ was
    // not set, _old stays empty and the destructor removes the variable instead of leaving a blank
    // one. TZ belongs to the whole process, so this suits only code that runs one zone at a time.
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) _old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZone() {
        if (_old)
            ::setenv("TZ", _old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> _old;
};

// Takes the result without a check, so the fields must form a real date. The fraction counts
// ten-millionths of a second: 1'234'567 is .1234567 s.
DateTime At(int year, int month, int day, int hour, int minute, int second, int64_t fraction = 0) {
    return *DateTime::FromFields({year, month, day, hour, minute, second, fraction});
}

struct NotificationRig {
    engine::TestWorld world;
    engine::FakePlatform fakes{world};
    NotificationRig() { LocalNotificationService::ResetForTests(); }
    ~NotificationRig() { LocalNotificationService::ResetForTests(); }
    // The platform is set before the reset, so the next instance is made for it.
    LocalNotificationService& RunAs(engine::RuntimePlatform platform) {
        engine::Platform::current().device.platform = platform;
        LocalNotificationService::ResetForTests();
        return LocalNotificationService::instance();
    }
};

class Reminder : public ::testing::Test, public NotificationRig {};

TEST_F(Reminder, OneLocalDateEastAndWestOfUtcIsTheSameInstant) {
    // 2026-03-14 12:00:00.1234567 UTC, as the clocks of three zones show it.
    const DateTime utc = At(2026, 3, 14, 12, 0, 0, 1'234'567);
    // A millisecond is 10,000 ticks, so the fraction of 1,234,567 ticks divides to 123 and the
    // remaining 4,567 are dropped.
    const int64_t expected = (utc.ticks() - DateTime::UnixEpoch().ticks()) / DateTime::TicksPerMillisecond;
    EXPECT_EQ(expected % 1000, 123);  // truncated, not rounded
    struct Case {
        const char* zone;
        DateTime local;
    };
    // The sign in a TZ string counts hours west of UTC. JST-9 is therefore nine hours ahead, 21 -
    // 9 = 12, and EST5 five behind, 7 + 5 = 12.
    const Case cases[] = {
        {"JST-9", At(2026, 3, 14, 21, 0, 0, 1'234'567)},
        {"UTC0", At(2026, 3, 14, 12, 0, 0, 1'234'567)},
        {"EST5", At(2026, 3, 14, 7, 0, 0, 1'234'567)},
    };
    // Made once, before any zone is set, so the service must work out the zone at each call.
    auto& service = RunAs(engine::RuntimePlatform::Android);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        TimeZone zone(c.zone);
        // Emptied for each zone, so that index 0 is the local reminder and index 1 the UTC one.
        fakes.notifications.scheduled.clear();
        service.CreateNotification(c.local, DateTimeKind::Local, "Come back");
        service.CreateNotification(utc, DateTimeKind::Utc, "Come back");
        ASSERT_EQ(fakes.notifications.scheduled.size(), 2u);
        EXPECT_EQ(fakes.notifications.scheduled[0].utcMilliseconds, expected);
        EXPECT_EQ(fakes.notifications.scheduled[1].utcMilliseconds, expected);
        EXPECT_EQ(fakes.notifications.scheduled[0].text, "Come back");
    }
}

TEST_F(Reminder, TheLocalNowOfAZoneIsItsOffsetFromUtc) {
    TimeZone zone("JST-9");
    const double ahead = DateTime::LocalNow().SecondsSince(DateTime::UtcNow());
    // Nine hours are 32,400 seconds; the margin of 5 allows for the two clocks being read one
    // after the other.
    EXPECT_NEAR(ahead, 9 * 3600, 5);
}

TEST_F(Reminder, OnlyThePhoneSchedules) {
    for (auto platform :
         {engine::RuntimePlatform::LinuxDesktop, engine::RuntimePlatform::IPhone,
          engine::RuntimePlatform::WindowsStoreX64, engine::RuntimePlatform::WindowsDesktop}) {
        RunAs(platform).CreateNotification(At(2026, 1, 1, 0, 0, 0), DateTimeKind::Local, "x");
    }
    // Checked once after the loop, so a reminder from any of the four platforms would show.
    EXPECT_TRUE(fakes.notifications.scheduled.empty());
}

TEST_F(Reminder, AHostErrorReachesTheCaller) {
    fakes.notifications.scheduleError = "no activity";
    auto& service = RunAs(engine::RuntimePlatform::Android);
    // Uses the overload without a kind. The host's error is not swallowed here, so callers have to
    // be ready for it.
    EXPECT_THROW(service.CreateNotification(At(2026, 1, 1, 0, 0, 0), "x"), std::runtime_error);
}

}  // namespace
