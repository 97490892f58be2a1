#pragma once
// The stand-in for the editor's content: scenes, templates and assets, registered into a world.
namespace engine {
class World;
}

namespace content {

// Registers every scene builder, template and asset the game needs.
void RegisterAll(engine::World& world);

}  // namespace content
