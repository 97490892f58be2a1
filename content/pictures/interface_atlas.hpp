#pragma once
// The interface's small pictures, drawn in ink: the hearts of the heart bar (full, evil and the empty
// frame behind them), the refill button's heart with a plus, the round tool buttons (tan, and red for
// the equipped tool) with the tools' icons and the equipped mark, the puzzle button's piece, and the
// stamps (tan, blue) that mark where an offered drawing came from. One texture,
// registered once per world under kInterfaceAtlasPath; an atlas object in a scene names its pieces.
namespace engine {
class World;
class UIAtlas;
}  // namespace engine

namespace content {

inline constexpr const char* kInterfaceAtlasPath = "Atlases/Interface";

// An object holding the atlas of the interface pictures, in `scene`.
// Paints the interface's pictures once per world and gives the atlas its texture and its pieces.
void FillInterfaceAtlas(engine::World& world, engine::UIAtlas& atlas);

}  // namespace content
