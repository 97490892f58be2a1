#pragma once
// The rig of a figure or friend drawn on the canvas ("Prefabs/Distortion"): four corner markers around a rest
// rectangle and an animator whose clips move the corners and fire the action-frame and end-of-action
// events.
#include <memory>

#include "engine/math/vector.hpp"

namespace engine {
class AnimatorController;
class SceneObject;
class World;
}  // namespace engine

namespace content {

inline constexpr const char* kDistortionRigPath = "Prefabs/Distortion";
// The figure's tool actions toward each side; each fires the action-frame and end-of-action events.
inline constexpr const char* kChopRightState = "player_chop_right";
inline constexpr const char* kChopLeftState = "player_chop_left";

// A rig's rest corners in its local space.
struct RigCorners {
    engine::Vector3 tl, tr, bl, br;
};

// Builds a rig under `root`: corners "TL", "TR", "BL", "BR" at `rest`, and on root an Animator with the
// controller registered at `controllerPath` (made by `buildController` the first time) and a Distortion.
void BuildRig(engine::SceneObject& root, const char* controllerPath,
              std::shared_ptr<engine::AnimatorController> (*buildController)(), const RigCorners& rest);

// Builds the rig under `root`: children "TL", "TR", "BL", "BR" and the Distortion and Animator on root.
void BuildDistortionRig(engine::SceneObject& root);
void RegisterDistortionRig(engine::World& world);

}  // namespace content
