/*
 * Runs the game camera through cinematics: starting, updating, ending, skipping, shaking, and the
 * instructions and channel messages that drive them. Calls go straight to the camera, and the
 * results are read from its public state and from the ordered list of requests the fixture's
 * screen recorder keeps. Volume and the player instance are shared statics, so they reach beyond
 * the camera under test. Timed behaviour advances in frames of 0.02 seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/messaging/message.hpp"
#include "tests/game/cinematics/camera_fixture.hpp"

namespace game {
namespace {

using engine::Vector3;
using Strings = std::vector<std::string>;

TEST(Cinematics, StartingAndEndingSetsTheLocksTheBarsAndTheTarget) {
    CameraScene s({1, 0, 0});
    s.cam->SetPreset(1);
    s.cam->zoom = 1.4f;
    // A point form with zoom 0 zooms to the default; the listener moves to the camera.
    s.cam->StartCinematic(Vector3(20, 0, 0), 0, true, true, false);
    EXPECT_TRUE(s.cam->inCutscene);
    EXPECT_TRUE(s.cam->preventDamage);
    EXPECT_FALSE(s.cam->preventDrawing);
    EXPECT_EQ(s.cam->zoom, s.cam->defaultZoom);
    EXPECT_FALSE(s.cam->targetObject);
    EXPECT_EQ(s.screen, Strings{"letterbox on, UI"});
    EXPECT_EQ(s.listener->transform().parent(), &s.cameraObject.transform());
    EXPECT_FALSE(Player::instance->allowMovement()) << "taps do not walk during a cinematic";
    // The transform form with zoom 0 keeps the zoom in effect and adds the offset.
    engine::SceneObject& rock = s.world.CreateObject("Rock");
    rock.transform().SetPosition({30, 0, 0});
    s.cam->zoom = 1.1f;
    // Starts over the cinematic still running, with no end between. The new flags replace the old
    // ones, and because this start does not ask for bars nothing is added to the screen list.
    s.cam->StartCinematic(&rock.transform(), Vector3(0, 2, 0), 0, false, false, true);
    EXPECT_EQ(s.cam->zoom, 1.1f);
    EXPECT_EQ(s.cam->targetObject.get(), &rock.transform());
    EXPECT_FALSE(s.cam->preventDamage);
    EXPECT_TRUE(s.cam->preventDrawing);
    s.cam->UpdateCinematic(Vector3(5, 0, 0), 0);
    EXPECT_EQ(s.cam->zoom, s.cam->defaultZoom) << "the point update zooms to the default for 0";
    // Any value but 1 would do; it shows that the end puts the modifier back to 1.
    s.cam->SetSpeedMod(3);
    s.cam->EndCinematic(true);
    EXPECT_FALSE(s.cam->inCutscene);
    EXPECT_FALSE(s.cam->preventDamage);
    EXPECT_FALSE(s.cam->preventDrawing);
    EXPECT_EQ(s.cam->targetObject.get(), &s.player.transform());
    EXPECT_EQ(s.cam->speedMod(), 1);
    EXPECT_TRUE(Player::instance->allowMovement());
    // The bars are taken away although the latest start did not ask for them, and the skip button
    // is hidden after them.
    EXPECT_EQ(s.screen, (Strings{"letterbox on, UI", "letterbox off, UI", "skip button off"}));
    EXPECT_EQ(s.listener->transform().parent(), &s.player.transform());
    // The listener returns to its old place under the player, 2 units up as the fixture set it,
    // not to where the camera held it.
    EXPECT_NEAR(s.listener->transform().localPosition().y, 2, 1e-5f);
}

TEST(Cinematics, EndingWithoutFollowingThePlayerStaysOnTheCinematicsTarget) {
    CameraScene s;
    s.cam->SetPreset(1);
    // With followPlayer off and false passed to the end, nothing gives the camera back, so the
    // cinematic's point stays the target and there is still no target object.
    s.cam->followPlayer = false;
    s.cam->StartCinematic(Vector3(20, 0, 0), 0, false, true, true);
    s.cam->EndCinematic(false);
    EXPECT_FALSE(s.cam->targetObject);
    EXPECT_EQ(s.cam->targetVector, Vector3(20, 0, 0));
}

// Dying in a cinematic ends it and gives the camera back: whatever step it ran is dropped and it follows
// the player again, so it is on the player when the player comes back.
TEST(Cinematics, ThePlayersDeathInACinematicEndsItAndTheCameraFollowsThePlayerAgain) {
    CameraScene s;
    s.cam->SetPreset(1);
    s.cam->followPlayer = false;
    engine::SceneObject& rock = s.world.CreateObject("Rock");
    rock.transform().SetPosition({30, 0, 0});
    s.cam->StartCinematic(&rock.transform(), Vector3(0, 2, 0), 0, true, false, false);
    // This flag and followPlayer above are set to the opposite of what is expected after the
    // death, so the checks cannot pass on values that were there already.
    s.cam->executingCutsceneAction = true;
    Player::instance->Hurt(100, DamageSource::Rat);
    EXPECT_TRUE(Player::instance->isDead);
    EXPECT_FALSE(s.cam->inCutscene);
    EXPECT_FALSE(s.cam->executingCutsceneAction);
    EXPECT_TRUE(s.cam->followPlayer);
    EXPECT_EQ(s.cam->targetObject.get(), &s.player.transform());
    EXPECT_EQ(s.screen.back(), "skip button off");
}

TEST(Cinematics, ATimedEndAndAnEndAtTheDestination) {
    CameraScene s;
    s.cam->SetPreset(1);
    s.cam->StartCinematic(Vector3(20, 0, 0), 0, false, true, true);
    // The float argument is a delay in seconds, whereas the bool form ends at once. The checks lie
    // on either side of it: 20 frames make 0.4 seconds, 10 more make 0.6.
    s.cam->EndCinematic(0.5f);
    s.StepSeconds(0.4f);
    EXPECT_TRUE(s.cam->inCutscene);
    s.StepSeconds(0.2f);
    EXPECT_FALSE(s.cam->inCutscene);

    // Reuses the scene, so it also shows that the timed end above is spent and does not cut this
    // cinematic short.
    s.cam->StartCinematic(Vector3(20, 0, 0), 0, false, true, true);
    s.cam->EndWhenTargetReached(1);
    s.StepSeconds(1);
    EXPECT_TRUE(s.cam->inCutscene) << "still on its way";
    s.StepSeconds(10);
    EXPECT_FALSE(s.cam->inCutscene);
}

TEST(Cinematics, InstructionsStartUpdateEndAndShake) {
    CameraScene s;
    s.cam->SetPreset(1);
    engine::SceneObject& rock = s.world.CreateObject("Rock");
    rock.transform().SetPosition({30, 0, 0});

    // A Position start locks damage and drawing whatever the instruction says; the transform's
    // position plus the offset is the point while the target position is zero.
    CutsceneInstruction start;
    // Neither the action nor the target type is set, so a fresh instruction acts as a Start aimed
    // at a position. The point comes out as (30, 0, 0) + (0, 1, 0) = (30, 1, 0).
    start.cameraInfo.targetTransform = &rock.transform();
    start.cameraInfo.offset = {0, 1, 0};
    start.cameraInfo.preventDamage = false;
    start.cameraInfo.preventDrawing = false;
    start.cameraInfo.cameraSpeed = 0;
    start.cameraInfo.targetOrthoSize = 0;
    start.cameraInfo.zoom = 0;
    s.cam->targetOrthographicSize = 7;
    s.cam->ExecuteInstruction(start);
    EXPECT_TRUE(s.cam->preventDamage);
    EXPECT_TRUE(s.cam->preventDrawing);
    EXPECT_EQ(s.cam->targetVector, Vector3(30, 1, 0));
    EXPECT_EQ(s.cam->speedMod(), 1) << "a speed of 0 gives modifier 1";
    EXPECT_EQ(s.cam->targetOrthographicSize, 7) << "an ortho size of 0 keeps the target";
    EXPECT_TRUE(s.cam->executingCutsceneAction);
    // Any other target position ignores the transform.
    CutsceneInstruction update = start;
    // The copy still carries the rock's transform and the offset, which is what makes the new
    // target position's precedence visible.
    update.cameraInfo.state = CameraCutsceneAction::Update;
    update.cameraInfo.targetPosition = {4, 0, 0};
    s.cam->ExecuteInstruction(update);
    EXPECT_EQ(s.cam->targetVector, Vector3(4, 0, 0));
    s.StepSeconds(5);
    EXPECT_FALSE(s.cam->executingCutsceneAction) << "cleared once within 1 unit";

    // An Object start honours the flags.
    CutsceneInstruction objectStart;
    objectStart.cameraInfo.targetType = CinematicTarget::Object;
    objectStart.cameraInfo.targetTransform = &rock.transform();
    objectStart.cameraInfo.preventDamage = false;
    // preventDrawing is left alone here and is expected to be true below, so a record locks
    // drawing unless told otherwise.
    objectStart.cameraInfo.cameraSpeed = 2;
    s.cam->ExecuteInstruction(objectStart);
    EXPECT_FALSE(s.cam->preventDamage);
    EXPECT_TRUE(s.cam->preventDrawing);
    EXPECT_EQ(s.cam->speedMod(), 2);

    CutsceneInstruction shake;
    shake.cameraInfo.state = CameraCutsceneAction::Shake;
    shake.cameraInfo.shakeAmount = 2;
    shake.cameraInfo.shakeDuration = 0.5f;
    s.cam->ExecuteInstruction(shake);
    EXPECT_TRUE(s.cam->shaking);
    EXPECT_EQ(s.cam->shakeFactor, 2);

    CutsceneInstruction end;
    end.cameraInfo.state = CameraCutsceneAction::End;
    s.cam->ExecuteInstruction(end);
    EXPECT_FALSE(s.cam->inCutscene);
    EXPECT_FALSE(s.cam->executingCutsceneAction);
    // Only an explicit 0 leaves the ortho size as it is. An instruction that does not mention it
    // still sets the target to 5, even one that ends the cinematic.
    EXPECT_EQ(s.cam->targetOrthographicSize, 5) << "an End carries the record's default ortho size";
}

TEST(Cinematics, AShakeFallsFromItsFactorToNothingAroundTheRestPosition) {
    CameraScene s;
    s.cam->SetPreset(1);
    s.StepSeconds(1);
    const Vector3 rest = s.position();
    s.cam->shakeFactor = 1.5f;
    s.cam->shakeTime = 1;
    // Setting the trigger after the factor and the time starts the shake without going through a
    // message or an instruction.
    s.cam->shakeTrigger = true;
    float largestEarly = 0, largestLate = 0;
    for (int i = 0; i < 50; ++i) {
        s.Step();
        const Vector3 d = s.position() - s.cam->restPosition();
        EXPECT_EQ(d.z, 0);
        // The limit falls in a straight line with the time elapsed: 0.98 * 1.5 = 1.47 after the
        // first frame and 0 after the fiftieth. The small margin in the checks allows for
        // rounding.
        const float a = (1 - 0.02f * static_cast<float>(i + 1)) * 1.5f;
        EXPECT_LE(std::fabs(d.x), a + 1e-5f);
        EXPECT_LE(std::fabs(d.y), a + 1e-5f);
        // In the first ten frames the limit runs from 1.47 to 1.2, in the last ten from 0.27 to 0.
        // The offsets vary within it, so the largest of each group are compared, not single
        // frames.
        if (i < 10) largestEarly = std::max(largestEarly, std::fabs(d.x) + std::fabs(d.y));
        if (i >= 40) largestLate = std::max(largestLate, std::fabs(d.x) + std::fabs(d.y));
    }
    s.Step();  // the timer reaches the length here or one step earlier, as the steps add up
    EXPECT_FALSE(s.cam->shakeTrigger);
    EXPECT_FALSE(s.cam->shaking);
    EXPECT_GT(largestEarly, largestLate);
    EXPECT_NEAR(engine::Magnitude(s.position() - rest), 0, 1e-3f) << "back at rest once over";
}

TEST(Cinematics, SkipTurnsTheSoundOffUntilTheCinematicHasEnded) {
    CameraScene s;
    s.cam->SetPreset(1);
    s.cam->SkipCutscene();
    s.Step();
    EXPECT_TRUE(s.screen.empty()) << "no cinematic, no fade";

    // A volume other than 1 tells restoring the earlier value apart from simply turning the sound
    // up to full.
    engine::AudioListener::SetVolume(0.7f);
    s.cam->StartCinematic(Vector3(20, 0, 0), 0, false, true, true);
    s.cam->SkipCutscene();
    EXPECT_EQ(s.screen, Strings{"fade out"});
    s.StepSeconds(0.3f);
    // The skip stays active after the fade out, with the sound at 0, until the cinematic itself
    // ends.
    EXPECT_TRUE(s.cam->skippingCutscene());
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    CutsceneInstruction move;
    move.cameraInfo.state = CameraCutsceneAction::Update;
    move.cameraInfo.targetPosition = {9, 9, 9};
    s.cam->ExecuteInstruction(move);
    EXPECT_EQ(s.cam->transitionMode, CameraTransitionType::Instant) << "moves are instant during a skip";
    s.cam->EndCinematic(true);
    s.StepSeconds(0.3f);
    EXPECT_FALSE(s.cam->skippingCutscene());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.7f);
    // The sound is already back at this point; the fade in is looked for only after another 15
    // frames.
    s.StepSeconds(0.3f);
    EXPECT_EQ(s.screen.back(), "fade in");
}

TEST(Cinematics, AnAbandonedSkipGivesTheSoundBack) {
    {
        CameraScene s;
        s.cam->SetPreset(1);
        s.cam->StartCinematic(Vector3(20, 0, 0), 0, false, true, true);
        s.cam->SkipCutscene();
        s.StepSeconds(0.3f);
        ASSERT_EQ(engine::AudioListener::volume(), 0);
        // The volume has to be checked inside this block, because the fixture's destructor sets it
        // to 1 on its own and would hide a camera that left the sound off. The block also ends
        // this scene before the next one is built.
        s.world.Destroy(&s.cameraObject);
        s.Step();
        EXPECT_EQ(engine::AudioListener::volume(), 1) << "the camera went with the skip running";
    }
    CameraScene s;
    s.cam->SetPreset(1);
    s.cam->StartCinematic(Vector3(20, 0, 0), 0, false, true, true);
    s.cam->SkipCutscene();
    // Stops one second before the give-up time, and the two seconds below carry it one second
    // past, so the test follows the constant if it changes.
    s.StepSeconds(MainCamera::kSkipGiveUpTime - 1);
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    s.StepSeconds(2);
    EXPECT_EQ(engine::AudioListener::volume(), 1) << "a cinematic that never ends";
    EXPECT_FALSE(s.cam->skippingCutscene());
}

TEST(Cinematics, TheCameraChannel) {
    CameraScene s;
    s.cam->SetPreset(1);
    auto send = [&](const char* text) { s.bus->Publish("camera", Message(s.cam, text)); };
    send("fadeout");
    send("fadein");
    // An unknown text is ignored; the screen list holds only the two fades.
    send("something else");
    EXPECT_EQ(s.screen, (Strings{"fade out", "fade in"}));
    // The first "boss" keeps this value and only switches the behaviour on. A second one while it
    // is on replaces the factors with 0.46 and 0.15.
    s.cam->finalBossRotationMod = 1;
    send("boss");
    EXPECT_TRUE(s.cam->finalBossBehavior);
    EXPECT_EQ(s.cam->finalBossRotationMod, 1) << "sent once it keeps the content's factors";
    send("boss");
    EXPECT_EQ(s.cam->finalBossRotationMod, 0.46f);
    EXPECT_EQ(s.cam->finalBossRotationSpeed, 0.15f);
    send("unboss");
    EXPECT_FALSE(s.cam->finalBossBehavior);
    // Checked without running a frame, so "unboss" has to put the tilt back to mainRot at once.
    EXPECT_NEAR(s.cameraObject.transform().eulerAngles().x, s.cam->mainRot, 1e-3f);
}

}  // namespace
}  // namespace game
