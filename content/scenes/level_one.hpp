#pragma once
// The playable scenes of the stand-in so far: "Intro" (build index 3, a file), where the first figure is
// drawn and then walks where the player taps, to a way on into "Level 1" (build index 7): ground,
// rocks the pickaxe breaks, the player's spawn and the pickaxe's pencil on the way to the first rock.
#include "engine/math/vector.hpp"

namespace engine {
class Camera;
class Scene;
class SceneManager;
}  // namespace engine

namespace content {

inline constexpr const char* kLevelOneScene = "Level 1";

// What every playable level of the stand-in holds: the bus, the game camera (placed behind the
// player by the drawing manager), the drawing manager (before the player, which registers with it)
// and the in-level screen.
engine::Camera& AddPlayableBasics(engine::Scene& scene, bool intro, engine::Vector3 spawn);
// The intro; the road's scenes register it.
void RegisterLevelOne(engine::SceneManager& scenes);

}  // namespace content
