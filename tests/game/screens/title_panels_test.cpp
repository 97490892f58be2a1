// The title screen's panels and its expansion side: the reminder after four real seconds, the
// main-game warning, the new-game menu on each of its paths, and the switch between the sides.
#include <gtest/gtest.h>

#include "content/texts/english.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/anim/tween_scale.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/screens/title/new_game_menu.hpp"
#include "game/screens/title/title_screen_manager.hpp"
#include "game/screens/title/ui_skarrow_main_game_warning.hpp"
#include "game/screens/title/ui_skarrow_reminder.hpp"
#include "tests/game/screens/screen_fixture.hpp"

namespace {

using game::NewGameMenu;
using game::TitleScreenManager;

// Builds a title screen by hand in a test world and drives it through the manager's calls, the
// back key and stepped time. BuildTitle makes the panels first, then hands them to one
// TitleScreenManager, which opens and closes them and keeps menuPresent. The pointers below are
// null until BuildTitle has run, so a test calls it before it touches a panel. The save manager
// and SceneLoader::levelName are reached through statics, so tests seed the first and the rig
// clears the second at both ends. Panels move and fade over time, so most checks follow a step of
// the clock.
struct PanelsRig : screen_test::ScreenRig {
    TitleScreenManager* title = nullptr;
    NewGameMenu* newGame = nullptr;
    game::UISkarrowReminder* reminder = nullptr;
    game::UISkarrowMainGameWarning* warning = nullptr;
    engine::UISprite* expansionMenu = nullptr;
    engine::SceneObject* expansionContinue = nullptr;
    engine::SceneObject* hardcore = nullptr;
    engine::SceneObject* hardcoreTick = nullptr;
    engine::TweenScale* bounce = nullptr;

    PanelsRig() {
        content::RegisterEnglish(world);
        // The name is static and would carry a scene over from an earlier test, while one test
        // here expects it to be empty.
        game::SceneLoader::levelName.clear();
    }
    ~PanelsRig() { game::SceneLoader::levelName.clear(); }

    // Makes a panel with its slide already on it, so the panel component added afterwards finds a
    // TweenPosition on its own object.
    engine::SceneObject& SlidingChild(engine::SceneObject& parent, const char* name) {
        auto& panel = Child(parent, name);
        auto& tween = panel.AddWith<engine::TweenPosition>([](engine::TweenPosition& t) {
            t.from = {0, 800, 0};
            t.duration = 0.3f;
        });
        // Factor 0 puts the tween at its from end, 800 units away, which is where a closed panel
        // rests.
        tween.SetFactor(0);
        return panel;
    }

    // Anything the screen reads as it starts, such as the open counts for the reminder, must be in
    // the save data before this call, because the frame at the end already runs the manager.
    void BuildTitle() {
        auto& root = world.CreateObject("TitleScreen");
        reminder = &SlidingChild(root, "Reminder").Add<game::UISkarrowReminder>();
        reminder->titleText = &Child(reminder->sceneObject(), "Text").Add<engine::UILabel>();
        reminder->titleImage = &Child(reminder->sceneObject(), "Image").Add<engine::UISprite>();
        warning = &SlidingChild(root, "Warning").Add<game::UISkarrowMainGameWarning>();
        auto& menu = SlidingChild(root, "NewGameMenu");
        newGame = &menu.AddWith<NewGameMenu>([&](NewGameMenu& m) {
            m.newGameWarning = &Child(menu, "Warning").Add<engine::UILabel>();
            hardcore = &Child(menu, "Hardcore");
            // The tick is a child of the toggle, but the tests read activeSelf, which is the
            // tick's own switch and does not follow the parent's.
            hardcoreTick = &Child(*hardcore, "Tick");
            m.hardCoreToggle = hardcore;
            m.hardCoreToggleCheck = hardcoreTick;
        });
        expansionMenu = &Child(root, "SkarrowMenu").Add<engine::UISprite>();
        expansionContinue = &Child(expansionMenu->sceneObject(), "SkarrowContinue");
        auto& button = Child(root, "SkarrowButton");
        bounce = &button.Add<engine::TweenScale>();
        title = &root.AddWith<TitleScreenManager>([&](TitleScreenManager& t) {
            t.blackBlocker = &Child(root, "BlackBlocker");
            t.skarrowMenu = expansionMenu;
            t.skarrowContinue = expansionContinue;
            t.skarrowReminder = reminder;
            t.skarrowMainGameWarning = warning;
            t.skarrowBounce = bounce;
        });
        world.StepFrame();
    }

