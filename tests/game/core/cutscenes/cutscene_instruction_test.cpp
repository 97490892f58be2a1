#include "game/core/cutscenes/cutscene_instruction.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

// A step made in code starts as a pause of no length that runs nothing, addressed to the player.
TEST(CutsceneInstruction, DefaultsAreAStepThatRunsNothing) {
    CutsceneInstruction step;
    EXPECT_EQ(step.instructionType, CutsceneInstructionType::None);
    EXPECT_EQ(step.time, 0);
    EXPECT_TRUE(step.comment.empty());
    EXPECT_FALSE(step.waitForFinish);
    EXPECT_TRUE(step.queueMusic.empty());
    EXPECT_TRUE(step.dequeueMusic.empty());
    EXPECT_TRUE(step.messengerInfo.key.empty());
    EXPECT_EQ(step.audioClip, nullptr);
    EXPECT_TRUE(step.callMethods.calls.empty());
    EXPECT_TRUE(step.enable.empty());
    EXPECT_TRUE(step.disable.empty());

    const StickmanInstructionInfo& figure = step.stickmanInfo;
    EXPECT_EQ(figure.stickmanType, StickmanType::Player);
    EXPECT_EQ(figure.type, StickmanCutsceneAction::Walk);
    EXPECT_FALSE(figure.walkInfo.walkTarget);
    EXPECT_EQ(figure.walkInfo.walkPosition, engine::Vector2(0.0f));
    EXPECT_EQ(figure.walkInfo.walkSpeed, 1);
    EXPECT_FALSE(figure.walkInfo.teleport);
    EXPECT_EQ(figure.actionInfo.action, StickmanAction::Idle);
    EXPECT_EQ(figure.drawingInfo.npcVariant, StickmanVariant::Default);

    const StickmanInstructionSpeechInfo& speech = figure.speechInfo;
    EXPECT_TRUE(speech.show);
    EXPECT_TRUE(speech.text.empty());
    EXPECT_EQ(speech.bubbleSize, 1);
    EXPECT_EQ(speech.fontSize, 48);
    EXPECT_FALSE(speech.showSpecial);
    EXPECT_EQ(speech.specialIndex, 0);
    EXPECT_TRUE(speech.specialState.empty());
    EXPECT_FALSE(speech.hideSpecial);
    EXPECT_EQ(speech.textEffect, SpeechBubbleTextEffect::None);

    const AnimatorInstructionInfo& anim = step.animInfo;
    EXPECT_EQ(static_cast<int>(anim.type), 0);  // no named value: acts as Trigger
    EXPECT_FALSE(anim.target);
    EXPECT_TRUE(anim.animVarName.empty());
    EXPECT_FALSE(anim.animBool);
    EXPECT_FALSE(anim.useSkipTrigger);
    EXPECT_EQ(anim.animFloat, 0);
    EXPECT_EQ(anim.animInt, 0);
}

// The camera part locks damage and drawing and shows the bars unless the content says otherwise.
TEST(CutsceneInstruction, CameraPartDefaultsStartALetterboxedCinematic) {
    const CameraInstructionInfo camera = CutsceneInstruction{}.cameraInfo;
    EXPECT_EQ(camera.state, CameraCutsceneAction::Start);
    EXPECT_FALSE(camera.enableMovement);
    EXPECT_EQ(camera.targetType, CinematicTarget::Position);
    EXPECT_FALSE(camera.targetTransform);
    EXPECT_EQ(camera.targetPosition, engine::Vector3(0.0f));
    EXPECT_EQ(camera.offset, engine::Vector3(0.0f));
    EXPECT_EQ(camera.zoom, 1);
    EXPECT_EQ(camera.targetOrthoSize, 5);
    EXPECT_TRUE(camera.letterbox);
    EXPECT_EQ(camera.transition, CameraTransitionType::Decelerating);
    EXPECT_EQ(camera.cameraSpeed, 1);
    EXPECT_EQ(camera.shakeAmount, 0);
    EXPECT_EQ(camera.shakeDuration, 0);
    EXPECT_TRUE(camera.preventDamage);
    EXPECT_TRUE(camera.preventDrawing);
}

TEST(CutsceneInstruction, SimpleCutsceneIsOffWithAHalfZoom) {
    SimpleCutscene pickUp;
    EXPECT_FALSE(pickUp.enabled);
    EXPECT_EQ(pickUp.targetOffset, engine::Vector3(0.0f));
    EXPECT_EQ(pickUp.zoomLevel, 0.5f);
}

}  // namespace
}  // namespace game
