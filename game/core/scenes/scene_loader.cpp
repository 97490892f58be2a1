/*
 * Switches scenes by way of the loading screen, passing on the wanted scene's name in the static
 * levelName.
 */
#include "game/core/scenes/scene_loader.hpp"

#include "engine/scene/world.hpp"

namespace game {

bool SceneLoader::Load(const std::string& level) {
    auto& world = engine::world();
    world.time().timeScale = 1.0f;
    // Set before the load is asked for, so the name is there whenever the loading screen reads it.
    levelName = level;
    auto& scenes = world.scenes();
    if (!scenes.LoadScene(kLoadingScreen, engine::LoadSceneMode::Single)) return false;
    if (scenes.IsLoadQueued(kLoadingScreen)) return true;
    auto* active = scenes.GetActiveScene();
    return active && active->name() == kLoadingScreen;
}

void SceneLoader::Reload() {
    auto* active = engine::world().scenes().GetActiveScene();
    Load(active ? active->name() : std::string());
}

}  // namespace game
