#pragma once
// The records of one cutscene step: which part runs (a figure, animators, the camera), the figure's
// walk, action, speech or change of look, the animator parameters, the camera's cinematic, and what
// goes with every step (music layers, a bus message, a sound, content calls, objects switched on and
// off). They are plain data filled in by the level content; the cutscene controller, the figures and
// the camera interpret them. An instruction made in code with only its camera part filled (as the
// zoom zones make one) is valid.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/event_list.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/core/messaging/messenger_info.hpp"
#include "game/records/enums.hpp"
#include "game/records/music_queue.hpp"

namespace engine {
class AudioClip;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

enum class CutsceneInstructionType : int { None = 0, Stickman = 1, Animator = 2, Camera = 3 };
// There is no 0: a record that never chose one holds a number no step knows.
enum class StickmanCutsceneAction : int { Walk = 1, Action = 2, Speech = 3, ChangeDrawing = 4 };
// There is no 0; a record left at 0 acts as Trigger.
enum class AnimatorCutsceneAction : int { Trigger = 1, Bool = 2, Float = 3, Int = 4, Clip = 5 };
enum class SpeechBubbleTextEffect : int { None = 0, Shake = 1 };

enum class CameraTransitionType : int { Decelerating = 0, Accelerating = 1, Smooth = 2, Instant = 3 };
enum class CinematicTarget : int { Position = 0, Object = 1 };
enum class CameraCutsceneAction : int { Start = 0, Update = 1, End = 2, Shake = 3 };

inline std::span<const engine::FieldEnumName> FieldEnumNames(CutsceneInstructionType) {
    static constexpr engine::FieldEnumName names[] = {
        {"None", 0}, {"Stickman", 1}, {"Animator", 2}, {"Camera", 3}};
    return names;
}
inline std::span<const engine::FieldEnumName> FieldEnumNames(StickmanCutsceneAction) {
    static constexpr engine::FieldEnumName names[] = {
        {"Walk", 1}, {"Action", 2}, {"Speech", 3}, {"ChangeDrawing", 4}};
    return names;
}
inline std::span<const engine::FieldEnumName> FieldEnumNames(AnimatorCutsceneAction) {
    // "Unset" is what a step that drives no animator holds.
    static constexpr engine::FieldEnumName names[] = {{"Unset", 0}, {"Trigger", 1}, {"Bool", 2},
                                                      {"Float", 3}, {"Int", 4},     {"Clip", 5}};
    return names;
}
inline std::span<const engine::FieldEnumName> FieldEnumNames(SpeechBubbleTextEffect) {
    static constexpr engine::FieldEnumName names[] = {{"None", 0}, {"Shake", 1}};
    return names;
}
inline std::span<const engine::FieldEnumName> FieldEnumNames(CameraTransitionType) {
    static constexpr engine::FieldEnumName names[] = {
        {"Decelerating", 0}, {"Accelerating", 1}, {"Smooth", 2}, {"Instant", 3}};
    return names;
}
inline std::span<const engine::FieldEnumName> FieldEnumNames(CinematicTarget) {
    static constexpr engine::FieldEnumName names[] = {{"Position", 0}, {"Object", 1}};
    return names;
}
inline std::span<const engine::FieldEnumName> FieldEnumNames(CameraCutsceneAction) {
    static constexpr engine::FieldEnumName names[] = {{"Start", 0}, {"Update", 1}, {"End", 2}, {"Shake", 3}};
    return names;
}

struct StickmanInstructionWalkInfo {
    // When set, the goal is its position + (walkPosition.x, 0, walkPosition.y).
    engine::Ref<engine::Transform> walkTarget;
    engine::Vector2 walkPosition{0.0f};  // the goal itself when there is no walkTarget
    float walkSpeed = 1;                 // becomes the figure's cutsceneSpeedMod
    bool teleport = false;               // put the figure on the goal at once

    static void DescribeFields(engine::RecordFields<StickmanInstructionWalkInfo> f);
};

struct StickmanInstructionActionInfo {
    StickmanAction action = StickmanAction::Idle;

