#pragma once
// The developers' stickmen given as gifts, kept as drawing texts under "DevStickmenData/" + name, one
// for each name of the game's list: stand-ins told apart by what they wear on their heads, its colour
// and their faces.
namespace engine {
class World;
}

namespace content {

void RegisterDevStickmen(engine::World& world);

}  // namespace content
