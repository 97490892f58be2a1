#pragma once
// A scene: a named set of root objects, built by a registered builder.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class World;

class Scene {
public:
    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    bool isLoaded() const { return _loaded; }
    uint64_t handle() const { return _handle; }
    World& world() const { return *_world; }

    // A new root object in this scene.
    SceneObject& Create(std::string name);
    const std::vector<SceneObject*>& GetRootObjects() const { return _roots; }
    int rootCount() const { return static_cast<int>(_roots.size()); }

private:
    friend class World;
    friend class SceneManager;
    Scene(World& world, std::string name, int buildIndex, uint64_t handle)
        : _world(&world), _name(std::move(name)), _buildIndex(buildIndex), _handle(handle) {}

    World* _world;
    std::string _name;
    int _buildIndex;
    uint64_t _handle;
    bool _loaded = false;
    bool _unloading = false;  // its roots are being torn down; new objects go elsewhere
    std::vector<SceneObject*> _roots;
};

}  // namespace engine
