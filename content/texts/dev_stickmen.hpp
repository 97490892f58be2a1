#pragma once
// The developers' stickmen given as gifts, kept as drawing texts under "DevStickmenData/" + name. The
// stand-in content ships one of them.
namespace engine {
class World;
}

namespace content {

void RegisterDevStickmen(engine::World& world);

}  // namespace content
