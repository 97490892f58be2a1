#include "game/core/scenes/additive_level_loader.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

engine::Ref<AdditiveLevelLoader> AdditiveLevelLoader::instance;

void AdditiveLevelLoader::OnCreate() {
    instance = this;
    if (loadOnStart) LoadLevel();
}

void AdditiveLevelLoader::LoadLevel() {
    auto& scenes = world().scenes();
    if (auto* old = loadedLevel.get()) {
        engine::Scene* oldScene = old->scene();
        world().Destroy(old);
        loadedLevel = nullptr;
        // Respawns reload the sub-level again and again; its emptied scene goes too, so they do not
        // pile up. The scene this loader lives in is never the sub-level's.
        if (oldScene && oldScene != sceneObject().scene() && oldScene != &scenes.keptScene()) {
            scenes.UnloadSceneAsync(*oldScene);
        }
    }
    scenes.LoadScene(levelToLoad, engine::LoadSceneMode::Additive);
    callOnLoad.Invoke();
}

void AdditiveLevel::OnCreate() {
    if (auto* loader = AdditiveLevelLoader::instance.get()) loader->loadedLevel = &sceneObject();
}

}  // namespace game
