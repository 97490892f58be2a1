#pragma once
// The picture of the puzzle, drawn in ink and watercolour: a meadow under the sun with the player's
// path over the hills to a house, cut into seven columns of two pieces. An atlas object names each
// piece "piece_" followed by its number (0 to 13: the top row left to right, then the bottom row).
namespace engine {
class World;
class UIAtlas;
}  // namespace engine

namespace content {

inline constexpr const char* kPuzzleAtlasPath = "Atlases/Puzzle";
inline constexpr int kPuzzleColumns = 7;
inline constexpr int kPuzzleRows = 2;

// Paints the puzzle picture once per world and gives the atlas its texture and its pieces.
void FillPuzzleAtlas(engine::World& world, engine::UIAtlas& atlas);

}  // namespace content
