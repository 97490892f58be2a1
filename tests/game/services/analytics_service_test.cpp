// A level's completion is reported for the active scene, and measured by the attribution
// package only on the platforms that carry it.
#include "game/services/analytics_service.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/platform/platform.hpp"
#include "engine/platform/recording_fakes.hpp"
#include "game/records/drawing_data.hpp"
#include "tests/support/test_world.hpp"

namespace {

TEST(Analytics, LevelCompletedNamesTheActiveSceneAndIsMeasuredOnlyWhereAttributionRuns) {
    // One platform without the attribution package and one with it, written out here rather than
    // asked of the service.
    for (auto runsAs : {engine::RuntimePlatform::LinuxDesktop, engine::RuntimePlatform::Android}) {
        // Made anew for each platform, so the recorded events start empty and the counts of 1
        // below hold for each pass.
        engine::TestWorld world;
        engine::FakePlatform fakes{world};
        engine::Platform::current().device.platform = runsAs;
        world.scenes().Register("Level 3", -1, [](engine::Scene&) {});
        world.scenes().LoadScene("Level 3");
        // The step lets the load take effect, so that Level 3 is the active scene when the service
        // asks for its name.
        world.StepFrame();

        game::AnalyticsService::instance().TrackLevelCompleted();

        ASSERT_EQ(fakes.analytics.events.size(), 1u);
        EXPECT_EQ(fakes.analytics.events[0].name, "missionCompleted");
        EXPECT_EQ(fakes.analytics.events[0].parameters,
                  (engine::AnalyticsParameters{{"missionID", std::string("Level 3")}}));
        bool measured = runsAs == engine::RuntimePlatform::Android;
        ASSERT_EQ(fakes.attribution.events.size(), measured ? 1u : 0u);
        if (measured) {
            EXPECT_EQ(fakes.attribution.events[0].name, "level_achieved");
            // The scene's name travels with the measured event too, as its first attribute.
            EXPECT_EQ(fakes.attribution.events[0].attribute1, "Level 3");
        }
    }
}

using engine::AnalyticsParameters;
using P = engine::RuntimePlatform;

// Every event: its custom event on every platform, and the attribution package's event only where it
// runs. A package that throws loses nothing but its own event.
TEST(Analytics, EachEventIsSentEverywhereAndMeasuredOnlyWhereAttributionRuns) {
    // The closures in the table hold this drawing by reference, so it has to outlive them.
    game::DrawingData pickaxe;
    pickaxe.type = game::DrawingType::Pickaxe;
    // Taken once, before any world or fakes exist. The service must therefore look up the current
    // platform at each call, or the fakes made later would record nothing.
    auto& analytics = game::AnalyticsService::instance();
    struct Case {
        const char* what;
        // Kept as a closure so that it runs inside the innermost loop, after the world, the fakes
        // and the scene for that combination are ready.
        std::function<void()> call;
        const char* event;
        AnalyticsParameters parameters;
        const char* measured;  // the attribution event, "" none
    };
    // Two rows have no attribution event, the collected pencil and the started level. They must
    // stay unmeasured even on a platform that carries the package.
    const Case cases[] = {
        {"share",
         [&] { analytics.ShareDrawing(pickaxe); },
         "share",
         {{"action", std::string("shareDrawing")}, {"drawingType", std::string("Pickaxe")}},
         "share"},
        {"gallery",
         [&] { analytics.ShareDrawingCommunity(pickaxe); },
         "share",
         {{"action", std::string("shareDrawingCommunity")}, {"drawingType", std::string("Pickaxe")}},
         "share"},
        {"use",
         [&] { analytics.UseDrawing(pickaxe); },
         "useDrawing",
         {{"drawingType", std::string("Pickaxe")}},
         "useDrawing"},
        {"pencil",
         [&] { analytics.PencilCollected(game::DrawingType::Sword); },
         "collectPencil",
         {{"drawingType", std::string("Sword")}},
         ""},
        {"level",
         [&] { analytics.TrackLevel(); },
         "missionStarted",
         {{"missionID", std::string("Level 2")}},
         ""},
        {"level done",
         [&] { analytics.TrackLevelCompleted(); },
         "missionCompleted",
         {{"missionID", std::string("Level 2")}},
         "level_achieved"},
    };
    // Five platforms, with and without a throwing package, times six events make 60 runs, each in
    // its own world.
    for (auto runsAs : {P::LinuxDesktop, P::WindowsDesktop, P::Android, P::IPhone, P::WindowsStoreARM}) {
        for (bool throwing : {false, true}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.what) + " on " + std::string(engine::RuntimePlatformName(runsAs)) +
                             (throwing ? ", the package throwing" : ""));
                engine::TestWorld world;
                engine::FakePlatform fakes{world};
                engine::Platform::current().device.platform = runsAs;
                // The fake throws only when asked to measure, so this has no effect on rows or
                // platforms that measure nothing.
                if (throwing) fakes.attribution.measureError = "package down";
                world.scenes().Register("Level 2", -1, [](engine::Scene&) {});
                world.scenes().LoadScene("Level 2");
                world.StepFrame();

                // The package's error has to be caught inside the service; the custom event below
                // is expected whether or not it was thrown.
                EXPECT_NO_THROW(c.call());

                ASSERT_EQ(fakes.analytics.events.size(), 1u);
                EXPECT_EQ(fakes.analytics.events[0].name, c.event);
                EXPECT_EQ(fakes.analytics.events[0].parameters, c.parameters);
                // The first character of an empty name is the terminator, which counts as false.
                // isAttributionEnabled() answers for the platform set above, so it can be asked
                // only after that assignment.
                const bool measured = *c.measured && game::AnalyticsService::isAttributionEnabled();
                // The count does not depend on throwing: the fake notes the event before it raises
                // the error.
                ASSERT_EQ(fakes.attribution.events.size(), measured ? 1u : 0u);
                if (measured) EXPECT_EQ(fakes.attribution.events[0].name, c.measured);
                // The log line needs both conditions. With the package throwing, a shared drawing
                // on Android logs it, but a collected pencil there does not.
                EXPECT_EQ(world.log().Contains("Attribution: package down"), measured && throwing);
            }
        }
    }
}

