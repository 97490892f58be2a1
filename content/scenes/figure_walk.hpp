#pragma once
// "FigureWalk": a small level with ground on the terrain layer, a drawn figure holding a drawn pickaxe
// and a rock; a script walks the figure to the rock, saying so in its speech bubble, where it swings
// until the rock breaks.
namespace engine {
class SceneManager;
}

namespace content {

inline constexpr const char* kFigureWalkScene = "FigureWalk";

void RegisterFigureWalk(engine::SceneManager& scenes);

}  // namespace content
