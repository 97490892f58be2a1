#pragma once
// The built parts of the stand-in levels: ground tiles, stone blocks, and ropes hung between two
// posts. The blocks are scaled standard cubes and quads whose textures repeat by size instead of
// stretching, and a rope is a line through marker points.
#include "engine/math/vector.hpp"

namespace engine {
class Scene;
}

namespace content {

// Tiles of earth flat on the ground from x0 to x1.
void AddGroundTiles(engine::Scene& scene, const char* name, float x0, float x1);
// A block of stone courses standing on `bottomCentre`.
void AddStoneBlock(engine::Scene& scene, const char* name, engine::Vector3 bottomCentre,
                   engine::Vector3 size);
// Two posts of `height` on the given feet and a rope sagging `sag` between their tops; the rope is
// the object named `name`.
void AddRope(engine::Scene& scene, const char* name, engine::Vector3 leftFoot, engine::Vector3 rightFoot,
             float height, float sag);

void BuildFigureWalkBlocks(engine::Scene& scene);

}  // namespace content
