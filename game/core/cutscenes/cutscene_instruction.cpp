/*
 * Registers, for the records that make up a cutscene instruction, the text keys and the members
 * they stand for. CutsceneInstruction is the outermost record; it lists the stickman, animator and
 * camera parts under keys of their own, and the stickman part lists four more. The functions only
 * list fields: they read no values, apply no defaults and check no combination. A key is a string
 * apart from the member's name, so renaming a member must leave the string alone if existing data
 * is still to match.
 */
#include "game/core/cutscenes/cutscene_instruction.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"

namespace game {

// Target and position are separate keys, and nothing here chooses between them or demands that one
// be given.
void StickmanInstructionWalkInfo::DescribeFields(engine::RecordFields<StickmanInstructionWalkInfo> f) {
    f.add("walkTarget", &StickmanInstructionWalkInfo::walkTarget);
    f.add("walkPosition", &StickmanInstructionWalkInfo::walkPosition);
    f.add("walkSpeed", &StickmanInstructionWalkInfo::walkSpeed);
    f.add("teleport", &StickmanInstructionWalkInfo::teleport);
}

void StickmanInstructionActionInfo::DescribeFields(engine::RecordFields<StickmanInstructionActionInfo> f) {
    f.add("action", &StickmanInstructionActionInfo::action);
}

// The keys for text and for the special display sit side by side, so one record can carry both;
// the listing does not rule that out.
void StickmanInstructionSpeechInfo::DescribeFields(engine::RecordFields<StickmanInstructionSpeechInfo> f) {
    f.add("show", &StickmanInstructionSpeechInfo::show);
    f.add("text", &StickmanInstructionSpeechInfo::text);
    f.add("bubbleSize", &StickmanInstructionSpeechInfo::bubbleSize);
    f.add("fontSize", &StickmanInstructionSpeechInfo::fontSize);
    f.add("showSpecial", &StickmanInstructionSpeechInfo::showSpecial);
    f.add("specialIndex", &StickmanInstructionSpeechInfo::specialIndex);
    f.add("specialState", &StickmanInstructionSpeechInfo::specialState);
    f.add("hideSpecial", &StickmanInstructionSpeechInfo::hideSpecial);
    f.add("textEffect", &StickmanInstructionSpeechInfo::textEffect);
}

void StickmanInstructionChangeDrawingInfo::DescribeFields(
    engine::RecordFields<StickmanInstructionChangeDrawingInfo> f) {
    f.add("npcVariant", &StickmanInstructionChangeDrawingInfo::npcVariant);
}

void StickmanInstructionInfo::DescribeFields(engine::RecordFields<StickmanInstructionInfo> f) {
    f.add("stickmanType", &StickmanInstructionInfo::stickmanType);
    f.add("type", &StickmanInstructionInfo::type);
    // The four parts are listed whatever type holds, so a record can carry parts its type does not
    // call for. A walk speed is reached through stickmanInfo, then walkInfo, then walkSpeed.
    f.add("walkInfo", &StickmanInstructionInfo::walkInfo);
    f.add("actionInfo", &StickmanInstructionInfo::actionInfo);
    f.add("speechInfo", &StickmanInstructionInfo::speechInfo);
    // The key is the shorter drawingInfo, although the record is called
    // StickmanInstructionChangeDrawingInfo.
    f.add("drawingInfo", &StickmanInstructionInfo::drawingInfo);
}

void AnimatorInstructionInfo::DescribeFields(engine::RecordFields<AnimatorInstructionInfo> f) {
    f.add("type", &AnimatorInstructionInfo::type);
    f.add("target", &AnimatorInstructionInfo::target);
    f.add("animVarName", &AnimatorInstructionInfo::animVarName);
    // Bool, float and int have a key each beside the one variable name, so data gives the name
    // once and fills the slot it needs.
    f.add("animBool", &AnimatorInstructionInfo::animBool);
    f.add("useSkipTrigger", &AnimatorInstructionInfo::useSkipTrigger);
    f.add("animFloat", &AnimatorInstructionInfo::animFloat);
    f.add("animInt", &AnimatorInstructionInfo::animInt);
}

void CameraInstructionInfo::DescribeFields(engine::RecordFields<CameraInstructionInfo> f) {
    f.add("state", &CameraInstructionInfo::state);
    f.add("enableMovement", &CameraInstructionInfo::enableMovement);
    // The type, transform and position of the target are independent keys; the listing sets no
    // priority among them.
    f.add("targetType", &CameraInstructionInfo::targetType);
    f.add("targetTransform", &CameraInstructionInfo::targetTransform);
    f.add("targetPosition", &CameraInstructionInfo::targetPosition);
    f.add("offset", &CameraInstructionInfo::offset);
    f.add("zoom", &CameraInstructionInfo::zoom);
    f.add("targetOrthoSize", &CameraInstructionInfo::targetOrthoSize);
    f.add("letterbox", &CameraInstructionInfo::letterbox);
    f.add("transition", &CameraInstructionInfo::transition);
    f.add("cameraSpeed", &CameraInstructionInfo::cameraSpeed);
    f.add("shakeAmount", &CameraInstructionInfo::shakeAmount);
    f.add("shakeDuration", &CameraInstructionInfo::shakeDuration);
    f.add("preventDamage", &CameraInstructionInfo::preventDamage);
    f.add("preventDrawing", &CameraInstructionInfo::preventDrawing);
}

void CutsceneInstruction::DescribeFields(engine::RecordFields<CutsceneInstruction> f) {
    f.add("instructionType", &CutsceneInstruction::instructionType);
    f.add("time", &CutsceneInstruction::time);
    f.add("comment", &CutsceneInstruction::comment);
    f.add("waitForFinish", &CutsceneInstruction::waitForFinish);
    f.add("queueMusic", &CutsceneInstruction::queueMusic);
    f.add("dequeueMusic", &CutsceneInstruction::dequeueMusic);
    // As in the stickman part, these are listed without regard to instructionType.
    f.add("stickmanInfo", &CutsceneInstruction::stickmanInfo);
    f.add("animInfo", &CutsceneInstruction::animInfo);
    f.add("cameraInfo", &CutsceneInstruction::cameraInfo);
    f.add("messengerInfo", &CutsceneInstruction::messengerInfo);
    f.add("audioClip", &CutsceneInstruction::audioClip);
    f.add("callMethods", &CutsceneInstruction::callMethods);
    f.add("enable", &CutsceneInstruction::enable);
    f.add("disable", &CutsceneInstruction::disable);
}

}  // namespace game
