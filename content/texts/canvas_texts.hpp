#pragma once
// The English texts of the drawing screens: the canvas title, the kinds to draw, the naming
// drop-down and the colour hint.
namespace engine {
class World;
}

namespace content {

void RegisterCanvasTexts(engine::World& world);

}  // namespace content
