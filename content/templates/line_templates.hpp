#pragma once
// "Prefabs/Landmark": the marker a line through marker objects places for each of its points.
namespace engine {
class World;
}

namespace content {

void RegisterLineTemplates(engine::World& world);

}  // namespace content
