// The first level's pause and settings menus as a player reaches them: Escape pauses, the settings
// change the volumes and the graphics level, Restart reloads the level carrying the refill cooldown,
// and the settings come back in the reloaded level and from storage.
#include <gtest/gtest.h>

#include "content/scenes/level_kit.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "game/actors/player.hpp"
#include "game/core/quality/quality_manager.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/records/date_time.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/menus/ui_pause_menu.hpp"
#include "game/screens/menus/ui_settings_menu.hpp"
#include "game/screens/ui_heart_bar.hpp"
#include "game/startup/startup.hpp"
#include "tests/content/road_play_fixture.hpp"

namespace {

using game::GraphicsLevel;

class PauseSettingsPlay : public content_test::RoadPlay {
protected:
    PauseSettingsPlay() { graphics.SetCaptureScreen(false); }

    template <class Done>
    bool StepUntil(Done done, float seconds) {
        for (float t = 0; t < seconds && !done(); t += 0.02f) world.StepFrame();
        return done();
    }
    void PressEscape() {
        input.InjectKey(engine::Key::Escape, true);
        world.StepFrame();
        input.InjectKey(engine::Key::Escape, false);
        world.StepFrame();
    }
    // The level is up with its figure standing in it.
    void WaitForTheLevel() {
        ASSERT_TRUE(StepUntilActive("Level 1"));
        ASSERT_TRUE(
            StepUntil([] { return game::Player::instance && game::Player::instance->stickman(); }, 3));
        world.StepSeconds(1.5f);
    }
    game::UIPauseMenu& Pause() { return *game::GameScreen::instance->pauseMenu; }
    game::UISettingsMenu& Settings() { return *world.FindObjectOfType<game::UISettingsMenu>(true); }
    void OpenSettings() {
        // The level opens on a camera pan, during which the back key does not pause.
        ASSERT_TRUE(StepUntil(
            [&] {
                if (!Pause().visible) PressEscape();
                return Pause().visible;
            },
            15));
        world.StepSeconds(0.5f);
        ASSERT_TRUE(Pause().visible);
        ASSERT_TRUE(Pause().sceneObject().activeInHierarchy()) << Pause().sceneObject().activeSelf();
        Tap("Settings");
        ASSERT_TRUE(StepUntil([&] { return Settings().showing; }, 2));
    }
};

TEST_F(PauseSettingsPlay, SettingsChangedInTheLevelAreKeptAcrossARestartWithTheRefillCooldown) {
    game::SaveGameManager& save = game::SaveGameManager::instance();
    SaveIntroDoneWithTheBuiltInFigure();
    world.scenes().LoadScene("Level 1");
    WaitForTheLevel();
    save.SaveDrawingData();
    save.SaveGameData();
    // Start-up's kept object, which resumes a carried cooldown in each level loaded.
    world.CreateObject("Startup").Add<game::Startup>();

    OpenSettings();
    EXPECT_FLOAT_EQ(world.time().timeScale, 0.0f);
    Settings().musicSlider->SetValue(0.25f);
    Settings().sfxSlider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.5f);
    Tap("GraphicsRight");
    Tap("GraphicsRight");
    EXPECT_EQ(Settings().graphicsLabel->text, "MED");
    PressEscape();  // back to the pause menu, the settings stored
    ASSERT_TRUE(StepUntil([&] { return Pause().visible && !Settings().sceneObject().activeSelf(); }, 2));
    auto* quality = world.FindObjectOfType<game::QualityManager>();
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->graphicsLevel, GraphicsLevel::Med);

    // A refill cooldown at 30 s when Restart is pressed.
    PressEscape();  // back to play
    ASSERT_TRUE(StepUntil([&] { return !Pause().visible; }, 2));
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
    game::UIHeartBar& bar = *game::GameScreen::instance->heartBar;
    bar.CarryCooldownOver();
    bar.StartCooldown(bar, 30.0f);
    world.StepFrame();
    PressEscape();
    ASSERT_TRUE(Pause().visible);
    const float atPause = bar.timer;
    EXPECT_NEAR(atPause, 30.0f, 0.1f);
    world.StepSeconds(0.5f);
    Tap("Restart");
    EXPECT_FLOAT_EQ(save.heartFillTimeProgress, atPause);
    world.StepFrame();
    WaitForTheLevel();
    game::UIHeartBar& reloaded = *game::GameScreen::instance->heartBar;
    ASSERT_TRUE(reloaded.heartFillCooldown);
    EXPECT_GE(reloaded.timer, atPause);
    EXPECT_LT(reloaded.timer, atPause + 2.0f);  // counted on from 30 since the display came back

    OpenSettings();
    EXPECT_FLOAT_EQ(Settings().musicSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(Settings().sfxSlider->value(), 0.5f);
    EXPECT_EQ(Settings().graphicsLabel->text, "MED");
    EXPECT_EQ(world.FindObjectOfType<game::QualityManager>()->graphicsLevel, GraphicsLevel::Med);

    // What the next start of the program reads.
    game::SaveGameManager::ResetForTests();
    game::SaveGameManager::instance().LoadFromPlayerPrefs();
    const game::SaveData& stored = game::SaveGameManager::instance().saveData;
    EXPECT_FLOAT_EQ(stored.musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(stored.soundVolume, 0.5f);
    EXPECT_EQ(stored.graphicsLevel, GraphicsLevel::Med);
}

}  // namespace
