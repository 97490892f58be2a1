#pragma once
// The built parts of the figure walk level: ground tiles, a low wall of stone blocks, and a rope
// hung between two posts. The blocks are scaled standard cubes and quads whose textures repeat by
// size instead of stretching, and the rope is a line through marker points.
namespace engine {
class Scene;
}

namespace content {

void BuildFigureWalkBlocks(engine::Scene& scene);

}  // namespace content
