#pragma once
// The camera part of a cutscene instruction: what a cutscene asks of the camera in one step. An
// instruction made in code with only its camera part filled (as the zoom zones make one) is valid.
#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Transform;
}

namespace game {

enum class CameraTransitionType : int { Decelerating = 0, Accelerating = 1, Smooth = 2, Instant = 3 };
enum class CinematicTarget : int { Position = 0, Object = 1 };
enum class CameraCutsceneAction : int { Start = 0, Update = 1, End = 2, Shake = 3 };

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
};

struct CutsceneInstruction {
    CameraInstructionInfo cameraInfo;
};

}  // namespace game
