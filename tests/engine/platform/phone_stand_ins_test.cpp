// The desktop stand-ins of the phone's game service and notification host: what they keep lives in
// the data folder, so the next run finds it; a damaged file is said and taken as empty.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/game_services.hpp"
#include "engine/platform/notifications.hpp"
#include "engine/platform/platform.hpp"
#include "tests/support/test_world.hpp"

namespace {

// The parent folder is created first because ofstream does not create it. The stream is a
// temporary, so the file is closed and complete before the next statement reads it.
void Write(const std::filesystem::path& file, const char* text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(DesktopGameServices, KeepsTheSignInAndTheProgressAcrossRuns) {
    engine::TestWorld world;
    const auto file = engine::Platform::current().files().Resolve(engine::Platform::kGameServicesFile);
    {
        // The inner scope ends this service before the next one opens, so the file is all that
        // links the two runs.
        engine::DesktopGameServices service(file);
        EXPECT_FALSE(service.isAuthenticated());
        bool refused = true;
        service.ReportProgress("A", 100.0, [&](bool ok) { refused = !ok; });
        EXPECT_TRUE(refused);  // signed out: nothing taken
        // An empty callback is accepted; the sign-in still takes effect and is kept.
        service.Authenticate({});
        service.ReportProgress("A", 100.0, {});
        service.ReportProgress("B", 50.0, {});
        service.ReportProgress("B", 20.0, {});  // progress never goes back
    }
    engine::DesktopGameServices next(file);
    EXPECT_TRUE(next.isAuthenticated());
    // The first report of "A" came while signed out and left nothing; its 100 is from the second
    // report. "B" keeps the higher of 50 and 20.
    EXPECT_EQ(next.progress(), (std::map<std::string, double>{{"A", 100.0}, {"B", 50.0}}));
    next.ShowAchievements();
    EXPECT_TRUE(world.log().Contains("achievements screen (2 reported)"));
    next.SignOut();
    // The sign-out is read back while the service that made it is still alive, so it has to be in
    // the file as soon as SignOut returns.
    EXPECT_FALSE(engine::DesktopGameServices(file).isAuthenticated());

    // The platform's own stand-in is this one, on the data folder.
    engine::Platform::current().gameServices().Authenticate({});
    EXPECT_TRUE(engine::DesktopGameServices(file).isAuthenticated());
}

TEST(DesktopGameServices, ADamagedFileStartsSignedOut) {
    engine::TestWorld world;
    const auto file = engine::Platform::current().files().Resolve(engine::Platform::kGameServicesFile);
    // Three degrees of damage: text that is not JSON, JSON that is not an object, and an object
    // whose field has the wrong type.
    for (const char* text : {"not json", "[1]", "{\"signedIn\": \"yes\"}"}) {
        SCOPED_TRACE(text);
        Write(file, text);
        // Cleared each round so that a message from the previous text cannot satisfy the check.
        world.log().Clear();
        engine::DesktopGameServices service(file);
        EXPECT_FALSE(service.isAuthenticated());
        EXPECT_TRUE(world.log().Contains("is damaged"));
    }
}

// ---- the desktop stand-in of the phone's host --------------------------------------------------------

TEST(DesktopNotifications, KeepsTheScheduleAcrossRunsAndShowsItOnceDue) {
    engine::TestWorld world;
    const auto file = engine::Platform::current().files().Resolve(engine::Platform::kNotificationsFile);
    {
        engine::DesktopNotifications host(file);
        host.Schedule(5000, "Come back");
        host.Schedule(9000, "Later");
    }
    engine::DesktopNotifications next(file);
    ASSERT_EQ(next.scheduled().size(), 2u);
    // The two stored entries hold ids 1 and 2, so a restarted host must continue with 3 rather
    // than hand out an id already in use.
    EXPECT_EQ(next.Schedule(1, "third"), 3);  // ids go on from the file's
    // Due at time 1, this entry would be shown by the next call if cancelling did not remove it.
    next.Cancel(3);
    next.ShowDue(4999);
    EXPECT_EQ(world.log().Count("Notification shown:"), 0);
    // The due time counts as due: an entry for 5000 stays hidden at 4999 and appears at exactly
    // 5000.
    next.ShowDue(5000);
    EXPECT_TRUE(world.log().Has(engine::LogLevel::Info, "Notification shown: Come back"));
    // A shown entry leaves the file as well, so a later run does not repeat it. "Later", due at
    // 9000, is the one that remains.
    EXPECT_EQ(engine::DesktopNotifications(file).scheduled().size(), 1u);
}

TEST(DesktopNotifications, ADamagedFileIsSaidAndTakenAsEmpty) {
    engine::TestWorld world;
    const auto file = engine::Platform::current().files().Resolve(engine::Platform::kNotificationsFile);
    // The file should hold a list of entries with numeric ids, so an object or a textual id counts
    // as damage just as broken JSON does.
    for (const char* text : {"not json", "{\"a\": 1}", "[{\"id\": \"one\"}]"}) {
        SCOPED_TRACE(text);
        Write(file, text);
        world.log().Clear();
        engine::DesktopNotifications host(file);
        EXPECT_TRUE(host.scheduled().empty());
        EXPECT_TRUE(world.log().Contains("Notifications: "));
    }
}

}  // namespace
