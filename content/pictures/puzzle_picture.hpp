#pragma once
// The picture of the puzzle, drawn in ink and watercolour: a meadow under the sun with the player's
// path over the hills to a house, cut into seven columns of two pieces. An atlas object names each
// piece "piece_" followed by its number (0 to 13: the top row left to right, then the bottom row).
namespace engine {
class Scene;
class UIAtlas;
}  // namespace engine

namespace content {

inline constexpr const char* kPuzzleAtlasPath = "Atlases/Puzzle";
inline constexpr int kPuzzleColumns = 7;
inline constexpr int kPuzzleRows = 2;

engine::UIAtlas& AddPuzzleAtlas(engine::Scene& scene);

}  // namespace content
