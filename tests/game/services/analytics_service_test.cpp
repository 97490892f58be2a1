// A level's completion is reported for the active scene, and measured by the attribution
// package only on the platforms that carry it.
#include "game/services/analytics_service.hpp"

#include <gtest/gtest.h>

#include "engine/platform/platform.hpp"
#include "engine/platform/recording_fakes.hpp"
#include "tests/support/test_world.hpp"

namespace {

TEST(Analytics, LevelCompletedNamesTheActiveSceneAndIsMeasuredOnlyWhereAttributionRuns) {
    for (auto runsAs : {engine::RuntimePlatform::LinuxDesktop, engine::RuntimePlatform::Android}) {
        engine::TestWorld world;
        engine::FakePlatform fakes{world};
        engine::Platform::current().device.platform = runsAs;
        world.scenes().Register("Level 3", -1, [](engine::Scene&) {});
        world.scenes().LoadScene("Level 3");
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
            EXPECT_EQ(fakes.attribution.events[0].attribute1, "Level 3");
        }
    }
}

}  // namespace
