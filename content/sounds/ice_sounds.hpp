#pragma once
// The ice's sounds, made in code: a high glassy ring as drawn frost freezes water, and the low rush
// of a waterfall. Registered under "Sounds/IceFreeze" and "Sounds/Waterfall", where the levels'
// drawing managers and waterfalls name them.
namespace engine {
class World;
}

namespace content {

void RegisterIceSounds(engine::World& world);

}  // namespace content
