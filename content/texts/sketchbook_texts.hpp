#pragma once
// The sketchbook's texts, in English.
namespace engine {
class World;
}

namespace content {

void RegisterSketchbookTexts(engine::World& world);

}  // namespace content
