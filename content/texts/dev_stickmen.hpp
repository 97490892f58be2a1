#pragma once
// The developers' stickmen given as gifts, kept as drawing texts under "DevStickmenData/" + name, one
// for each name of the game's list: stand-ins told apart by what they wear on their heads, its colour
// and their faces.
namespace engine {
class World;
}

namespace content {

void RegisterDevStickmen(engine::World& world);

// The secret drawings hidden in the levels, as drawing texts under "SecretDrawings/" + name.
void RegisterSecretDrawings(engine::World& world);

}  // namespace content