    static void DescribeFields(engine::RecordFields<StickmanInstructionActionInfo> f);
};

struct StickmanInstructionSpeechInfo {
    bool show = true;  // false hides the bubble
    std::string text;  // a localisation key
    float bubbleSize = 1;
    int fontSize = 48;  // 0 or less takes the bubble's own size, which is then written back here
    bool showSpecial = false;
    int specialIndex = 0;
    std::string specialState;
    bool hideSpecial = false;
    SpeechBubbleTextEffect textEffect = SpeechBubbleTextEffect::None;

    static void DescribeFields(engine::RecordFields<StickmanInstructionSpeechInfo> f);
};

struct StickmanInstructionChangeDrawingInfo {
    StickmanVariant npcVariant = StickmanVariant::Default;

    static void DescribeFields(engine::RecordFields<StickmanInstructionChangeDrawingInfo> f);
};

struct StickmanInstructionInfo {
    StickmanType stickmanType = StickmanType::Player;  // the actor slot
    StickmanCutsceneAction type = StickmanCutsceneAction::Walk;
    StickmanInstructionWalkInfo walkInfo;
    StickmanInstructionActionInfo actionInfo;
    StickmanInstructionSpeechInfo speechInfo;
    StickmanInstructionChangeDrawingInfo drawingInfo;

    static void DescribeFields(engine::RecordFields<StickmanInstructionInfo> f);
};

struct AnimatorInstructionInfo {
    AnimatorCutsceneAction type = static_cast<AnimatorCutsceneAction>(0);
    engine::Ref<engine::SceneObject> target;  // its animators, its own and those under it, are driven
    std::string animVarName;                  // a parameter or a state name
    bool animBool = false;
    bool useSkipTrigger = false;  // during a skip set "CutsceneSkip" instead
    float animFloat = 0;
    int animInt = 0;

    static void DescribeFields(engine::RecordFields<AnimatorInstructionInfo> f);
};

struct CameraInstructionInfo {
    CameraCutsceneAction state = CameraCutsceneAction::Start;
    bool enableMovement = false;
    CinematicTarget targetType = CinematicTarget::Position;
    engine::Ref<engine::Transform> targetTransform;
    engine::Vector3 targetPosition{0.0f};
    engine::Vector3 offset{0.0f};
    float zoom = 1;
    float targetOrthoSize = 5;
    bool letterbox = true;
    CameraTransitionType transition = CameraTransitionType::Decelerating;
    float cameraSpeed = 1;
    float shakeAmount = 0;
    float shakeDuration = 0;
    bool preventDamage = true;
    bool preventDrawing = true;

    static void DescribeFields(engine::RecordFields<CameraInstructionInfo> f);
};

struct CutsceneInstruction {
    CutsceneInstructionType instructionType = CutsceneInstructionType::None;
    float time = 0;  // seconds after the step became current, outside waits, before it runs
    std::string comment;
    bool waitForFinish = false;
    std::vector<MusicQueue> queueMusic;
    std::vector<MusicQueue> dequeueMusic;
    StickmanInstructionInfo stickmanInfo;
    AnimatorInstructionInfo animInfo;
    CameraInstructionInfo cameraInfo;
    MessengerInfo messengerInfo;  // published after the step when its key is set
    std::shared_ptr<const engine::AudioClip> audioClip;
    engine::EventList callMethods;
    std::vector<engine::Ref<engine::SceneObject>> enable;
    std::vector<engine::Ref<engine::SceneObject>> disable;

    static void DescribeFields(engine::RecordFields<CutsceneInstruction> f);
};

// The pick-up cinematic of a collectible: when enabled, the camera looks at its position + the
// offset at this zoom while it is picked up.
struct SimpleCutscene {
    bool enabled = false;
    engine::Vector3 targetOffset{0.0f};
    float zoomLevel = 0.5f;

    static void DescribeFields(engine::RecordFields<SimpleCutscene> f) {
        f.add("enabled", &SimpleCutscene::enabled)
            .add("targetOffset", &SimpleCutscene::targetOffset)
            .add("zoomLevel", &SimpleCutscene::zoomLevel);
    }
};

}  // namespace game
