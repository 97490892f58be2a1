#pragma once
// The engine's component classes, registered by name for scene and template files.
namespace engine {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
