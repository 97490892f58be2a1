#pragma once
// The camera of the figure walk level: it follows the figure, pans to the rock for a short
// cinematic at the start, and pulls out while the figure stands at the rock, in a zoom zone.
namespace engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace content {

// `camera` is the level's camera object; `rock` is what the cinematic looks at.
void BuildFigureWalkCamera(engine::Scene& scene, engine::SceneObject& camera, engine::Transform& rock);

}  // namespace content
