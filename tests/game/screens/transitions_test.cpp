// The screen transitions: the bars' races between a show and a hide and what they do to the display,
// the black fade's real-time fades and game-time waits, and the white flash on real time.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/screens/letterbox.hpp"
#include "game/screens/presentation/transition_black.hpp"
#include "game/screens/presentation/ui_white_flash.hpp"
#include "tests/game/screens/screen_fixture.hpp"

namespace {

using game::Letterbox;

// Bars on an animator that counts every time "Visible" is set true.
struct BarsRig : screen_test::ScreenRig {
    engine::Animator* animator = nullptr;
    Letterbox* bars = nullptr;

    explicit BarsRig(bool startHidden = false) {
        Build();
        auto controller = std::make_shared<engine::AnimatorController>();
        // The tests read these two parameters and never the picture, so a single state without a
        // clip is enough.
        controller->AddBool("Visible").AddBool("Overlay");
        controller->AddLayer("Bars").AddState("Default", nullptr);
        auto& o = world.CreateObject("Letterbox");
        animator = &o.Add<engine::Animator>(controller);
        // Set while the component is being added, because the set-up in the next frame depends on
        // it.
        bars = &o.AddWith<Letterbox>([&](Letterbox& l) { l.startHidden = startHidden; });
        world.StepFrame();  // set up, with the screen there
    }
    // Steps in small frames, noting whether the bars were ever asked in.
    bool Run(float seconds) {
        // Looks after every frame, so bars that were asked in and out again within the run still
        // count. A check at the end alone would miss them.
        bool in = false;
        for (float t = 0; t < seconds; t += 0.01f) {
            world.StepFrame(0.01f);
            in = in || animator->GetBool("Visible");
        }
        return in;
    }
};

TEST(LetterboxRaces, EachStepFollowsTheLatestCall) {
    struct Case {
        const char* name;
        bool showFirst;   // Show(true) before the hide
        float hideAfter;  // seconds between them
        bool handleUI;    // the hide's argument
        float timeScale;  // while the hide runs
        bool barsEverIn;
        bool displayBack;  // ShowGameUI ran
    };
    // Show waits 0.15 s before it asks the bars in. A hide after 0.05 s must therefore cancel that
    // wait, while one after 0.3 s finds the bars already in.
    const Case cases[] = {
        {"show then hide within 0.15 s: never in, display back", true, 0.05f, true, 1, false, true},
        {"show, in, then hide with the display", true, 0.3f, true, 1, true, true},
        {"hide without the display leaves it down", true, 0.3f, false, 1, true, false},
        {"hide with time stopped: bars go, display stays down", true, 0.3f, true, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so no wait or flag from the last race runs on into the next.
        BarsRig rig;
        rig.bars->Show(true);
        EXPECT_TRUE(rig.bars->showing);
        EXPECT_FALSE(rig.screen->gameUIVisible);  // the display leaves at once
        bool in = rig.Run(c.hideAfter);
        // The scale is changed before the hide, so the whole of the hide's wait runs under it.
        rig.world.time().timeScale = c.timeScale;
        rig.bars->Hide(c.handleUI);
        // The wish changes with the call itself, while the animator follows later. Calls that are
        // still waiting are measured against the wish.
        EXPECT_FALSE(rig.bars->showing);
        in = rig.Run(0.5f) || in;
        if (c.timeScale == 0) {
            in = in || rig.animator->GetBool("Visible");
            // Half a second of real time has passed with no game time in it, so the hide is still
            // waiting and Visible stays true.
            EXPECT_TRUE(rig.animator->GetBool("Visible"));  // its wait is in game time
            rig.world.time().timeScale = 0;
        }
        EXPECT_EQ(in, c.barsEverIn);
        if (c.timeScale != 0) {
            EXPECT_FALSE(rig.animator->GetBool("Visible"));
        }
        // The display comes back only where the hide was told to handle it and game time was
        // running.
        EXPECT_EQ(rig.screen->gameUIVisible, c.displayBack);
    }
}

TEST(LetterboxRaces, ShowTwiceAndTheToggleTrigger) {
    BarsRig rig;
    rig.bars->Show(false);
    rig.bars->Show(false);  // nothing more
    EXPECT_TRUE(rig.Run(0.3f));
    // The trigger works as a one-time request: it is taken, set back to false, and turns the bars
    // the other way, here from shown to hidden.
    rig.bars->toggleTrigger = true;
    rig.Run(0.5f);
    EXPECT_FALSE(rig.bars->toggleTrigger);
    EXPECT_FALSE(rig.bars->showing);
    EXPECT_FALSE(rig.animator->GetBool("Visible"));
    // The overlay darkens only while the bars are wanted.
    rig.bars->FadeToBlack();
    EXPECT_FALSE(rig.animator->GetBool("Overlay"));
    // No frame is stepped before the fade, so it is the wish to show, not the arrival of the bars,
    // that lets the overlay darken.
    rig.bars->Show(false);
    rig.bars->FadeToBlack();
    EXPECT_TRUE(rig.animator->GetBool("Overlay"));
}

TEST(LetterboxRaces, TheFirstHideOfALevelThatStartsInACinematicRevealsTheDisplay) {
    for (const bool startHidden : {false, true}) {
        SCOPED_TRACE(startHidden ? "starts without bars" : "starts in a cinematic");
        BarsRig rig(startHidden);
        EXPECT_TRUE(rig.bars->setUp());
        // Switched off by hand, so that finding it on at the end proves that something revealed
        // it.
        rig.sketchbookButton->SetActive(false);
        rig.bars->Show(false);
        rig.Run(0.3f);
        rig.world.time().timeScale = 0;  // so only the reveal can switch the button on
        rig.bars->Hide(true);
        rig.world.StepSeconds(0.5f);
        rig.world.time().timeScale = 1;
        rig.Run(0.2f);
        // With bars from the start, the first hide brings the button on. With startHidden it stays
        // off, even after time has run again for 0.2 s.
        EXPECT_EQ(rig.sketchbookButton->activeSelf(), !startHidden);
    }
}

// The fades are run by Caller, a separate object, because the TransitionBlack object is off at
// first and switches itself off at the end of a fade from black.
struct BlackRig {
    engine::TestWorld world;
    engine::UISprite* image = nullptr;
    game::TransitionBlack* black = nullptr;
    struct Caller : engine::Component {};
    Caller* caller = nullptr;
    BlackRig() {
        auto& o = world.CreateObject("TransitionBlack");
        image = &o.Add<engine::UISprite>();
        black = &o.Add<game::TransitionBlack>();
        // Switched off after its components are added, so the test can check that instance is set
        // and that a fade turns the object on.
        o.SetActive(false);
        caller = &world.CreateObject("Caller").Add<Caller>();
    }
    float alpha() const { return image->color().a; }
};

TEST(TransitionBlack, FadesOnRealTimeAndWaitsOnGameTime) {
    BlackRig rig;
    EXPECT_EQ(game::TransitionBlack::instance.get(), rig.black);
    // The routine's first part runs within this call, so the object is on and clear before any
    // frame is stepped.
    engine::RoutineHandle to = rig.caller->StartRoutine(rig.black->FadeToBlack());
    EXPECT_TRUE(rig.black->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(rig.alpha(), 0.0f);
    // Half black after 0.125 s means a fade of 0.25 s. The next 0.15 s bring the clock to 0.275 s,
    // just past the end.
    rig.world.StepSeconds(0.125f, 0.005f);
    EXPECT_NEAR(rig.alpha(), 0.5f, 0.05f);
    EXPECT_TRUE(rig.caller->IsRunning(to));
    rig.world.StepSeconds(0.15f, 0.005f);
    EXPECT_FLOAT_EQ(rig.alpha(), 1.0f);
    EXPECT_FALSE(rig.caller->IsRunning(to));

    rig.world.time().timeScale = 0;
    engine::RoutineHandle from = rig.caller->StartRoutine(rig.black->FadeFromBlack());
    rig.world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(rig.alpha(), 0.0f);                  // the fade runs under stopped time
    EXPECT_TRUE(rig.black->sceneObject().activeSelf());  // its switch-off waits for time to run
    rig.world.time().timeScale = 1;
    rig.world.StepSeconds(0.3f);
    EXPECT_FALSE(rig.black->sceneObject().activeSelf());
    EXPECT_FALSE(rig.caller->IsRunning(from));
}

// No frame is stepped between a call and its check, so a length of 0 or below must set the alpha
// directly and not divide by it.
TEST(TransitionBlack, AFadeOfNoTimeIsAtOnce) {
    BlackRig rig;
    rig.black->sceneObject().SetActive(true);
    for (const float seconds : {0.0f, -1.0f}) {
        rig.black->CrossFadeAlpha(1, seconds);
        EXPECT_FLOAT_EQ(rig.alpha(), 1.0f);
        rig.black->CrossFadeAlpha(0, seconds);
        EXPECT_FLOAT_EQ(rig.alpha(), 0.0f);
    }
}

// With three stages of 0.5 s each, a flash fades in until 0.5 s, holds white until 1.0 s and is
// gone by about 1.5 s. The steps in the tests are chosen to land inside these stages.
struct FlashRig {
    engine::TestWorld world;
    game::Messenger* bus = nullptr;
    engine::UISprite* sprite = nullptr;
    game::UIWhiteFlash* flash = nullptr;
    FlashRig() {
        bus = &world.CreateObject("Messenger").Add<game::Messenger>();
        auto& o = world.CreateObject("WhiteFlash");
        sprite = &o.Add<engine::UISprite>();
        flash = &o.AddWith<game::UIWhiteFlash>([](game::UIWhiteFlash& f) {
            f.fadeInTime = 0.5f;
            f.whiteTime = 0.5f;
            f.fadeOutTime = 0.5f;
        });
        // After this frame the flash object is off, yet it must still hear the message that
        // switches it on.
        world.StepFrame();
    }
    float alpha() const { return sprite->color().a; }
};

TEST(WhiteFlash, RunsTheSameUnderStoppedTimeAndEndsOff) {
    for (const float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale == 0 ? "time stopped" : "time running");
        FlashRig rig;
        EXPECT_FALSE(rig.flash->sceneObject().activeSelf());  // off until used
        rig.world.time().timeScale = scale;
        rig.bus->Publish("Flash", game::Message(rig.bus, "anything"));
        EXPECT_TRUE(rig.flash->sceneObject().activeSelf());
        // The checks fall at 0.25 s, halfway in, at 0.75 s, in the white, at 1.25 s, halfway out,
        // and at 1.55 s, when it is over.
        rig.world.StepSeconds(0.25f, 0.01f);
        EXPECT_NEAR(rig.alpha(), 0.5f, 0.03f);
        rig.world.StepSeconds(0.5f, 0.01f);
        EXPECT_FLOAT_EQ(rig.alpha(), 1.0f);
        rig.world.StepSeconds(0.5f, 0.01f);
        EXPECT_NEAR(rig.alpha(), 0.5f, 0.06f);  // each step of the flash starts on the next frame
        rig.world.StepSeconds(0.3f, 0.01f);
        EXPECT_FLOAT_EQ(rig.alpha(), 0.0f);
        EXPECT_FALSE(rig.flash->sceneObject().activeSelf());
        EXPECT_FALSE(rig.flash->flashing());
    }
}

TEST(WhiteFlash, AFlashDuringAFlashStartsAfreshAndNoTimeIsAtOnce) {
    FlashRig rig;
    rig.flash->Flash();
    rig.world.StepSeconds(0.8f, 0.01f);  // holding white
    rig.flash->Flash();
    rig.world.StepFrame(0.01f);
    EXPECT_LT(rig.alpha(), 0.1f);  // fading in again
    // About 1.31 s into the second flash its fade-out is still running. The first flash would have
    // ended 0.7 s after the restart, so an end left over from it would have shown by now.
    rig.world.StepSeconds(1.3f, 0.01f);
    EXPECT_GT(rig.alpha(), 0.0f);  // the first flash's end does not cut the second short
    rig.world.StepSeconds(0.4f, 0.01f);
    EXPECT_FALSE(rig.flash->sceneObject().activeSelf());

    // With no stage taking time, one frame must be enough to finish the flash, and the negative
    // length must act like zero.
    rig.flash->fadeInTime = 0;
    rig.flash->whiteTime = 0;
    rig.flash->fadeOutTime = -1;
    rig.flash->Flash();
    rig.world.StepFrame();
    EXPECT_FLOAT_EQ(rig.alpha(), 0.0f);
    EXPECT_FALSE(rig.flash->flashing());
    EXPECT_FALSE(rig.flash->sceneObject().activeSelf());
}

}  // namespace
