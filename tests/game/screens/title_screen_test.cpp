// The title screen: where Continue leads, the quest line for the story's progress, and the back key,
// which quits only while no menu is open, a menu counting from the end of the frame it changed in.
#include <gtest/gtest.h>

#include "content/texts/english.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/screens/menus/ui_settings_menu.hpp"
#include "game/screens/title/title_screen_manager.hpp"
#include "tests/game/screens/screen_fixture.hpp"

namespace {

using game::TitleScreenManager;

// Sets up a smaller title screen, with a settings menu, the quest line, the ink, the blocker and
// the quit button, and checks what the manager does with them. A test seeds the save manager,
// calls BuildTitle, which fills the pointers and steps one frame, and then calls the manager or
// presses back. Results are read from the objects, from the fake host's quit count and from the
// static SceneLoader::levelName, which the rig clears before and after. The table of Continue
// scenes needs none of this, as ContinueScene is a static function of two values.
struct TitleRig : screen_test::ScreenRig {
    TitleScreenManager* title = nullptr;
    game::UISettingsMenu* settings = nullptr;
    engine::UILabel* quest = nullptr;
    engine::SceneObject* blocker = nullptr;
    engine::SceneObject* evilInk = nullptr;
    engine::SceneObject* quit = nullptr;

    TitleRig() {
        content::RegisterEnglish(world);
        game::SceneLoader::levelName.clear();
    }
    ~TitleRig() { game::SceneLoader::levelName.clear(); }

    void BuildTitle() {
        auto& root = world.CreateObject("TitleScreen");
        auto& menu = Child(root, "SettingsMenu");
        // The object stays off while its tween is placed at the from end and the menu component is
        // added, and goes on once both are there.
        menu.SetActive(false);
        auto& tween = menu.AddWith<engine::TweenPosition>([](engine::TweenPosition& t) {
            t.from = {0, 800, 0};
            t.duration = 0.3f;
        });
        tween.SetFactor(0);
        settings = &menu.Add<game::UISettingsMenu>();
        menu.SetActive(true);
        quest = &Child(root, "Quest").Add<engine::UILabel>();
        blocker = &Child(root, "BlackBlocker");
        // Off to begin with, so that a test can see ShowSettings switch it on.
        blocker->SetActive(false);
        evilInk = &Child(root, "EvilInk");
        quit = &Child(root, "Quit");
        title = &root.AddWith<TitleScreenManager>([&](TitleScreenManager& t) {
            t.friendName = quest;
            t.blackBlocker = blocker;
            t.evilInk = evilInk;
            t.quitButton = quit;
        });
        world.StepFrame();
    }

    int quits() { return fakes.hostActivity.quitCount; }
};

class TitleScreen : public ::testing::Test, public TitleRig {};

// With 0 or 1 levels unlocked the sketchbook makes no difference. From 2 on it decides: without it
// even 9 levels lead to SketchbookLevel, with it 2 are enough for LevelSelect.
TEST(TitleScreenTables, ContinueLeadsToTheFirstLevelTheSketchbookLevelOrTheBook) {
    struct Case {
        int levelsUnlocked;
        bool sketchbookCollected;
        const char* scene;
    };
    const Case cases[] = {
        {0, false, "Level 1"},         {0, true, "Level 1"},          {1, true, "Level 1"},
        {2, false, "SketchbookLevel"}, {9, false, "SketchbookLevel"}, {2, true, "LevelSelect"},
        {10, true, "LevelSelect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levelsUnlocked << " " << c.sketchbookCollected);
        EXPECT_EQ(TitleScreenManager::ContinueScene(c.levelsUnlocked, c.sketchbookCollected), c.scene);
    }
}

TEST_F(TitleScreen, TheQuestLineFollowsTheStorysProgress) {
    struct Case {
        bool evilDefeated, friendSaved;
        const char* text;
        bool inkShown;
    };
    const Case cases[] = {
        {false, false, "STOP ZED\nBEFORE THE INK TAKES THE WORLD!", false},
        {false, true, "STOP ZED\nBEFORE THE INK TAKES THE WORLD!", false},
        {true, false, "SAVE ZED\nFROM THE INK!", true},  // the ink is left as the content has it
        {true, true, "THE ADVENTURE CONTINUES...", false},
    };
    auto& manager = game::SaveGameManager::instance();
    // The name is given in mixed case and expected as ZED, so the quest line has to put it in
    // capitals.
    manager.friendName = "Zed";
    BuildTitle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts from the ink shown and the line hidden, so SetText must switch the line
        // on itself, and the ink off in every case but the third.
        evilInk->SetActive(true);
        quest->sceneObject().SetActive(false);
        manager.saveData.evilDefeated = c.evilDefeated;
        manager.saveData.friendSaved = c.friendSaved;
        title->SetText();
        EXPECT_EQ(quest->text, c.text);
        EXPECT_TRUE(quest->sceneObject().activeSelf());
        EXPECT_EQ(evilInk->activeSelf(), c.inkShown);
    }
}

TEST_F(TitleScreen, StartsWithoutTheQuitButtonAtFullSpeedAndContinuesAfterAMoment) {
    auto& save = game::SaveGameManager::instance().saveData;
    save.levelsUnlocked = 3;
    save.sketchbookCollected = true;
    // Time is left stopped, as after a paused level, and building the screen must set the scale
    // back to 1.
    world.time().timeScale = 0;
    BuildTitle();
    EXPECT_FLOAT_EQ(scale(), 1);
    world.StepFrame();
    // Looked up by name and not through the quit pointer, which would be no use if the object had
    // been destroyed.
    EXPECT_EQ(world.Find("Quit"), nullptr);
    title->Continue();
    // Continue waits a little before it loads: nothing is asked for after 0.1 s, and LevelSelect
    // is by 0.2 s.
    world.StepSeconds(0.1f);
    EXPECT_TRUE(game::SceneLoader::levelName.empty());
    world.StepSeconds(0.1f);
    EXPECT_EQ(game::SceneLoader::levelName, "LevelSelect");
}

TEST_F(TitleScreen, TheBackKeyClosesTheSettingsWithoutQuittingAndQuitsOnceNoMenuIsOpen) {
    BuildTitle();
    title->ShowSettings();
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_FALSE(title->menuPresent());  // only from the end of the frame
    world.StepSeconds(0.5f);
    ASSERT_TRUE(title->menuPresent());
    ASSERT_TRUE(settings->visible());
    // The press takes the blocker and menuPresent down at once, while the panel itself is given
    // another half second to slide away.
    PressBack();
    EXPECT_EQ(quits(), 0);
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_FALSE(title->menuPresent());
    world.StepSeconds(0.5f);
    EXPECT_FALSE(settings->visible());
    EXPECT_EQ(quits(), 0);
    // The same key now finds no menu open, so this second press is the one that quits, exactly
    // once.
    PressBack();
    EXPECT_EQ(quits(), 1);
    EXPECT_TRUE(world.log().Contains("Application.Quit()"));
}

TEST_F(TitleScreen, TheInstanceLastsAsLongAsTheScreen) {
    BuildTitle();
    EXPECT_EQ(TitleScreenManager::instance.get(), title);
    world.DestroyImmediate(&title->sceneObject());
    // The static reference must read as empty once the screen is destroyed, or later callers would
    // reach a dead manager.
    EXPECT_FALSE(TitleScreenManager::instance);
}

}  // namespace
