#include "game/core/ui_sound_controller.hpp"

#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::UISoundController;
using Played = std::vector<std::string>;

TEST(UISoundController, SilentUntilReadyThenPlaysAtOnceOrAfterRealTime) {
    engine::TestWorld world;
    auto& sounds = world.CreateObject("sounds").Add<UISoundController>();
    EXPECT_EQ(UISoundController::instance.get(), &sounds);
    world.StepFrame();
    sounds.PlayErrorSound(0);  // still starting up
    EXPECT_TRUE(sounds.played().empty());

    world.StepSeconds(1.0f);
    ASSERT_TRUE(sounds.ready());
    world.time().timeScale = 0;  // delays run on real time, so menus that stop time still hear them
    sounds.PlayMenuShowSound(0);
    sounds.PlayBarHideSound(0.5f);
    EXPECT_EQ(sounds.played(), (Played{"MenuShow"}));
    world.StepSeconds(0.4f);
    EXPECT_EQ(sounds.played(), (Played{"MenuShow"}));
    world.StepSeconds(0.2f);
    EXPECT_EQ(sounds.played(), (Played{"MenuShow", "BarHide"}));
    EXPECT_TRUE(sounds.Call("PlayErrorSound", 0.0f));
    EXPECT_EQ(sounds.played().back(), "Error");

    world.Destroy(&sounds.sceneObject());
    world.StepFrame();
    EXPECT_FALSE(UISoundController::instance);
}

}  // namespace