// Without fakes, a run as Android notes the package's calls beside analytics.jsonl; the conversion
// key, a secret of the deployment, is never written.
TEST(Analytics, TheAttributionStandInNotesItsCallsButNotTheKey) {
    // No FakePlatform here, so the calls go to the platform's own files, which are read back
    // below.
    engine::TestWorld world;
    auto& platform = engine::Platform::current();
    platform.device.platform = P::Android;
    // The key is in place before Initialize(), which is what would pass it on to the package.
    platform.SetSetting(game::AnalyticsService::kConversionKeySetting, "0123456789abcdef0123456789abcdef");
    game::AnalyticsService::instance().Initialize();
    // Left at its default type, since only the event's name is looked for.
    game::DrawingData stickman;
    game::AnalyticsService::instance().UseDrawing(stickman);

    std::ifstream in(platform.files().Resolve(engine::Platform::kAttributionFile));
    std::stringstream text;
    text << in.rdbuf();
    // The whole file becomes one string, so the pieces below may come in any order and a failure
    // can print everything that was written.
    const std::string notes = text.str();
    // Each piece joins a key to its value with no space after the colon, so the check also depends
    // on the notes being written as compact JSON.
    for (const char* call :
         {"\"call\":\"Initialize\"", "\"advertiserId\":\"000000\"", "\"call\":\"MeasureSession\"",
          "\"timeoutMs\":3000", "\"name\":\"useDrawing\""}) {
        EXPECT_NE(notes.find(call), std::string::npos) << call << " in " << notes;
    }
    // Looks for the first 16 characters of the key rather than all 32, so a shortened copy that
    // keeps them would be caught as well.
    EXPECT_EQ(notes.find("0123456789abcdef"), std::string::npos);
    // Only shows that the analytics file exists and opens; its content is not examined.
    std::ifstream events(platform.files().Resolve(engine::Platform::kAnalyticsFile));
    EXPECT_TRUE(events.good());
}

}  // namespace
