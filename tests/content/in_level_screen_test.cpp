// The in-level screen's skip button as the content builds it: the screen's own, labelled by it,
// hidden until shown and hidden again by its press.
#include <gtest/gtest.h>

#include "content/content.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/screens/game_screen.hpp"
#include "tests/support/test_world.hpp"

namespace {

struct InLevelScreen : ::testing::Test {
    engine::TestWorld world;
    engine::Graphics& graphics = world.system<engine::Graphics>();

    InLevelScreen() {
        content::RegisterAll(world);
        graphics.SetScreenSize(1280, 720);
        world.scenes().LoadScene("GameScreen");
        world.StepFrames(3);
    }
    ~InLevelScreen() override { game::GameScreen::hooks = {}; }
};

TEST_F(InLevelScreen, TheSkipButtonIsTheScreensAndAPressSkips) {
    ASSERT_TRUE(game::GameScreen::instance);
    game::GameScreen& screen = *game::GameScreen::instance;
    engine::SceneObject* button = screen.skipCutsceneButton.get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(button->GetInChildren<engine::UILabel>(true)->text, "SKIP");
    int skips = 0;
    game::GameScreen::hooks.skipCutscene = [&] { ++skips; };
    screen.ShowSkipCutscenButton(0);
    world.StepSeconds(0.6f);
    ASSERT_TRUE(button->activeSelf());
    button->Get<engine::UIButton>()->onClick.Invoke();
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace
