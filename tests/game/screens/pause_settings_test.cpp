// The pause and settings menus on their slides: where each hide leads, the settings kept in the save
// data and written once on the hide, the graphics arrows, the expansion's controls, the cooldown
// carried out of the level, and the delete-data question.
#include <gtest/gtest.h>

#include "content/texts/english.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/quality/quality_manager.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/screens/menus/ui_delete_data_button.hpp"
#include "game/screens/menus/ui_settings_menu.hpp"
#include "game/screens/ui_heart_bar.hpp"
#include "tests/game/screens/screen_fixture.hpp"

namespace {

using game::GraphicsLevel;
using game::UISettingsMenu;

// A cooldown runner that outlives the level, as start-up's kept object does.
struct Runner : engine::Component {};

void Slide(engine::SceneObject& menu) {
    auto& tween = menu.AddWith<engine::TweenPosition>([](engine::TweenPosition& t) {
        t.from = {0, 800, 0};
        t.to = {0, 0, 0};
        t.duration = 0.3f;
    });
    tween.SetFactor(0);
}

struct SettingsRig : screen_test::ScreenRig {
    UISettingsMenu* settings = nullptr;
    game::QualityManager* quality = nullptr;
    engine::UILabel* version = nullptr;
    engine::UILabel* graphics = nullptr;
    engine::SceneObject* left = nullptr;
    engine::SceneObject* right = nullptr;

    SettingsRig() {
        game::FileService::ResetForTests();
        content::RegisterEnglish(world);
    }
    ~SettingsRig() { game::FileService::ResetForTests(); }

    engine::UISlider& Slider(engine::SceneObject& parent, const char* name) {
        auto& track = Child(parent, name);
        track.Add<engine::UISprite>();
        track.Add<engine::UIHitBox>();
        return track.Add<engine::UISlider>();
    }

    // The in-level screen with a sliding pause menu and a sliding settings menu beside it.
    void BuildMenus() {
        auto& root = world.CreateObject("Menus");
        auto& menu = Child(root, "SettingsMenu");
        menu.SetActive(false);
        Slide(menu);
        settings = &menu.Add<UISettingsMenu>();
        settings->sfxSlider = &Slider(menu, "Effects");
        settings->musicSlider = &Slider(menu, "Music");
        settings->musicSlider->onChange.calls.push_back({settings, "UpdateMusicVolume", {}});
        settings->sfxSlider->onChange.calls.push_back({settings, "UpdateSoundVolume", {}});
        version = &Child(menu, "Version").Add<engine::UILabel>();
        graphics = &Child(menu, "Graphics").Add<engine::UILabel>();
        settings->version = version;
        settings->graphicsLabel = graphics;
        left = &Child(menu, "Left");
        right = &Child(menu, "Right");
        settings->graphicsLeft = left;
        settings->graphicsRight = right;
        quality = &world.CreateObject("Quality").Add<game::QualityManager>();
        auto& pauseMenu = world.CreateObject("PauseMenu");
        Slide(pauseMenu);
        pause = &pauseMenu.Add<game::UIPauseMenu>();
        menu.SetActive(true);
        Build(false);  // the menus' first frame switches both off
    }

