#pragma once
// Scene registry and loading: single and additive, immediate or asynchronous with progress.
// A single load requested during a frame replaces the loaded scenes at the end of that frame;
// requested between frames, at once. A load requested while another scene is being loaded, or from
// a hook running outside a frame, waits for the end of the next frame, so no scene is torn down
// while its own hooks run. Objects kept across loads survive single loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/delegate.hpp"
#include "engine/time/routine.hpp"

namespace engine {

class Scene;
class SceneObject;
class World;

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

// An asynchronous load: progress rises to 0.9 while loading and holds there until
// allowSceneActivation is set; the scene then activates at the end of a frame (progress 1, done).
class SceneLoadOperation final : public AsyncOperation {
public:
    bool allowSceneActivation = true;
    bool isDone() const override { return _done; }
    float progress() const override { return _progress; }
    const std::string& sceneName() const { return _name; }
    // Called once the scene has activated.
    std::vector<std::function<void()>> completed;

private:
    friend class SceneManager;
    std::string _name;
    LoadSceneMode _mode = LoadSceneMode::Single;
    bool _unload = false;
    Scene* _unloadTarget = nullptr;
    float _progress = 0;
    bool _done = false;
    int _framesLoading = 0;
};

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    // Content registers each scene by name; buildIndex -1 means not in the build list.
    void Register(std::string name, int buildIndex, SceneBuilder builder);
    // Registers the scene file at `path` under the name and build index it gives itself; the file is
    // read once, here, and each load builds from what was read. False (and a warning) when it is no
    // scene file.
    bool RegisterFile(const std::string& path);
    // Every scene file (*.json) in `folder`, in name order; how many were registered.
    int RegisterFolder(const std::string& folder);
    bool IsRegistered(std::string_view name) const;
    // Every registered scene's name, in alphabetical order.
    std::vector<std::string> RegisteredNames() const;
    // The builder of one scene (null when none) and its build index (-1 when none).
    const SceneBuilder* FindBuilder(std::string_view name) const;
    int BuildIndexOf(std::string_view name) const;
    int sceneCountInBuildSettings() const;
    std::string NameOfBuildIndex(int buildIndex) const;

    // False (and an error line) when no such scene is registered.
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Whether a load of `name` was requested and waits for the end of a frame.
    bool IsLoadQueued(std::string_view name) const;
    // Null (and an error line) when no such scene is registered.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoadOperation> UnloadSceneAsync(Scene& scene);
    std::shared_ptr<SceneLoadOperation> UnloadSceneAsync(std::string_view name);

    Scene* GetActiveScene() const { return _active; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    int sceneCount() const;  // loaded scenes, the kept-objects scene not counted
    Scene* GetSceneAt(int index) const;

    // Moves a root object (and its children) into the scene that single loads keep.
    void KeepAcrossLoads(SceneObject& object);
    Scene& keptScene();

    // Frames an asynchronous load spends loading before it reaches 0.9.
    int asyncLoadFrames = 4;
    // Called after each scene has loaded and its objects have been created.
    std::vector<Delegate<Scene&, LoadSceneMode>> sceneLoaded;
    void AddSceneLoaded(Delegate<Scene&, LoadSceneMode> d) { sceneLoaded.push_back(std::move(d)); }
    void RemoveSceneLoaded(const Delegate<Scene&, LoadSceneMode>& d);

    // Internal, called by the world at the end of each frame.
    void ProcessLoads();
    Scene& EnsureActiveScene();

private:
    struct Entry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    const Entry* FindEntry(std::string_view name) const;
    const Entry* FindEntry(int buildIndex) const;
    // Takes a copy: a builder may register scenes, which moves the registry.
    void LoadNow(Entry entry, LoadSceneMode mode);
    void Unload(Scene& scene);
    void TearDownRoots(Scene& scene);
    void UnloadAllBut(const Scene& kept);
    Scene& NewScene(std::string name, int buildIndex);

    World& _world;
    std::vector<Entry> _registry;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _kept;
    Scene* _active = nullptr;
    uint64_t _nextHandle = 1;
    int _loadDepth = 0;                                          // scenes being built and created right now
    std::vector<std::pair<std::string, LoadSceneMode>> _queued;  // by name: Register may move entries
    std::vector<std::shared_ptr<SceneLoadOperation>> _async;
};

}  // namespace engine
