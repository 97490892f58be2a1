// The death menu: the cause of death, the dying figure, time stopped under it, and its three exits
// with the heart refill's cooldown carried over.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/content_files.hpp"
#include "content/scenes/level_kit.hpp"
#include "content/texts/english.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/menus/ui_death_menu.hpp"
#include "game/screens/ui_heart_bar.hpp"
#include "game/world/checkpoints/respawn_manager.hpp"
#include "tests/support/fake_providers.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::DamageSource;
using game::UIDeathMenu;

// A bare component to hand to StartCooldown.
struct Runner : engine::Component {};

// Builds a game screen with a heart bar and a death menu from the content's own templates. The
// save manager and the scene loader's level name are static, so they are reset here to keep one
// test's saves and loads out of the next.
class DeathMenu : public ::testing::Test {
protected:
    engine::TestWorld world;
    game::GameScreen* screen = nullptr;
    UIDeathMenu* menu = nullptr;
    game::UIHeartBar* bar = nullptr;

    DeathMenu() {
        game::SaveGameManager::ResetForTests();
        content::RegisterEnglish(world);
        content::RegisterComponents(world.components());
        world.resources().SetContentFolder(content::ContentFolder());
        // Scene changes need a loading screen to go to; an empty one is enough, since the tests
        // look only at which level was requested.
        world.scenes().Register(game::SceneLoader::kLoadingScreen, -1, [](engine::Scene&) {});
        game::SceneLoader::levelName.clear();
    }
    ~DeathMenu() override { game::SaveGameManager::ResetForTests(); }

    // The bar and the menu are placed under the root before GameScreen is added to it. The frame
    // step at the end gives the menu time to register with the screen and hide itself, which the
    // tests rely on. It can be called again once a scene load has removed the previous screen.
    void Build() {
        auto& root = world.CreateObject("GameScreen");
        bar = world.Instantiate("Interface/HeartBarScreen", &root.transform())
                  ->GetInChildren<game::UIHeartBar>(true);
        menu = world.Instantiate("Interface/DeathMenuScreen", &root.transform())
                   ->GetInChildren<UIDeathMenu>(true);
        screen = &root.AddWith<game::GameScreen>([&](game::GameScreen& s) { s.heartBar = bar; });
        world.StepFrame();
    }
    game::UIDrawing& Preview() { return *menu->GetComponentInChildren<game::UIDrawing>(true); }
};

TEST_F(DeathMenu, NamesTheCauseInUpperCase) {
    struct Case {
        DamageSource source;
        const char* key;
    };
    // Sources without a message of their own, such as GiantSnake, fall back to the generic key.
    const Case cases[] = {
        {DamageSource::Generic, "DeathGeneric"},
        {DamageSource::GiantSnake, "DeathGeneric"},
        {DamageSource::Fire, "DeathFire"},
        {DamageSource::Ink, "DeathInk"},
        {DamageSource::InkDestroy, "DeathInkDestroy"},
        {DamageSource::FlameRock, "DeathFlameRock"},
    };
    for (const Case& c : cases) EXPECT_EQ(UIDeathMenu::DeathKey(c.source), c.key);

    Build();
    EXPECT_EQ(screen->deathMenu.get(), menu);  // it registered and hid itself
    EXPECT_FALSE(menu->sceneObject().activeSelf());
    screen->ShowDeathMenu(DamageSource::GiantSnake);
    EXPECT_EQ(menu->deathMessage->text, "YOU WERE BEATEN!");
    // Returns to play between the two deaths, so the second message comes from a new showing of
    // the menu.
    screen->ShowGameUI();
    screen->ShowDeathMenu(DamageSource::Fire);
    EXPECT_EQ(menu->deathMessage->text, "YOU WERE BURNT!");
}

