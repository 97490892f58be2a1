/*
 * Plays cutscenes through a controller in a small scene and checks which steps ran, in what order
 * and when. A CutsceneScene supplies the controller, a camera, a figure and a probe that lists the
 * text of each step as it runs, so a test can compare that list with the texts it gave. A cutscene
 * is started by pointer, name, index, test trigger or bus message, and the world is then stepped
 * to carry it out. Steps flagged to wait hold the sequence until the camera, the figure or a
 * message releases them, and a reset drops such a hold.
 */
#include "game/cinematics/cutscene_controller.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/object/log.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/core/music/dynamic_music.hpp"
#include "game/core/music/music_controller.hpp"
#include "tests/game/cinematics/cutscene_fixture.hpp"

namespace game {
namespace {

using Strings = std::vector<std::string>;
using engine::LogLevel;

// One cutscene through all four waits: each step's pause counts from the moment the step before it
// finished, and stands still while a wait holds.
TEST(CutsceneController, AScriptedCutsceneRunsStepByStepThroughItsWaits) {
    CutsceneScene s;
    s.cam->SetPreset(1);
    CutsceneInstruction look = CameraStep("look", CameraCutsceneAction::Start, 0, true);
    // Even an instant transition makes the controller wait: the hold is still there after the step
    // that started it and ends in a later one.
    look.cameraInfo.transition = CameraTransitionType::Instant;
    CutsceneInstruction walk = FigureStep("walk", StickmanCutsceneAction::Walk, true, 0.5f);
    walk.stickmanInfo.walkInfo.walkPosition = {40, 0};
    s.AddCutscene("Scripted", {look, walk, Saying("gesture", 0, CutsceneInstructionType::None, true),
                               FigureStep("say", StickmanCutsceneAction::Speech, true), Saying("pause", 2),
                               CameraStep("back", CameraCutsceneAction::End)});
    ASSERT_TRUE(s.controller->StartCutscene("Scripted"));
    EXPECT_TRUE(s.controller->cutsceneIsActive);

    s.Step();
    EXPECT_EQ(s.probe->heard, Strings{"look"});
    EXPECT_TRUE(s.controller->waitingForCamera());
    ASSERT_TRUE(s.RunUntil([&] { return !s.controller->waitingForCamera(); }));
    EXPECT_FALSE(s.cam->executingCutsceneAction) << "released when the camera arrived";

    // The walk is due half a second after the camera arrived, and holds until the figure is done.
    s.StepSeconds(0.48f);
    EXPECT_EQ(s.probe->heard.size(), 1u);
    // 0.48 + 0.04 = 0.52 s since the camera's release, just past the walk's pause of 0.5. The time
    // spent waiting for the camera is not counted towards it.
    s.StepSeconds(0.04f);
    EXPECT_EQ(s.probe->heard.back(), "walk");
    EXPECT_TRUE(s.figure->executingCutsceneAction);
    EXPECT_TRUE(s.controller->waitingForStickman());
    EXPECT_EQ(s.controller->waitingStickman(), s.figure);
    const float runTime = s.controller->cutsceneTime;
    // The gesture after the walk has no pause, so it would be heard at once if the wait did not
    // hold it back for this whole second.
    s.StepSeconds(1);
    EXPECT_EQ(s.probe->heard.size(), 2u);
    EXPECT_EQ(s.controller->cutsceneTime, runTime) << "time stands still in a wait";
    s.figure->executingCutsceneAction = false;  // arrived
    // The test ends the walk by clearing the figure's flag itself. Within these two steps the
    // controller notices, lets go of the figure and carries out the gesture, which starts the next
    // wait.
    s.Step(2);
    EXPECT_FALSE(s.controller->waitingForStickman());
    EXPECT_EQ(s.controller->waitingStickman(), nullptr);

    // A step of no kind holds until the content reports its action finished.
    EXPECT_EQ(s.probe->heard.back(), "gesture");
    EXPECT_TRUE(s.controller->waitingForActionFinished());
    s.StepSeconds(1);
    // The wait is over as soon as Publish returns, with no step in between. The same key also
    // carries requests to start a cutscene by its name, so the text decides which of the two is
    // meant.
    s.Publish(MessengerConstants::KeyCutscene, MessengerConstants::MessageInstructionFinished);
    EXPECT_FALSE(s.controller->waitingForActionFinished());

    // Speech holds until any bubble reports "complete"; the pause after it counts from then.
    s.Step();
    EXPECT_EQ(s.probe->heard.back(), "say");
    EXPECT_TRUE(s.controller->waitingForSpeech());
    // These 3 s are longer than the 2 s pause of the following step. If time ran on during the
    // wait, that pause would already be over when the speech completes.
    s.StepSeconds(3);
    s.Publish(MessengerConstants::KeySpeech, "other");
    EXPECT_TRUE(s.controller->waitingForSpeech()) << "only \"complete\" releases it";
    s.Publish(MessengerConstants::KeySpeech, MessengerConstants::MessageComplete);
    EXPECT_FALSE(s.controller->waitingForSpeech());
    // 1.98 s is just short of the 2 s pause and 1.98 + 0.04 = 2.02 s is just past it, both counted
    // from the "complete" message.
    s.StepSeconds(1.98f);
    EXPECT_EQ(s.probe->heard.back(), "say");
    s.StepSeconds(0.04f);
    EXPECT_EQ(s.probe->heard.back(), "pause");

    // This step has no pause and no wait, so it runs at once and, being the last one, also ends
    // the cutscene within the same step.
    s.Step();
    EXPECT_EQ(s.probe->heard.back(), "back");
    EXPECT_FALSE(s.cam->inCutscene);
    EXPECT_FALSE(s.controller->cutsceneIsActive) << "reset after the last step";
    EXPECT_EQ(s.controller->currentCutscene(), nullptr);
    EXPECT_EQ(s.controller->instructionIndex, 0);
    EXPECT_EQ(s.controller->cutsceneTime, 0);
}

// A wait left by a cutscene that was reset from outside no longer holds the next one at its start.
TEST(CutsceneController, ResetReleasesEveryWait) {
    struct Case {
        const char* name;
        CutsceneInstruction waiting;
    };
    // Each entry sets up a different one of the controller's four waits, and each runs in a scene
    // of its own, so nothing carries over from one case to the next.
    const std::vector<Case> cases = {
        {"action finished", Saying("hold", 0, CutsceneInstructionType::None, true)},
        {"speech", FigureStep("hold", StickmanCutsceneAction::Speech, true)},
        {"figure", FigureStep("hold", StickmanCutsceneAction::Walk, true)},
        {"camera", CameraStep("hold", CameraCutsceneAction::Start, 0, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CutsceneScene s;
        // The second step has no pause, so it would show up in the list if the reset released the
        // wait but let the cutscene go on.
        s.AddCutscene("Held", {c.waiting, Saying("never")});
        s.AddCutscene("Next", {Saying("next")});
        s.controller->StartCutscene("Held");
        s.Step();
        s.controller->Reset();
        EXPECT_FALSE(s.controller->waitingForActionFinished());
        EXPECT_FALSE(s.controller->waitingForSpeech());
        EXPECT_FALSE(s.controller->waitingForStickman());
        EXPECT_FALSE(s.controller->waitingForCamera());
        // True means that it started right away. Had the reset left the old cutscene active, this
        // request would only have been queued and returned false.
        ASSERT_TRUE(s.controller->StartCutscene("Next"));
        s.Step();
        // One step is enough for "next", as it has neither a pause nor a wait, and the controller
        // is idle again afterwards.
        EXPECT_EQ(s.probe->heard, (Strings{"hold", "next"}));
        EXPECT_FALSE(s.controller->cutsceneIsActive);
    }
}

TEST(CutsceneController, RequestsWhilePlayingQueueOnceEachInOrder) {
    CutsceneScene s;
    Cutscene& a = s.AddCutscene("A", {Saying("a1", 0.1f), Saying("a2", 0.1f)});
    Cutscene& b = s.AddCutscene("B", {Saying("b1", 0.1f), Saying("b2", 0.1f)});
    s.AddCutscene("C", {Saying("c1", 0.1f)});
    ASSERT_TRUE(s.controller->StartCutscene(&a));
    // False does not have to mean an error: it is returned both for a request that is dropped, as
    // here, and for one that is queued, as below. True means that the cutscene has started now.
    EXPECT_FALSE(s.controller->StartCutscene(&a)) << "the playing one is not queued";
    EXPECT_FALSE(s.controller->StartCutscene(&b));
    // The name leads to the same cutscene as the pointer above, so B keeps its single place. With
    // C from the bus the queue holds two.
    EXPECT_FALSE(s.controller->StartCutscene("B"));
    s.Publish(MessengerConstants::KeyCutscene, "C");  // the bus asks by name
    EXPECT_EQ(s.controller->queuedCutscenes().size(), 2u);
    EXPECT_EQ(s.controller->queuedCutscenes()[0].get(), &b);

    // The five pauses of 0.1 add up to 0.5 s, so one second is enough to play the whole queue.
    s.StepSeconds(1);
    EXPECT_EQ(s.probe->heard, (Strings{"a1", "a2", "b1", "b2", "c1"}));
    EXPECT_TRUE(s.controller->queuedCutscenes().empty());
    EXPECT_FALSE(s.controller->cutsceneIsActive);
    // Each queued cutscene starts at the step that ended the one before it.
    EXPECT_NEAR(s.probe->when[2] - s.probe->when[1], 0.1f, 0.03f);
}

// A valid request during play joins the queue and leaves the current cutscene alone. A request
// that finds no cutscene instead stops the one that is playing.
TEST(CutsceneController, FailingStartsLogTheirErrorAndEndThePlayingCutscene) {
    struct Case {
        const char* error;
        // The call takes the controller as an argument because each case builds a new scene, which
        // does not exist yet when the table is made.
        std::function<bool(CutsceneController&)> start;
    };
    const std::vector<Case> cases = {
        {"You dummy! That's a null cutscene!",
         [](CutsceneController& c) { return c.StartCutscene(nullptr); }},
        {"You dummy! There isn't a cutscene named Missing!",
         [](CutsceneController& c) { return c.StartCutscene(std::string("Missing")); }},
        {"You dummy! There isn't a cutscene at index 2!",
         [](CutsceneController& c) { return c.StartCutscene(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        CutsceneScene s;
        s.AddCutscene("Long", {Saying("one", 5), Saying("two", 5)});
        // Long and Other fill the indices 0 and 1, so 2 is the first one past the end.
        s.AddCutscene("Other", {Saying("other")});
        ASSERT_TRUE(s.controller->StartCutscene("Long"));
        EXPECT_FALSE(c.start(*s.controller));
        EXPECT_TRUE(s.world.log().Has(LogLevel::Error, c.error)) << s.world.log().Dump();
        EXPECT_FALSE(s.controller->cutsceneIsActive);
        // The first line of Long is due at 5 s, so 6 s of stepping would bring it out if the
        // cutscene were still running.
        s.StepSeconds(6);
        EXPECT_TRUE(s.probe->heard.empty());
    }
}

TEST(CutsceneController, TheTestTriggerTriesTheNameThenTheIndex) {
    CutsceneScene s;
    s.AddCutscene("First", {Saying("first")});
    s.AddCutscene("Second", {Saying("second")});
    s.controller->cutsceneName = "Nowhere";
    // Indices count from 0, so this is Second. The failed name is logged but does not keep the
    // index from being tried.
    s.controller->cutsceneIndex = 1;
    s.controller->cutsceneTrigger = true;
    s.Step(3);
    EXPECT_TRUE(s.world.log().Has(LogLevel::Error, "You dummy! There isn't a cutscene named Nowhere!"));
    EXPECT_EQ(s.probe->heard, Strings{"second"});
    // The controller clears the flag itself, so one setting starts one cutscene. Left set, it
    // would ask again on later steps.
    EXPECT_FALSE(s.controller->cutsceneTrigger);
}

// A figure step for a slot no figure registered is skipped with an error, and never waits.
TEST(CutsceneController, AStepForAnEmptyActorSlotIsLoggedAndSkipped) {
    CutsceneScene s;
    // The step is flagged to wait. With no figure to finish it, a wait would hold the cutscene for
    // good, so skipping the step must also skip its wait.
    CutsceneInstruction farmer = FigureStep("farmer", StickmanCutsceneAction::Walk, true);
    farmer.stickmanInfo.stickmanType = StickmanType::Farmer;
    s.AddCutscene("Field", {farmer, Saying("after")});
    ASSERT_EQ(s.controller->cutsceneActors[0].get(), s.figure) << "the player fills slot 0";
    s.controller->StartCutscene("Field");
    s.Step(2);
    EXPECT_TRUE(
        s.world.log().Has(LogLevel::Error, "Cutscene step: no figure in cutscene actor slot Farmer, skipped"))
        << s.world.log().Dump();
    // The probe still hears the skipped step: only the figure's part is left out, and the sequence
    // goes on to the next one.
    EXPECT_EQ(s.probe->heard, (Strings{"farmer", "after"}));
    EXPECT_FALSE(s.controller->cutsceneIsActive);

    // Once the farmer registers, the same step reaches it.
    engine::SceneObject& farmerObject = s.world.CreateObject("Farmer");
    Stickman& figure = farmerObject.Add<Stickman>();
    // The slot number is the numeric value of the StickmanType, the same value that the step uses
    // to name its actor.
    s.controller->AddStickman(&figure, static_cast<int>(StickmanType::Farmer));
    s.controller->StartCutscene("Field");
    s.Step();
    EXPECT_TRUE(s.controller->waitingForStickman());
    EXPECT_EQ(s.controller->waitingStickman(), &figure);
}

// A skippable cutscene is saved as seen the first time and offers the skip button from then on; the
// skip runs the rest at one step per physics step, silently, with the skip triggers.
TEST(CutsceneController, ASeenCutsceneOffersTheSkipButtonAndSkipsToItsEnd) {
    CutsceneScene s;
    s.cam->SetPreset(1);
    auto controller = std::make_shared<engine::AnimatorController>();
    // The skip trigger has to be a parameter of the controller, beside the two that the steps set,
    // for the later checks to read it from each animator.
    controller->AddTrigger("Wave").AddTrigger(CutsceneController::kSkipTrigger).AddBool("Open");
    // The animator sits on a child while the steps target the parent, so the checks below hold
    // only if the controller also looks beneath the target.
    auto animated = [&](const char* name) {
        engine::SceneObject& o = s.world.CreateObject(name);
        engine::SceneObject& child = s.world.CreateObject(std::string(name) + " hinge");
        child.transform().SetParent(&o.transform(), false);
        return std::pair{&o, &child.Add<engine::Animator>(controller)};
    };
    auto [earlyObject, early] = animated("Early");
    auto [doorObject, door] = animated("Door");
    auto [gateObject, gate] = animated("Gate");
    auto animStep = [](const char* text, engine::SceneObject* target, AnimatorCutsceneAction type,
                       float time) {
        CutsceneInstruction step = Saying(text, time, CutsceneInstructionType::Animator);
        step.animInfo = {type, target, type == AnimatorCutsceneAction::Bool ? "Open" : "Wave", true, true};
        return step;
    };
    CutsceneInstruction sound = Saying("sound", 3);
    sound.audioClip = engine::AudioClip::Tone("Chime", 440, 0.1f);
    // The order matters: "early" comes before the camera's Start, so its watcher begins outside
    // the cinematic, while the door's and gate's come after it. The pauses add up to 0.1 + 3 + 3 +
    // 3 = 9.1 s when nothing is skipped. The last argument makes the cutscene skippable.
    s.AddCutscene("Meadow",
                  {animStep("early", earlyObject, AnimatorCutsceneAction::Trigger, 0),
                   CameraStep("look", CameraCutsceneAction::Start),
                   animStep("door", doorObject, AnimatorCutsceneAction::Bool, 0.1f), sound,
                   animStep("gate", gateObject, AnimatorCutsceneAction::Bool, 3),
                   CameraStep("end", CameraCutsceneAction::End, 3)},
                  true);
    // Counts over the mixer's whole history, both showings together, so a total that stays at 1
    // means the second showing added no chime.
    auto chimes = [&] {
        int n = 0;
        for (const auto& r : s.world.system<engine::AudioMixer>().history()) n += r.clip == "Chime";
        return n;
    };
    s.screens.SetHud(true);

    // The first showing is saved as seen, with no skip button.
    ASSERT_TRUE(s.controller->StartCutscene("Meadow"));
    // Held by reference, so the later size check reads the list as it is after the second start.
    const auto& seen = SaveGameManager::instance().saveData.cutscenesSeen;
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "Meadow");
    ASSERT_TRUE(s.RunUntil([&] { return !s.controller->cutsceneIsActive; }, 1000));
    EXPECT_TRUE(s.skipButtonDelays.empty());
    EXPECT_EQ(chimes(), 1);
    EXPECT_TRUE(door->GetBool("Open"));
    EXPECT_TRUE(gate->GetBool("Open"));
    EXPECT_FALSE(door->GetTrigger(CutsceneController::kSkipTrigger)) << "no skip, no skip trigger";

    // The second showing asks for the button once the screen is there, and the skip takes a few steps.
    door->SetBool("Open", false);
    // The first showing left both Open flags and the early trigger set. They are cleared so that
    // the later checks speak of the second showing only.
    gate->SetBool("Open", false);
    early->ResetTrigger("Wave");
    s.screens.SetHud(false);
    s.probe->heard.clear();
    ASSERT_TRUE(s.controller->StartCutscene("Meadow"));
    EXPECT_EQ(seen.size(), 1u) << "recorded once";
    s.Step(3);
    EXPECT_TRUE(s.skipButtonDelays.empty()) << "waits for the screen";
    s.screens.SetHud(true);
    // With the steps before it, this passes the door's pause of 0.1 s but stays far from the 3 s
    // of "sound", so the skip begins with three steps still to run.
    s.StepSeconds(0.2f);
    EXPECT_EQ(s.skipButtonDelays, std::vector<float>{0.5f});
    EXPECT_EQ(s.probe->heard, (Strings{"early", "look", "door"}));
    EXPECT_TRUE(door->GetBool("Open")) << "before the skip the step sets its parameter";
    EXPECT_TRUE(early->GetTrigger("Wave"));

    s.cam->SkipCutscene();
    // The skip need not begin in the step that asks for it, so up to 30 are allowed. The rest must
    // then end within 6 steps, though its pauses would take about 9 s.
    ASSERT_TRUE(s.RunUntil([&] { return s.cam->skippingCutscene(); }, 30));
    ASSERT_TRUE(s.RunUntil([&] { return !s.controller->cutsceneIsActive; }, 6));
    EXPECT_EQ(s.probe->heard, (Strings{"early", "look", "door", "sound", "gate", "end"}));
    EXPECT_FALSE(s.cam->inCutscene);
    EXPECT_EQ(chimes(), 1) << "no instruction sound while skipping";
    EXPECT_TRUE(door->GetTrigger(CutsceneController::kSkipTrigger)) << "its watcher saw the skip";
    EXPECT_TRUE(gate->GetTrigger(CutsceneController::kSkipTrigger));
    // The gate's step ran during the skip, so its flag stays as it was cleared above. The door's
    // step ran before the skip, so the door has both its flag and the skip trigger.
    EXPECT_FALSE(gate->GetBool("Open")) << "while skipping only the skip trigger is set";
    EXPECT_FALSE(early->GetTrigger(CutsceneController::kSkipTrigger))
        << "a watcher started before the cinematic stopped at its first look";
}

TEST(CutsceneController, ACutsceneThatIsNotSkippableIsNeverRecorded) {
    CutsceneScene s;
    // The screen is there from the start, so waiting for it cannot be what keeps the button away
    // in the second showing.
    s.screens.SetHud(true);
    s.AddCutscene("Plain", {Saying("one")});
    s.controller->StartCutscene("Plain");
    s.Step(3);
    s.controller->StartCutscene("Plain");
    s.Step(3);
    EXPECT_TRUE(SaveGameManager::instance().saveData.cutscenesSeen.empty());
    EXPECT_TRUE(s.skipButtonDelays.empty());
    EXPECT_EQ(s.probe->heard, (Strings{"one", "one"}));
}

// What goes with a step: music layers and objects switched on and off; an empty cutscene never starts.
TEST(CutsceneController, AStepSwitchesObjectsAndMusicLayers) {
    CutsceneScene s;
    engine::SceneObject& music = s.world.CreateObject("Music");
    music.Add<MusicController>();
    auto layer = [&](MusicQueue queue, bool queued) {
        engine::SceneObject& o = s.world.CreateObject("Layer");
        o.transform().SetParent(&music.transform(), false);
        return &o.AddWith<DynamicMusic>([&](DynamicMusic& d) {
            d.queue = queue;
            d.queued = queued;
        });
    };
    // Calm starts off and Adventure on, the reverse of what is expected after the step. Dialogue
    // is named in both of the step's lists.
    DynamicMusic* calm = layer(MusicQueue::Calm, false);
    DynamicMusic* adventure = layer(MusicQueue::Adventure, true);
    DynamicMusic* both = layer(MusicQueue::Dialogue, false);
    engine::SceneObject& lamp = s.world.CreateObject("Lamp");
    engine::SceneObject& gone = s.world.CreateObject("Gone");
    lamp.SetActive(false);
    CutsceneInstruction step = Saying("switch");
    step.queueMusic = {MusicQueue::Calm, MusicQueue::Dialogue};
    // Dialogue is first queued and then taken out again by the same step, so it ends up off; in
    // the opposite order it would stay queued.
    step.dequeueMusic = {MusicQueue::Adventure, MusicQueue::Dialogue};  // after the queued ones
    step.enable = {&lamp};
    step.disable = {&gone};
    s.AddCutscene("Switch", {step});
    s.AddCutscene("Empty", {});
    // The refusal leaves the controller idle, so the next request starts at once and does not have
    // to queue.
    EXPECT_FALSE(s.controller->StartCutscene("Empty"));
    EXPECT_FALSE(s.controller->cutsceneIsActive);
    s.controller->StartCutscene("Switch");
    s.Step();
    EXPECT_TRUE(calm->queued);
    EXPECT_FALSE(adventure->queued);
    EXPECT_FALSE(both->queued);
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_FALSE(gone.activeSelf());
}

TEST(CutsceneController, CutscenesUnderTheControllerAreKnownByNameUntilDestroyed) {
    CutsceneScene s;
    Cutscene& one = s.AddCutscene("One", {Saying("one")});
    s.AddCutscene("Two", {Saying("two")});
    ASSERT_EQ(s.controller->cutscenes.size(), 2u);
    // AddCutscene has already entered it in the controller's list, so a second attempt returns
    // false and adds no duplicate.
    EXPECT_FALSE(s.controller->TryAddCutscene(&one)) << "already there";
    // Destroying the object is enough; the test makes no separate call to remove the cutscene. The
    // list is read after one more step, and the reference must not be used from here on.
    s.world.Destroy(&one.sceneObject());
    s.Step();
    ASSERT_EQ(s.controller->cutscenes.size(), 1u);
    EXPECT_EQ(s.controller->cutscenes[0]->name(), "Two");
    // The static instance refers to this scene's controller, even though earlier tests had
    // controllers of their own.
    EXPECT_EQ(CutsceneController::instance.get(), s.controller);
}

}  // namespace
}  // namespace game
