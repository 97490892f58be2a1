#pragma once
// The rig of a drawing made on the canvas ("Prefabs/Distortion"): four corner markers around a rest
// rectangle and an animator whose clips move the corners and fire the action-frame and end-of-action
// events.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

inline constexpr const char* kDistortionRigPath = "Prefabs/Distortion";

// Builds the rig under `root`: children "TL", "TR", "BL", "BR" and the Distortion and Animator on root.
void BuildDistortionRig(engine::SceneObject& root);
void RegisterDistortionRig(engine::World& world);

}  // namespace content
