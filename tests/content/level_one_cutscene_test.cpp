// The first level's cutscene as a player meets it: walking on past the first rock, the figure is
// taken over (the bars come in, it walks a few steps, speaks, the camera looks at the next rock and
// comes back) and then is the player's again. The second time the skip button shows and ends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "content/scenes/level_kit.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/actors/player.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/records/date_time.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/letterbox.hpp"
#include "game/startup/startup.hpp"
#include "tests/content/road_play_fixture.hpp"

namespace {

using engine::Vector3;

class LevelOneCutscene : public content_test::RoadPlay {
protected:
    LevelOneCutscene() { graphics.SetCaptureScreen(false); }

    game::Player& ThePlayer() { return *game::Player::instance; }
    game::CutsceneController& Controller() { return *game::CutsceneController::instance; }

    template <class Done>
    bool StepUntil(Done done, float seconds) {
        for (float t = 0; t < seconds && !done(); t += 1.0f / 60) world.StepFrame();
        return done();
    }

    void EnterLevel() {
        world.scenes().LoadScene("Level 1");
        ASSERT_TRUE(StepUntilActive("Level 1"));
        ASSERT_TRUE(
            StepUntil([] { return game::Player::instance && game::Player::instance->stickman(); }, 3));
        world.StepSeconds(2);  // it lands, and the level's opening look ends
        ASSERT_TRUE(game::CutsceneController::instance);
    }

    // Put down past the first rock, the figure walks on into the cutscene's trigger.
    void WalkIntoTrigger() {
        ThePlayer().transform().SetPosition({7, 5, 7});
        world.StepSeconds(1);
        TapWorld({14, 0, 7});
        ASSERT_TRUE(StepUntil([&] { return Controller().cutsceneIsActive; }, 3))
            << ThePlayer().transform().position().x;
    }
};

TEST_F(LevelOneCutscene, PlaysOnceThroughAndIsSkippedTheSecondTime) {
    game::SaveGameManager& save = game::SaveGameManager::instance();
    SaveIntroDoneWithTheBuiltInFigure();
    EnterLevel();

    WalkIntoTrigger();
    ASSERT_EQ(save.saveData.cutscenesSeen.size(), 1u);
    EXPECT_EQ(save.saveData.cutscenesSeen[0], "Another Rock");
    world.StepSeconds(0.5f);
    ASSERT_TRUE(game::MainCamera::instance);
    EXPECT_TRUE(game::MainCamera::instance->inCutscene);
    ASSERT_TRUE(game::Letterbox::instance);
    EXPECT_TRUE(game::Letterbox::instance->showing);
    EXPECT_FALSE(ThePlayer().allowMovement()) << "taps do not move the figure during the cutscene";
    ASSERT_TRUE(StepUntil([&] { return !Controller().cutsceneIsActive; }, 15));
    EXPECT_FALSE(game::MainCamera::instance->inCutscene);
    ASSERT_TRUE(game::GameScreen::instance);
    engine::SceneObject* button = game::GameScreen::instance->skipCutsceneButton.get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeSelf()) << "not offered the first time";
    EXPECT_NEAR(ThePlayer().transform().position().x, 13, 1) << "it walked a few steps on";
    EXPECT_TRUE(ThePlayer().allowMovement());

    // Seen before: the button shows a second after the start, and a press ends the cutscene at once.
    EnterLevel();
    WalkIntoTrigger();
    world.StepSeconds(1.2f);
    button = game::GameScreen::instance->skipCutsceneButton.get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy());
    Tap("SkipCutsceneButton");
    ASSERT_TRUE(StepUntil([&] { return !Controller().cutsceneIsActive; }, 1.5f));
    EXPECT_FALSE(game::MainCamera::instance->inCutscene);
    EXPECT_NEAR(ThePlayer().transform().position().x, 13, 1);
    world.StepSeconds(1);
    EXPECT_TRUE(ThePlayer().allowMovement());
    EXPECT_FALSE(button->activeSelf());
}

// Wherever the camera looks during the cutscene, on a tablet's 4:3 as on 16:9, the figure's bubble is
// whole on screen every frame it shows.
TEST_F(LevelOneCutscene, TheBubbleStaysWholeOnScreenOnEveryShape) {
    SaveIntroDoneWithTheBuiltInFigure();
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        graphics.SetScreenSize(width, height);
        EnterLevel();
        WalkIntoTrigger();
        game::SpeechBubble* bubble = ThePlayer().speechBubble.get();
        ASSERT_NE(bubble, nullptr);
        int shown = 0;
        float highest = 0;
        for (float t = 0; t < 15 && Controller().cutsceneIsActive; t += 1.0f / 60) {
            world.StepFrame();
            if (!bubble->visible || !bubble->tweenFinished()) continue;
            ++shown;
            const engine::Rect rect = bubble->bubble->screenRect();
            highest = std::max(highest, rect.yMax());
            ASSERT_GE(rect.xMin(), 0) << "frame " << shown;
            ASSERT_LE(rect.xMax(), static_cast<float>(width)) << "frame " << shown;
            ASSERT_GE(rect.yMin(), 0) << "frame " << shown;
            ASSERT_LE(rect.yMax(), static_cast<float>(height)) << "frame " << shown;
        }
        EXPECT_GT(shown, 60) << "the figure spoke";
        EXPECT_GT(highest, 0.9f * static_cast<float>(height)) << "the camera took it near the top";
    }
}

}  // namespace
