/*
 * Keeps the newest loader in a static reference and loads kGameScreenScene additively, leaving the
 * loaded scenes in place.
 */
#include "game/core/scenes/game_screen_loader.hpp"

#include "engine/scene/world.hpp"

namespace game {

engine::Ref<GameScreenLoader> GameScreenLoader::instance;

void GameScreenLoader::OnCreate() {
    instance = this;
    world().scenes().LoadScene(kGameScreenScene, engine::LoadSceneMode::Additive);
}

}  // namespace game
