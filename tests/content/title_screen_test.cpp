// The title screen on the program's road: a returning player starts there, sees their own figure and
// friend on it, and Continue opens the level-select book; a new game asked for in the settings opens
// the intro again.
#include <gtest/gtest.h>

#include "engine/platform/player_prefs.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "game/screens/menus/ui_settings_menu.hpp"
#include "game/screens/title/new_game_menu.hpp"
#include "game/screens/title/title_screen_figures.hpp"
#include "game/screens/title/title_screen_manager.hpp"
#include "game/screens/title/ui_log_in_button.hpp"
#include "tests/content/road_play_fixture.hpp"

namespace {

class TitleScreenRoad : public content_test::RoadPlay {
protected:
    void SaveAReturningPlayer() {
        game::SaveGameManager& save = game::SaveGameManager::instance();
        save.saveData.introComplete = true;
        save.saveData.levelsUnlocked = 2;
        save.saveData.sketchbookCollected = true;
        save.SaveDrawing(content::FigureRecord(), 0);
        game::DrawingData friendRecord = content::FigureRecord();
        friendRecord.type = game::DrawingType::Friend;
        save.SaveDrawing(friendRecord, 0);
        save.SaveGameData();
    }
};

TEST_F(TitleScreenRoad, AReturningPlayerSeesTheirFiguresAndContinuesIntoTheBook) {
    SaveAReturningPlayer();
    world.scenes().LoadScene("StartUp");
    ASSERT_TRUE(StepUntilActive("TitleScreen", 1200)) << ActiveScene();
    world.StepFrames(10);
    auto* stickman = world.FindObjectOfType<game::TitleScreenStickman>();
    auto* friendFigure = world.FindObjectOfType<game::TitleScreenFriend>();
    ASSERT_NE(stickman, nullptr);
    ASSERT_NE(friendFigure, nullptr);
    ASSERT_NE(stickman->drawing(), nullptr);
    ASSERT_NE(friendFigure->drawing(), nullptr);
    EXPECT_TRUE(stickman->drawing()->completed);
    EXPECT_EQ(friendFigure->drawing()->drawingType, game::DrawingType::Friend);
    // The final antagonist still stands, so the ink holds the friend: its eyes, claws and wash are on.
    for (const auto* part :
         {&friendFigure->evilEyeLeft, &friendFigure->evilEyeRight, &friendFigure->evilHandLeft,
          &friendFigure->evilHandRight, &friendFigure->evilBodyBack}) {
        ASSERT_TRUE(*part);
        EXPECT_TRUE((*part)->sceneObject().activeInHierarchy()) << (*part)->sceneObject().name;
    }
    // The quality manager measures the frame rate here too, rather than reporting every frame that it
    // cannot.
    EXPECT_EQ(world.log().Count("the scene has no frame-rate counter"), 0);
    ASSERT_TRUE(game::TitleScreenManager::instance);
    EXPECT_EQ(game::TitleScreenManager::instance->friendName->text.rfind("STOP ", 0), 0u)
        << game::TitleScreenManager::instance->friendName->text;
    Tap("Continue");
    EXPECT_TRUE(StepUntilActive("LevelSelect", 1200)) << ActiveScene();
}

TEST_F(TitleScreenRoad, ANewGameFromTheSettingsStartsTheIntroAgainWithTheDrawingsKept) {
    SaveAReturningPlayer();
    world.scenes().LoadScene("StartUp");
    ASSERT_TRUE(StepUntilActive("TitleScreen", 1200)) << ActiveScene();
    world.StepFrames(10);
    Tap("Settings");
    world.StepSeconds(1.0f);
    Tap("NewGame");
    world.StepSeconds(1.5f);
    auto* menu = world.FindObjectOfType<game::NewGameMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->visible());
    auto* settings = world.FindObjectOfType<game::UISettingsMenu>(true);
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->visible());
    Tap("Yes");
    EXPECT_TRUE(StepUntilActive("Intro", 1200)) << ActiveScene();
    game::SaveGameManager& save = game::SaveGameManager::instance();
    EXPECT_FALSE(save.saveData.introComplete);
    ASSERT_TRUE(save.friends());
    EXPECT_EQ(save.friends()->size(), 1u);
}

// The settings menu has its own way back to the title's buttons, besides the back key.
TEST_F(TitleScreenRoad, TheSettingsBackButtonReturnsToTheTitlesButtons) {
    SaveAReturningPlayer();
    world.scenes().LoadScene("StartUp");
    ASSERT_TRUE(StepUntilActive("TitleScreen", 1200)) << ActiveScene();
    world.StepFrames(10);
    Tap("Settings");
    world.StepSeconds(1.0f);
    auto* settings = world.FindObjectOfType<game::UISettingsMenu>(true);
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->showing);
    Tap("SettingsBack");
    world.StepSeconds(1.0f);
    EXPECT_FALSE(settings->visible());
    EXPECT_FALSE(settings->sceneObject().activeSelf());
    Tap("Continue");
    EXPECT_TRUE(StepUntilActive("LevelSelect", 1200)) << ActiveScene();
}

// The game service's corner: nothing of it on this desktop, which has no game service; on the phone
// the screen signs in by itself, the star opens the service's achievements, and the log-in button
// signs out with the hourglass shown until the answer settles.
TEST_F(TitleScreenRoad, TheSignInCornerShowsOnlyWhatThePlatformsGameServiceOffers) {
    SaveAReturningPlayer();
    world.scenes().LoadScene("StartUp");
    ASSERT_TRUE(StepUntilActive("TitleScreen", 1200)) << ActiveScene();
    world.StepFrames(10);
    auto& title = *game::TitleScreenManager::instance;
    EXPECT_EQ(world.Find("LogInButton"), nullptr);
    EXPECT_FALSE(title.loginButton);
    ASSERT_TRUE(title.achievementButton);
    EXPECT_FALSE(title.achievementButton->sceneObject().activeSelf());
}

TEST_F(TitleScreenRoad, OnThePhoneTheSignInCornerSignsOutAndOpensTheAchievements) {
    platform.device.platform = engine::RuntimePlatform::Android;
    ResetServices();
    SaveAReturningPlayer();
    world.scenes().LoadScene("StartUp");
    ASSERT_TRUE(StepUntilActive("TitleScreen", 1200)) << ActiveScene();
    world.StepFrames(10);
    EXPECT_EQ(fakes.gameServices.authenticateCount, 1);
    auto& title = *game::TitleScreenManager::instance;
    ASSERT_TRUE(title.loginButton && title.achievementButton && title.spinner);
    engine::SceneObject* star = &title.achievementButton->sceneObject();
    engine::SceneObject* spinner = title.spinner.get();
    auto* label = title.loginButton->GetComponentInChildren<engine::UILabel>();
    EXPECT_EQ(label->text, "LOG OUT");
    ASSERT_TRUE(star->activeSelf());
    Tap("AchievementsButton");
    EXPECT_EQ(fakes.gameServices.achievementsShown, 1);

    Tap("LogInButton");
    EXPECT_EQ(fakes.gameServices.signOutCount, 1);
    EXPECT_TRUE(spinner->activeSelf());
    world.StepSeconds(0.5f);
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_EQ(label->text, "LOG IN");
    EXPECT_FALSE(star->activeSelf());
}

}  // namespace