    bool stored() { return game::FileService::instance().Exists(game::SaveGameManager::saveDataKey); }
    // Long enough for any slide to end.
    void Settle() { world.StepSeconds(1.0f, 0.02f); }
    // The pause menu opened, then the settings from it, each slid to its end.
    void OpenSettings() {
        screen->ShowPauseMenu();
        Settle();
        pause->ShowSettings();
        Settle();
        ASSERT_TRUE(settings->showing);
    }
};

class PauseSettings : public ::testing::Test, public SettingsRig {};

TEST_F(PauseSettings, StartsHiddenAndShowsTheVersionAndTheStoredSettings) {
    auto& save = game::SaveGameManager::instance().saveData;
    save.musicVolume = 0.3f;
    save.soundVolume = 0.6f;
    save.graphicsLevel = GraphicsLevel::Med;
    BuildMenus();
    EXPECT_FALSE(settings->visible());
    EXPECT_FALSE(settings->sceneObject().activeSelf());
    EXPECT_FALSE(pause->sceneObject().activeSelf());
    EXPECT_EQ(version->text, "1.3.0");
    OpenSettings();
    EXPECT_FLOAT_EQ(settings->musicSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(settings->sfxSlider->value(), 0.6f);
    EXPECT_EQ(graphics->text, "MED");
    EXPECT_FALSE(settings->needToSave);  // setting the sliders from the record is no change
}

TEST_F(PauseSettings, TheArrowsStopAtAutoAndHigh) {
    BuildMenus();
    OpenSettings();
    auto& save = game::SaveGameManager::instance().saveData;
    struct Step {
        bool raise;
        GraphicsLevel level;
        const char* label;
        bool leftOn, rightOn;
    };
    const Step steps[] = {
        {false, GraphicsLevel::Auto, "AUTO", false, true},  // lowering at Auto does nothing
        {true, GraphicsLevel::Low, "LOW", true, true},     {true, GraphicsLevel::Med, "MED", true, true},
        {true, GraphicsLevel::High, "HIGH", true, false},  {true, GraphicsLevel::High, "HIGH", true, false},
        {false, GraphicsLevel::Med, "MED", true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        settings->needToSave = false;
        if (s.raise) {
            settings->IncreaseGraphicsSetting();
        } else {
            settings->DecreaseGraphicsSetting();
        }
        EXPECT_EQ(save.graphicsLevel, s.level);
        EXPECT_EQ(graphics->text, s.label);
        EXPECT_EQ(left->activeSelf(), s.leftOn);
        EXPECT_EQ(right->activeSelf(), s.rightOn);
        EXPECT_TRUE(settings->needToSave);  // even a step that does not move marks the settings
        EXPECT_TRUE(settings->needSetQuality);
    }
    EXPECT_EQ(quality->graphicsLevel, GraphicsLevel::Auto);  // not told until the hide
    PressBack();
    EXPECT_EQ(quality->graphicsLevel, GraphicsLevel::Med);
}

TEST_F(PauseSettings, AVolumeMovedThenTheBackKeyWritesTheRecordOnceAndReopensThePauseMenu) {
    BuildMenus();
    OpenSettings();
    settings->musicSlider->SetValue(0.25f);
    settings->sfxSlider->SetValue(0.4f);
    auto& save = game::SaveGameManager::instance().saveData;
    EXPECT_FLOAT_EQ(save.musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(save.soundVolume, 0.4f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.4f);
    Settle();
    EXPECT_FALSE(stored());  // changes wait for the hide
    PressBack();
    EXPECT_TRUE(stored());
    EXPECT_FALSE(settings->visible());
    game::FileService::instance().Delete(game::SaveGameManager::saveDataKey);
    Settle();
    EXPECT_FALSE(settings->sceneObject().activeSelf());
    EXPECT_TRUE(pause->visible);
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    PressBack();  // the pause menu takes this one: back to play
    Settle();
    EXPECT_FALSE(stored());  // written once only
    EXPECT_FALSE(pause->visible);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST(PauseSettingsDeferred, AHideAskedForDuringTheSlideInWaitsForItsEndAndKeepsItsArgument) {
    for (const bool skipPauseMenu : {false, true}) {
        SCOPED_TRACE(skipPauseMenu ? "skipping the pause menu" : "back to the pause menu");
        SettingsRig rig;
        rig.BuildMenus();
        rig.screen->ShowPauseMenu();
        rig.Settle();
        rig.pause->ShowSettings();
        rig.world.StepSeconds(0.4f, 0.02f);  // the pause menu slid out, the settings slide in
        ASSERT_TRUE(rig.settings->opening);
        rig.settings->IncreaseGraphicsSetting();
        rig.settings->Hide(skipPauseMenu);
        EXPECT_TRUE(rig.settings->needToHide);
        EXPECT_FALSE(rig.stored());
        rig.settings->Hide(false);  // a second hide of the hidden menu does nothing
        rig.Settle();
        EXPECT_TRUE(rig.stored());
        rig.Settle();
        EXPECT_FALSE(rig.settings->sceneObject().activeSelf());
        EXPECT_EQ(rig.pause->visible, !skipPauseMenu);
    }
}

TEST_F(PauseSettings, AHideOfTheHiddenMenuDoesNothing) {
    BuildMenus();
    settings->needToSave = true;
    settings->Hide(false);  // as a received drawing's routine asks before the menu was ever opened
    Settle();
    EXPECT_FALSE(stored());
    EXPECT_FALSE(pause->visible);
    EXPECT_FALSE(settings->needToHide);
    OpenSettings();
    Settle();
    EXPECT_TRUE(settings->showing);  // it stays open when it is opened next
}

TEST_F(PauseSettings, LeavingTheLevelCarriesTheRefillCooldownOver) {
    auto& bar = world.CreateObject("HeartBar").Add<game::UIHeartBar>();
    auto& runner = world.CreateObject("Kept").Add<Runner>();
    BuildMenus();
    screen->heartBar = &bar;
    auto& saves = game::SaveGameManager::instance();
    bar.StartCooldown(runner, 30.0f);
    ASSERT_TRUE(bar.heartFillCooldown);
    screen->ShowPauseMenu();
    world.StepSeconds(5.0f);  // time is stopped under the menu
    pause->LevelSelect();
    EXPECT_NEAR(saves.heartFillTimeProgress, 30.0f, 0.05f);
    EXPECT_FALSE(bar.heartFillCooldown);
    saves.heartFillTimeProgress = 0;
    pause->TitleScreen();  // with no cooldown running, none is carried
    EXPECT_FLOAT_EQ(saves.heartFillTimeProgress, game::UIHeartBar::kNoCooldown);
}

TEST(PauseMenuControls, TheExpansionShowsItsOwnControls) {
    for (const bool expansion : {false, true}) {
        SCOPED_TRACE(expansion ? "expansion" : "main game");
        screen_test::ScreenRig rig;
        rig.expansion.running = expansion;
        auto& menu = rig.world.CreateObject("PauseMenu");
        menu.SetActive(false);
        auto& normal = rig.Child(menu, "Normal");
        auto& dlc = rig.Child(menu, "Expansion");
        dlc.SetActive(false);
        auto& pause = menu.Add<game::UIPauseMenu>();
        pause.normalUI = &normal;
        pause.dlcUI = &dlc;
        const engine::Ref<engine::SceneObject> normalLeft(&normal), dlcLeft(&dlc);
        menu.SetActive(true);
        rig.world.StepFrame();
        EXPECT_EQ(static_cast<bool>(normalLeft), !expansion);
        ASSERT_EQ(static_cast<bool>(dlcLeft), expansion);
        if (expansion) {
            EXPECT_TRUE(dlc.activeSelf());
        }
    }
}

TEST(DeleteDataButton, AsksFirstAndDeletesOnlyOnYes) {
    engine::TestWorld world;
    engine::FakePlatform fakes{world};
    content::RegisterEnglish(world);
    auto& button = world.CreateObject("Delete").Add<game::UIDeleteDataButton>();
    engine::PlayerPrefs::SetString("saveData", "{}");
    button.Delete();
    ASSERT_EQ(fakes.hostActivity.dialogs.size(), 1u);
    EXPECT_NE(fakes.hostActivity.dialogs[0].message.find("progress"), std::string::npos);
    EXPECT_NE(fakes.hostActivity.dialogs[0].message.find("drawings"), std::string::npos);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("saveData"));  // nothing deleted before the answer
    fakes.hostActivity.PressNegative();
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("saveData"));
    button.Delete();
    fakes.hostActivity.PressPositive();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("saveData"));
}

}  // namespace
