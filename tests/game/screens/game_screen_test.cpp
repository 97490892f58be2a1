/*
 * Checks how the game screen steers the time scale and decides what is up: slow motion while
 * drawing, the pause menu, the back key and its quit question, the buttons of the first frame, and
 * the skip button of a cutscene. Single scenarios use the fixture, while tables of cases make a
 * new ScreenRig for each row so that no screen state carries over. What the first frame reads is
 * set before Build, which runs that frame; camera flags are set after it. Steps are given in real
 * seconds, so a routine that counts game time takes longer while time is slowed and stands still
 * at scale 0.
 */
#include "game/screens/game_screen.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "engine/ui/ui_sprite.hpp"
#include "game/drawing/canvas/ui_name_drop_down.hpp"
#include "game/drawing/canvas/ui_pencil_bar.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/screens/letterbox.hpp"
#include "game/screens/menus/ui_death_menu.hpp"
#include "tests/game/screens/screen_fixture.hpp"

namespace {

using game::DrawingType;
using screen_test::ScreenRig;

using GameScreenTest = screen_test::ScreenFixture;

TEST_F(GameScreenTest, DrawingInTheWorldEasesTimeTowardTheSlowScaleAndStaysThere) {
    Build();
    screen->ShowDrawUI(DrawingType::Leaf);
    EXPECT_TRUE(screen->slowed());
    world.StepFrame(0.1f);
    EXPECT_NEAR(scale(), 1.0f - 0.1f, 1e-4f);  // drops by the scaled frame time
    // Each 0.05 s frame takes off 0.05 times the current scale, which multiplies it by 0.95. From
    // 0.9, twenty frames give about 0.32, the first value not above 0.33, so the eighty frames
    // here are ample.
    world.StepSeconds(4.0f, 0.05f);
    EXPECT_LE(scale(), 0.33f);
    EXPECT_GT(scale(), 0.33f - 0.05f);  // at most one scaled step under
    const float settled = scale();
    world.StepSeconds(1.0f, 0.05f);
    // Exact equality, because the easing has to stop once it is under the limit. A creeping scale
    // would in the end bring the game to a standstill.
    EXPECT_FLOAT_EQ(scale(), settled);

    // Time jumps back to 1 without easing, and both slow-motion flags clear in the same call, so
    // no later frame can pull the scale down again.
    screen->ShowGameUI();  // the drawing is done
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FALSE(screen->slowed());
    EXPECT_FALSE(screen->needSlow());
}

// ShowDrawUI starts a routine of half a second that may meet a time scale already restored by
// something else. Once time is back at 1 inside that window, the slow motion must be given up,
// whether or not the camera prevents drawing. Without such a reset it goes on, even with drawing
// prevented.
TEST(GameScreenSlowTime, RacesWithTheEndOfTheDrawing) {
    struct Case {
        const char* name;
        float endAfter;       // seconds until time is set back to 1 (negative: never)
        bool preventDrawing;  // the camera keeps the player from drawing
        bool slowedAtEnd;
    };
    const Case cases[] = {
        {"drawing ends within the half second", 0.2f, false, false},
        {"a cinematic restores time while the camera prevents drawing", 0.2f, true, false},
        {"the camera prevents drawing but time is not restored", -1.0f, true, true},
        {"drawing goes on past the half second", -1.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenRig rig;
        rig.Build();
        rig.Camera().preventDrawing = c.preventDrawing;
        rig.screen->ShowDrawUI(DrawingType::Leaf);
        if (c.endAfter >= 0) {
            rig.world.StepSeconds(c.endAfter, 0.02f);
            // Sets the scale directly instead of calling ShowGameUI, which would clear the slow
            // state itself. The screen has to notice the restored time on its own.
            rig.screen->SetTimeScale(1);
        }
        // The scale falls by the game time that passes, so half a second of game time is over when
        // the scale reaches about 0.5, after some 0.7 real seconds. Two seconds leave room for the
        // routine and the rest of the easing.
        rig.world.StepSeconds(2.0f, 0.02f);  // the routine has run out, in game time
        EXPECT_EQ(rig.screen->slowed(), c.slowedAtEnd);
        if (c.slowedAtEnd) {
            EXPECT_LE(rig.scale(), 0.34f);
        } else {
            EXPECT_FLOAT_EQ(rig.scale(), 1.0f);
        }
    }
}

TEST_F(GameScreenTest, PauseMenuFreezesTheEasingAndItsReturnRunsTimeAtOne) {
    Build();
    screen->ShowDrawUI(DrawingType::Wire);
    // Leaves the easing unfinished, with the scale at roughly 0.74, so that the pause interrupts
    // it half-way.
    world.StepSeconds(0.3f);
    PressBack();  // opens the pause menu
    ASSERT_TRUE(pause->visible);
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    EXPECT_TRUE(dimmer->activeSelf());
    // The easing must not write to the scale while the menu is up, or the game would creep forward
    // behind it.
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    PressBack();  // back to play
    EXPECT_FALSE(pause->visible);
    EXPECT_FALSE(pause->sceneObject().activeSelf());
    // Play resumes at full speed, not at the partly eased value from before the pause.
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_TRUE(screen->gameUIVisible);
    EXPECT_FALSE(dimmer->activeSelf());
}

// The back key looks at the open pause menu first, since that menu stops time itself and must
// still close. After that, stopped time or a cutscene blocks the key. The quit question is left
// for an intro that has no pause menu.
TEST(GameScreenBackKey, ClosesThePauseMenuOpensItOrAsksToQuitInTheIntroAndOtherwiseDoesNothing) {
    struct Case {
        const char* name;
        bool pauseMenu, pauseVisible, timeStopped, cutscene, intro;
        bool pauseVisibleAfter, dialog;
    };
    const Case cases[] = {
        {"pause menu up: back to play", true, true, false, false, false, false, false},
        {"playing: the pause menu opens", true, false, false, false, false, true, false},
        {"time stopped by another menu: nothing", true, false, true, false, false, false, false},
        {"a cutscene runs: nothing", true, false, false, true, false, false, false},
        {"no pause menu in the intro: the quit question", false, false, false, false, true, false, true},
        {"no pause menu outside the intro: nothing", false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenRig rig;
        // The drawing manager marks the intro and is created before Build, so the screen starts
        // with it in place.
        if (c.intro)
            rig.world.CreateObject("DrawingManager").AddWith<game::DrawingManager>([](auto& m) {
                m.intro = true;
            });
        rig.Build(c.pauseMenu);
        rig.Camera().inCutscene = c.cutscene;
        if (c.pauseVisible) rig.screen->ShowPauseMenu();
        if (c.timeStopped) rig.screen->SetTimeScale(0);
        rig.PressBack();
        // A rig built without a pause menu has a null pointer here, and the dialog count below is
        // what tells those rows apart.
        if (rig.pause) {
            EXPECT_EQ(rig.pause->visible, c.pauseVisibleAfter);
        }
        EXPECT_EQ(rig.fakes.hostActivity.dialogs.size(), c.dialog ? 1u : 0u);
        // Time stands at 0 if the menu is open afterwards or if the case stopped it. In the first
        // row the menu was open and closes, so the scale must be back at 1.
        EXPECT_FLOAT_EQ(rig.scale(), c.pauseVisibleAfter || c.timeStopped ? 0.0f : 1.0f);
    }
}

// Both answers get the same frame, so the difference in the quit count comes from the answer
// alone. The count must still be 0 straight after the press, because the quit belongs to the
// screen's own frame.
TEST(GameScreenBackKey, QuitQuestionQuitsOnTheNextFrameOnlyOnYes) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        ScreenRig rig;
        rig.world.CreateObject("DrawingManager").AddWith<game::DrawingManager>([](auto& m) {
            m.intro = true;
        });
        rig.Build(false);
        rig.PressBack();
        auto& host = rig.fakes.hostActivity;
        ASSERT_TRUE(host.dialogOpen());
        ASSERT_TRUE(yes ? host.PressPositive() : host.PressNegative());
        EXPECT_EQ(host.quitCount, 0);
        rig.world.StepFrame();
        EXPECT_EQ(host.quitCount, yes ? 1 : 0);
        EXPECT_EQ(rig.screen->quitting(), yes);
    }
}

// The phone answers on its own interface thread: the answer only sets the flag, read at the next frame.
TEST(GameScreenBackKey, AnAnswerFromAnotherThreadQuitsAtTheNextFrame) {
    ScreenRig rig;
    rig.world.CreateObject("DrawingManager").AddWith<game::DrawingManager>([](auto& m) { m.intro = true; });
    rig.Build(false);
    rig.PressBack();
    auto& host = rig.fakes.hostActivity;
    ASSERT_TRUE(host.dialogOpen());
    std::thread interfaceThread([&] { host.PressPositive(); });
    // Joining first means the press is finished when the count is read. A count of 0 then proves
    // that the answer itself does not quit, and not merely that the thread was slow.
    interfaceThread.join();
    EXPECT_EQ(host.quitCount, 0);
    rig.world.StepFrame();
    EXPECT_EQ(host.quitCount, 1);
}

// The button follows the save and the expansion flag at the first frame and at a later ShowGameUI.
// EnableUI goes over that decision and switches the button on.
TEST(GameScreenSketchbookButton, IsOffFromTheFirstFrameUnlessCollectedOrInTheExpansionUntilTheFirstReveal) {
    struct Case {
        const char* name;
        bool collected, expansion;
        bool onAfterFirstFrame, onAfterShowGameUI;
    };
    const Case cases[] = {
        {"not collected: off, and ShowGameUI leaves it off", false, false, false, false},
        {"collected: stays on", true, false, true, true},
        {"in the expansion: stays on", false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenRig rig;
        auto& saves = game::SaveGameManager::instance();
        saves.saveData.sketchbookCollected = c.collected;
        rig.expansion.running = c.expansion;
        // The first frame runs inside Build, so the save and the expansion flag have to be in
        // place by now.
        rig.Build();
        EXPECT_EQ(rig.sketchbookButton->activeSelf(), c.onAfterFirstFrame);
        // Hiding first makes the following ShowGameUI a real reveal, which could wrongly bring
        // back a button that should stay off.
        rig.screen->HideGameUI();
        rig.screen->ShowGameUI();
        EXPECT_EQ(rig.sketchbookButton->activeSelf(), c.onAfterShowGameUI);
        rig.screen->EnableUI();  // the first reveal shows it regardless
        EXPECT_TRUE(rig.sketchbookButton->activeSelf());
    }
}

// The first frame refreshes the display's buttons unless cinematic bars will reveal it later: with
// no bars, or with bars that start hidden. A pencil not collected is what a refresh switches off.
TEST(GameScreenFirstFrame, RefreshesTheButtonsUnlessCinematicBarsRevealTheDisplay) {
    struct Case {
        const char* name;
        bool bars, barsStartHidden;
        bool refreshed;
    };
    const Case cases[] = {
        {"no cinematic bars", false, false, true},
        {"bars that start shown", true, false, false},
        {"bars that start hidden", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenRig rig;
        if (c.bars)
            rig.world.CreateObject("Bars").AddWith<game::Letterbox>(
                [&](game::Letterbox& l) { l.startHidden = c.barsStartHidden; });
        // Filled in by the callback that Build runs on the screen's root, so the pencil bar is
        // part of the display before the first frame.
        engine::SceneObject* leaf = nullptr;
        rig.Build(true, [&](engine::SceneObject& root) {
            auto& bar = rig.Child(root, "PencilBar");
            leaf = &rig.Child(bar, "LeafPencil");
            bar.AddWith<game::UIPencilBar>([&](game::UIPencilBar& b) { b.leafPencil = leaf; });
        });
        // The pencil starts on and is not collected, so finding it off means the refresh ran.
        // Still on means it was left for the bars to do.
        EXPECT_EQ(leaf->activeSelf(), !c.refreshed);
    }
}

// StartHidden leaves nothing of the naming drop-down on the screen, its dimmer included.
TEST(GameScreenStartHidden, HidesTheNamingDropDownWithItsBackground) {
    ScreenRig rig;
    auto& naming = rig.world.CreateObject("NameDropDown");
    // The dimmer is a separate object, not a child of the drop-down. Switching off the drop-down
    // alone would leave the screen dark.
    auto& dimmer = rig.world.CreateObject("NameBackground").Add<engine::UISprite>();
    naming.AddWith<game::UINameDropDown>([&](game::UINameDropDown& d) { d.background = &dimmer; });
    rig.Build();
    naming.SetActive(true);  // as the canvas's Done leaves it, dimmer and all
    dimmer.sceneObject().SetActive(true);
    rig.screen->StartHidden();
    EXPECT_FALSE(naming.activeSelf());
    EXPECT_FALSE(dimmer.sceneObject().activeSelf());
}

// When the application goes to the background, the pause menu should open over running play, but
// not over a cutscene or the death menu.
TEST(GameScreenBackground, PausesOnlyWhenPlaying) {
    struct Case {
        const char* name;
        bool cutscene, deathMenuUp, opens;
    };
    const Case cases[] = {
        {"playing", false, false, true},
        {"during a cutscene", true, false, false},
        {"with the death menu up", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenRig rig;
        rig.Build();
        rig.Camera().inCutscene = c.cutscene;
        // The death menu exists in all three cases, so its mere presence must not block the pause.
        // What counts is whether it has been shown.
        auto& death = rig.world.CreateObject("DeathMenu").Add<game::UIDeathMenu>();
        if (c.deathMenuUp) death.Show(game::DamageSource::Generic);
        rig.screen->OnApplicationPause(true);
        EXPECT_EQ(rig.pause->visible, c.opens);
    }
}

TEST_F(GameScreenTest, SpinnerAndSkipButton) {
    Build();
    screen->ShowSpinner();
    EXPECT_TRUE(screen->spinner->activeSelf());
    screen->HideSpinner();
    EXPECT_FALSE(screen->spinner->activeSelf());
    // Without a spinner, ShowSpinner has to log an error and return instead of using the null
    // reference.
    screen->spinner = nullptr;
    screen->ShowSpinner();
    EXPECT_TRUE(world.log().Has(engine::LogLevel::Error, "WARNING: No Spinner in GameScreen"));

    auto& skip = world.CreateObject("Skip");
    skip.SetActive(false);
    screen->skipCutsceneButton = &skip;
    game::MainCamera& camera = Camera();
    camera.inCutscene = true;
    screen->ShowSkipCutscenButton(1.0f);  // half a second, then the delay, in game time
    // With a delay of 1 s the button is due at 0.5 + 1.0 = 1.5 s. Nothing slows time here, so 1.4
    // s falls just before that and the next 0.2 s, up to 1.6 s, just after.
    world.StepSeconds(1.4f);
    EXPECT_FALSE(skip.activeSelf());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(skip.activeSelf());
    screen->SkipCutscene();  // the camera runs the rest of the cutscene at once
    EXPECT_FALSE(skip.activeSelf());
    // The skipping lasts as long as the camera is in the cutscene. The test ends the cutscene by
    // clearing the flag, and the camera must then drop out of skipping by itself.
    world.StepSeconds(0.3f);
    EXPECT_TRUE(camera.skippingCutscene());
    camera.inCutscene = false;
    world.StepSeconds(1.0f);
    EXPECT_FALSE(camera.skippingCutscene());
}

}  // namespace
