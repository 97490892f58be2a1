#pragma once
// The first level's cutscene: past the first rock the figure walks on, the camera looks ahead at the
// next rock while the figure says so, and comes back. It plays once by itself; seen before, it offers
// the skip button.
#include "engine/math/vector.hpp"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace content {

inline constexpr const char* kLevelOneCutscene = "Another Rock";
inline constexpr const char* kAnotherRockText = "Level1AnotherRock";

// The controller (after the player, whose figure fills the first actor slot), the cutscene and the
// trigger across the way at `triggerX`; the camera follows `player`, then looks at `rock`.
void AddLevelOneCutscene(engine::Scene& scene, engine::Transform& player, float triggerX,
                         engine::Vector3 rock);

}  // namespace content