    // One second in steps of 0.02 is about fifty frames, well past the 0.3 s slide and the
    // end-of-frame change of menuPresent.
    void Settle() { world.StepSeconds(1.0f, 0.02f); }
    int quits() { return fakes.hostActivity.quitCount; }
    game::SaveGameManager& saves() { return game::SaveGameManager::instance(); }
};

// The test framework makes a new fixture object for each test, so world, fakes and pointers start
// afresh every time.
class TitlePanels : public ::testing::Test, public PanelsRig {};

TEST_F(TitlePanels, TheReminderOpensAfterFourRealSecondsOnceAndTheBackKeyClosesOnlyIt) {
    // These two counts make the reminder due. They are set before the screen is built because its
    // wait begins there.
    saves().SetTimesOpenedSinceSkarrow(1);
    saves().saveData.timesOpened = 3;
    BuildTitle();
    world.time().timeScale = 0;  // real time runs on
    // The two steps bracket the delay: at 3.9 s the reminder must still be closed, and at 4.1 s it
    // must be open.
    world.StepSeconds(3.9f);
    EXPECT_FALSE(reminder->visible);
    world.StepSeconds(0.2f);
    ASSERT_TRUE(reminder->visible);
    EXPECT_TRUE(reminder->titleImage->sceneObject().activeSelf());  // English: the picture title
    EXPECT_FALSE(reminder->titleText->sceneObject().activeSelf());
    world.time().timeScale = 1;
    Settle();
    EXPECT_TRUE(title->menuPresent());
    PressBack();
    Settle();
    EXPECT_FALSE(reminder->visible);
    EXPECT_FALSE(reminder->sceneObject().activeSelf());
    EXPECT_FALSE(title->menuPresent());
    // The press that closed the reminder must not also count as a press with no menu open, which
    // would quit.
    EXPECT_EQ(quits(), 0);
    EXPECT_FALSE(saves().CheckForSkarrowReminder());  // once per install
}

TEST_F(TitlePanels, TheWarningGoesOnToTheExpansionsNewGameMenuOnlyThroughContinue) {
    BuildTitle();
    // The warning is due with fresh save data. The tests that set evilDefeated go straight to the
    // new-game menu instead.
    ASSERT_TRUE(saves().CheckForSkarrowWarning());
    title->SkarrowNewGameButton();
    Settle();
    ASSERT_TRUE(warning->visible);
    // Back is a refusal here: the warning closes, the new-game menu does not follow, and the game
    // goes on running.
    PressBack();
    Settle();
    EXPECT_FALSE(warning->sceneObject().activeSelf());
    EXPECT_FALSE(newGame->visible());
    EXPECT_FALSE(title->menuPresent());
    EXPECT_EQ(quits(), 0);

    title->SkarrowNewGameButton();
    Settle();
    warning->Continue();
    Settle();
    EXPECT_FALSE(warning->sceneObject().activeSelf());
    ASSERT_TRUE(newGame->visible());
    EXPECT_TRUE(newGame->dlc());
    EXPECT_TRUE(hardcore->activeSelf());
    // One panel closed and another opened in the same move, and the screen must still know of an
    // open menu, or the back key would quit from under it.
    EXPECT_TRUE(title->menuPresent());
    EXPECT_EQ(newGame->newGameWarning->text, "START THE EXPANSION AGAIN FROM ITS FIRST ROOM?");
}

TEST_F(TitlePanels, TheHardcoreTickStaysAcrossACloseAndAHideOfAHiddenMenuChangesNothing) {
    saves().saveData.evilDefeated = true;  // no warning first
    BuildTitle();
    title->SkarrowNewGameButton();
    Settle();
    EXPECT_FALSE(hardcoreTick->activeSelf());
    newGame->ToggleDLCHarcore();
    EXPECT_TRUE(hardcoreTick->activeSelf());
    PressBack();
    Settle();
    EXPECT_FALSE(newGame->sceneObject().activeSelf());
    EXPECT_FALSE(title->menuPresent());

    title->ShowSettings();  // another menu open, then a stray hide of the closed new-game menu
    Settle();
    // If this hide counted as a close, menuPresent would turn false while the settings still stand
    // open.
    title->HideNewGameMenu();
    Settle();
    EXPECT_TRUE(title->menuPresent());
    EXPECT_FALSE(newGame->sceneObject().activeSelf());
    title->HideSettings();
    Settle();

    // Shown for the main game, the menu puts away both the toggle and its tick, though the choice
    // made above is still on.
    newGame->Show(false);
    EXPECT_FALSE(hardcore->activeSelf());
    EXPECT_FALSE(hardcoreTick->activeSelf());
    title->HideNewGameMenu();
    Settle();
    // No second toggle is made, so the tick can come back only from the remembered choice, not
    // from the tick object's last state.
    newGame->Show(true);
    EXPECT_TRUE(hardcoreTick->activeSelf());
}

TEST_F(TitlePanels, ANewMainGameKeepsTheDrawingsAndAchievementsAndOpensTheIntro) {
    BuildTitle();
    saves().saveData.levelsUnlocked = 5;
    // One achievement and one drawing are seeded so that a kept list, of size 1, can be told from
    // an emptied one.
    saves().saveData.collectedAchievements.push_back(game::GameAchievement{});
    game::DrawingData figure;
    saves().SaveDrawing(figure, 0);
    saves().skarrowData.isHardCore = true;
    newGame->Show(false);
    Settle();
    // Show(false) above chose the main game, so this call resets levelsUnlocked from 5 to 0 and
    // leaves skarrowData as it was.
    newGame->NewGame();
    EXPECT_EQ(saves().saveData.levelsUnlocked, 0);
    EXPECT_EQ(saves().saveData.collectedAchievements.size(), 1u);
    ASSERT_TRUE(saves().stickmen());
    EXPECT_EQ(saves().stickmen()->size(), 1u);
    EXPECT_TRUE(saves().skarrowData.isHardCore);  // the expansion is not the main game's
    EXPECT_EQ(game::SceneLoader::levelName, "Intro");
}

TEST_F(TitlePanels, ANewExpansionGameStartsAFreshRecordAndLeavesTheMainGameAlone) {
    saves().saveData.evilDefeated = true;
    saves().saveData.levelsUnlocked = 4;
    // A finished puzzle from an earlier game makes the fresh record visible: the list must go from
    // one entry to none.
    saves().skarrowData.completedPuzzles.push_back("Puzzle1");
    BuildTitle();
    title->SkarrowNewGameButton();
    Settle();
    // The choice is made before the record is replaced, so NewGame has to carry it into the new
    // record rather than lose it with the old one.
    newGame->ToggleDLCHarcore();
    newGame->NewGame();
    EXPECT_TRUE(saves().skarrowData.completedPuzzles.empty());
    EXPECT_TRUE(saves().skarrowData.isHardCore);
    EXPECT_EQ(saves().saveData.levelsUnlocked, 4);
    EXPECT_TRUE(game::SceneLoader::levelName.empty());  // straight to the expansion, not the loader
    EXPECT_TRUE(world.log().Contains("DLCLoadingScreen"));
}

TEST_F(TitlePanels, TheSideSwitchShowsTheExpansionMenuAfterHalfASecondAndAQuickReturnLeavesItHidden) {
    BuildTitle();
    EXPECT_TRUE(bounce->enabled());  // never visited
    EXPECT_FALSE(expansionMenu->sceneObject().activeSelf());
    title->SkarrowButton();
    EXPECT_TRUE(saves().skarrowVisited());
    EXPECT_FALSE(bounce->enabled());
    // The return comes 0.2 s in, before the half second is up. The long step after it would bring
    // out a pending show that had not been dropped.
    world.StepSeconds(0.2f, 0.02f);
    title->MainGameButton();
    world.StepSeconds(1.5f, 0.02f);
    EXPECT_FALSE(expansionMenu->sceneObject().activeSelf());

    title->SkarrowButton();
    // The menu must still be off at 0.45 s and on at 0.55 s. By then its fade has barely begun,
    // hence an alpha under one half.
    world.StepSeconds(0.45f, 0.02f);
    EXPECT_FALSE(expansionMenu->sceneObject().activeSelf());
    world.StepSeconds(0.1f, 0.02f);
    ASSERT_TRUE(expansionMenu->sceneObject().activeSelf());
    EXPECT_LT(expansionMenu->alpha(), 0.5f);
    EXPECT_FALSE(expansionContinue->activeSelf());  // no puzzle completed
    world.StepSeconds(1.5f, 0.02f);
    EXPECT_FLOAT_EQ(expansionMenu->alpha(), 1);

    title->MainGameButton();
    // The menu object has to stay on while its alpha falls and goes off when the fade is done, so
    // it is still on at 0.3 s and off at 1.3 s.
    world.StepSeconds(0.3f, 0.02f);
    EXPECT_TRUE(expansionMenu->sceneObject().activeSelf());  // fading out
    world.StepSeconds(1.0f, 0.02f);
    EXPECT_FALSE(expansionMenu->sceneObject().activeSelf());

    // The puzzle is added after the screen was built, so Continue has to be decided each time the
    // side is shown, not once at the start.
    saves().skarrowData.completedPuzzles.push_back("Puzzle1");
    title->SkarrowButton();
    world.StepSeconds(0.6f, 0.02f);
    EXPECT_TRUE(expansionContinue->activeSelf());
}

}  // namespace
