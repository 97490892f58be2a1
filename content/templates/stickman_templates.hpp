#pragma once
// The stick figure's templates: "Prefabs/Stickman" (an object with a rigid body, a capsule collider,
// an audio source and the figure, waiting for a body, with a speech bubble over its head) and
// "Prefabs/StickmanShadow" (a soft ink ellipse that lies on the ground under the feet).
namespace engine {
class World;
}

namespace content {

inline constexpr const char* kStickmanPath = "Prefabs/Stickman";
inline constexpr const char* kStickmanShadowPath = "Prefabs/StickmanShadow";

void RegisterStickmanTemplates(engine::World& world);

}  // namespace content
