#pragma once
// "GlacierRide": a shelf of ground above a valley, with an ice floe at its edge held back by a
// block of ice. The player, with a drawn pickaxe, breaks a crumbling rock that bursts into dust,
// walks onto the floe and chops the ice: the sword pencil frozen in it flies to the player and,
// once it is picked up, the floe slides down into the valley with the player aboard and crashes.
namespace engine {
class SceneManager;
}

namespace content {

inline constexpr const char* kGlacierRideScene = "GlacierRide";

void RegisterGlacierRide(engine::SceneManager& scenes);

}  // namespace content
