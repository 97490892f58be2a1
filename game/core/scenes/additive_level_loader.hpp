#pragma once
// AdditiveLevelLoader: a scene's sub-level, loaded beside it and replaced on demand (respawn reloads
// it). The sub-level's root registers itself as `loadedLevel` through its AdditiveLevel component.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/event_list.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class AdditiveLevelLoader : public engine::Component {
public:
    static engine::Ref<AdditiveLevelLoader> instance;

    std::string levelToLoad;
    bool loadOnStart = true;
    engine::EventList callOnLoad;
    engine::Ref<engine::SceneObject> loadedLevel;

    void OnCreate() override;
    // Drops the sub-level now loaded (its object tree, and its scene, which would otherwise stay loaded
    // and empty) and loads a fresh copy beside this scene.
    void LoadLevel();

    static void RegisterEntryPoints(engine::EntryPoints<AdditiveLevelLoader> e) {
        e.add("LoadLevel", &AdditiveLevelLoader::LoadLevel);
    }
};

// On the root object of a sub-level scene.
class AdditiveLevel : public engine::Component {
public:
    void OnCreate() override;
};

}  // namespace game
