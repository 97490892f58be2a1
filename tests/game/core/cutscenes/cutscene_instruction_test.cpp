#include "game/core/cutscenes/cutscene_instruction.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

// Only the defaults a step acts on when the content leaves them unset; empty, null and zero fields
// and the fields nothing reads are not repeated here.

// A step made in code runs nothing; its figure part walks the player at the normal speed, shows the
// bubble at the standard font size, and an animator part of no kind drives a trigger.
TEST(CutsceneInstruction, AStepMadeInCodeRunsNothingAndItsPartsActAsPlainDefaults) {
    const CutsceneInstruction step;
    EXPECT_EQ(step.instructionType, CutsceneInstructionType::None);

    const StickmanInstructionInfo& figure = step.stickmanInfo;
    EXPECT_EQ(figure.stickmanType, StickmanType::Player);
    EXPECT_EQ(figure.type, StickmanCutsceneAction::Walk);
    EXPECT_EQ(figure.walkInfo.walkSpeed, 1);
    EXPECT_TRUE(figure.speechInfo.show);
    EXPECT_EQ(figure.speechInfo.fontSize, 48);

    EXPECT_EQ(static_cast<int>(step.animInfo.type), 0);  // no named value: acts as Trigger
}

// The camera part starts a letterboxed cinematic at the standard view that locks damage and drawing,
// which is also what an End step built from a fresh part restores.
TEST(CutsceneInstruction, CameraPartStartsALetterboxedCinematicThatLocksDamageAndDrawing) {
    const CameraInstructionInfo camera = CutsceneInstruction{}.cameraInfo;
    EXPECT_EQ(camera.state, CameraCutsceneAction::Start);
    EXPECT_FALSE(camera.enableMovement);
    EXPECT_EQ(camera.targetType, CinematicTarget::Position);
    EXPECT_EQ(camera.zoom, 1);
    EXPECT_EQ(camera.targetOrthoSize, 5);
    EXPECT_TRUE(camera.letterbox);
    EXPECT_EQ(camera.transition, CameraTransitionType::Decelerating);
    EXPECT_EQ(camera.cameraSpeed, 1);
    EXPECT_TRUE(camera.preventDamage);
    EXPECT_TRUE(camera.preventDrawing);
}

TEST(CutsceneInstruction, APickUpCinematicIsOffAndZoomsToHalf) {
    const SimpleCutscene pickUp;
    EXPECT_FALSE(pickUp.enabled);
    EXPECT_EQ(pickUp.zoomLevel, 0.5f);
}

}  // namespace
}  // namespace game
