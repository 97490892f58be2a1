#pragma once
// The rig of a drawn tool ("Prefabs/ToolDistortion"): four corners around a square rest rectangle
// and an animator whose swings turn the whole tool: "chopright" for a pickaxe, "attackright" for a
// sword.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

inline constexpr const char* kToolRigPath = "Prefabs/ToolDistortion";

void BuildToolRig(engine::SceneObject& root);
void RegisterToolRig(engine::World& world);

}  // namespace content
