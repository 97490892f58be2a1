/*
 * Makes new root objects by passing this scene to its world.
 */
#include "engine/scene/scene.hpp"

#include "engine/scene/world.hpp"

namespace engine {

SceneObject& Scene::Create(std::string name) { return _world->CreateObject(std::move(name), this); }

}  // namespace engine
