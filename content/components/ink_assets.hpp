#pragma once
// The ink hazards' animations: a spike's burst (it shoots up past its height, settles, then sinks
// into the ground) and an ink ball's swell as it is shot.
namespace engine {
class World;
}

namespace content {

void RegisterInkAssets(engine::World& world);

}  // namespace content