TEST_F(DeathMenu, ShowsOverTheStoppedLevelWithTheSelectedFigureDying) {
    Build();
    screen->ShowDeathMenu(DamageSource::Generic);  // no figure saved: the preview stays empty
    EXPECT_TRUE(menu->visible);
    EXPECT_TRUE(Preview().lines.empty());
    EXPECT_FLOAT_EQ(world.time().timeScale, 0.0f);
    EXPECT_TRUE(menu->sceneObject().activeSelf());
    EXPECT_FALSE(screen->gameUIVisible);

    screen->ShowGameUI();  // slides out; visible until it is out
    EXPECT_TRUE(menu->visible);
    // Half a second is longer than the slide, after which the menu must clear its flag and switch
    // its object off.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(menu->visible);
    EXPECT_FALSE(menu->sceneObject().activeSelf());

    // With a figure saved and selected, the next showing has strokes to draw.
    game::SaveGameManager::instance().SaveDrawingToFirstAvailable(content::FigureRecord(), true);
    screen->ShowDeathMenu(DamageSource::Ink);
    // Asserted first, because the loop below would pass without checking anything if there were no
    // strokes.
    ASSERT_FALSE(Preview().lines.empty());
    for (const auto& line : Preview().lines) EXPECT_TRUE(line->loopDeath && line->dying);
}

TEST_F(DeathMenu, ContinueWithCheckpointsReturnsToPlayBeforeTheRespawnRuns) {
    world.CreateObject("RespawnManager").Add<game::RespawnManager>();
    // Both start at values that fail the checks below, so the test cannot pass if the callback
    // never runs.
    float scaleAtRespawn = -1;
    bool displayAtRespawn = false;
    Build();
    // Without an active checkpoint the manager reloads the level, keeping the heart bar's refill; this
    // stand-in, offered after the bar, answers in its place and notes the moment.
    struct Hearts : engine::Offered<game::HeartRefillCarrier> {
        using Offered::Offered;
        std::function<void()> carried;
        void CarryCooldownOver() override { carried(); }
    } hearts{world};
    // Set before Continue() because calling an empty std::function throws. It records the time
    // scale and the display at the moment of the respawn, since looking afterwards would not show
    // which came first.
    hearts.carried = [&] {
        scaleAtRespawn = world.time().timeScale;
        displayAtRespawn = screen->gameUIVisible;
    };
    // Read before Continue(), which may already replace the active scene.
    const std::string level = world.scenes().GetActiveScene()->name();
    screen->ShowDeathMenu(DamageSource::Generic);
    menu->Continue();
    // Time must run again and the game display be back before the respawn starts; a respawn under
    // the menu would record a scale of 0 and a hidden display.
    EXPECT_FLOAT_EQ(scaleAtRespawn, 1.0f);
    EXPECT_TRUE(displayAtRespawn);
    EXPECT_EQ(game::SceneLoader::levelName, level);
}

TEST_F(DeathMenu, EveryOtherWayOutCarriesTheRefillCooldownOverAndLoadsItsScene) {
    struct Case {
        const char* name;
        const char* exit;  // the button's entry point
        bool cooldown;
        const char* scene;  // empty: the level again
        float stored;
    };
    const Case cases[] = {
        {"title screen during a cooldown", "TitleScreen", true, "TitleScreen", 70.0f},
        {"title screen without one", "TitleScreen", false, "TitleScreen", game::UIHeartBar::kNoCooldown},
        {"level select", "LevelSelect", true, "LevelSelect", 70.0f},
        {"continue without checkpoints", "Continue", true, "", 70.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each exit loads a scene in place of this one (and its screen goes at once), so each starts
        // on a fresh screen.
        Build();
        auto& runner = world.CreateObject("KeptObject").Add<Runner>();
        const std::string level = world.scenes().GetActiveScene()->name();
        // The runner sits on an object of its own, outside the GameScreen root.
        if (c.cooldown) bar->StartCooldown(runner, 70.0f);
        screen->ShowDeathMenu(DamageSource::Generic);
        // The cooldown therefore still stands at 70 when the exit stores it; had it kept running,
        // about 69 would be stored.
        world.StepSeconds(1.0f);  // time stands still under the menu
        // Exits are called by name, as the buttons do, so renaming a method without its button's
        // entry is caught here.
        EXPECT_TRUE(menu->Call(c.exit));
        // The save manager lasts through all the cases, so the second one must overwrite the 70
        // left by the first with kNoCooldown, and the third must write 70 again.
        EXPECT_FLOAT_EQ(game::SaveGameManager::instance().heartFillTimeProgress, c.stored);
        EXPECT_EQ(game::SceneLoader::levelName, *c.scene ? std::string(c.scene) : level);
        // The menu stopped time, so each exit has to start it again or the next scene would open
        // frozen.
        EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
        // Gives the requested load a frame to take this screen away before the next case builds
        // its own.
        world.StepFrame();
    }
}

}  // namespace
