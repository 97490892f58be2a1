/*
 * Keeps the registry of scene builders and the loaded scenes, and carries out load and unload
 * requests when the old scenes can go. LoadScene runs LoadNow at once when no frame, load or hook
 * is running and otherwise fills _queued; asynchronous operations wait in _async, and ProcessLoads
 * works through both at the end of a frame. LoadNow makes the new scene, takes down the others for
 * a single load, runs the builder inside a world build and then calls the sceneLoaded listeners.
 * The kept scene is held outside _scenes, so single loads and the scene count pass it by.
 */
#include "engine/scene/scene_manager.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/object/log.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/scene_file.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
constexpr const char* kKeptSceneName = "KeptAcrossLoads";

// "#3" for build index 3 (appended, not concatenated: gcc 12 warns falsely about the latter).
std::string BuildIndexName(int buildIndex) {
    std::string name = "#";
    name += std::to_string(buildIndex);
    return name;
}

void NotFound(std::string_view what) {
    Log::Error("Scene '" + std::string(what) + "' couldn't be loaded: it is not registered");
}
}  // namespace

SceneManager::SceneManager(World& world) : _world(world) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, int buildIndex, SceneBuilder builder) {
    // Registering a name again replaces its entry. The erase and the push_back may move other
    // entries, so a pointer from FindEntry or FindBuilder is good only until the next Register.
    std::erase_if(_registry, [&](const Entry& e) { return e.name == name; });
    _registry.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool SceneManager::RegisterFile(const std::string& path) {
    std::shared_ptr<const SceneFile> file = SceneFile::Load(path);
    if (!file) return false;
    if (file->isTemplate()) {
        Log::Warning(path + ": a template file, not a scene; not registered");
        return false;
    }
    // The lambda shares ownership of the parsed file, which therefore lives as long as this
    // builder or a copy of it.
    Register(file->name(), file->buildIndex(), [file](Scene& scene) { file->BuildScene(scene); });
    return true;
}

int SceneManager::RegisterFolder(const std::string& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (ec) Log::Warning("Scene folder '" + folder + "' cannot be read: " + ec.message());
    // Directory order is unspecified. Sorting fixes which file wins when two give the same scene
    // name: the later path.
    std::sort(files.begin(), files.end());
    int count = 0;
    for (auto& f : files) count += RegisterFile(f.string()) ? 1 : 0;
    return count;
}

const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) const {
    for (auto& e : _registry) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

const SceneManager::Entry* SceneManager::FindEntry(int buildIndex) const {
    // Several scenes may be registered with -1, which stands for no index, so a negative number
    // must match none.
    if (buildIndex < 0) return nullptr;
    for (auto& e : _registry) {
        if (e.buildIndex == buildIndex) return &e;
    }
    return nullptr;
}

bool SceneManager::IsRegistered(std::string_view name) const { return FindEntry(name) != nullptr; }

std::vector<std::string> SceneManager::RegisteredNames() const {
    std::vector<std::string> names;
    names.reserve(_registry.size());
    for (const Entry& e : _registry) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
}

const SceneBuilder* SceneManager::FindBuilder(std::string_view name) const {
    const Entry* e = FindEntry(name);
    return e ? &e->builder : nullptr;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    const Entry* e = FindEntry(name);
    return e ? e->buildIndex : -1;
}

int SceneManager::sceneCountInBuildSettings() const {
    return static_cast<int>(
        std::count_if(_registry.begin(), _registry.end(), [](auto& e) { return e.buildIndex >= 0; }));
}

std::string SceneManager::NameOfBuildIndex(int buildIndex) const {
    const Entry* e = FindEntry(buildIndex);
    return e ? e->name : std::string();
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const Entry* e = FindEntry(name);
    if (!e) {
        NotFound(name);
        return false;
    }
    // From inside a frame, a load or a hook, no scene may go while its objects' code still runs.
    if (_world.inFrame() || _loadDepth > 0 || _world._holdDepth > 0) {
        _queued.emplace_back(e->name, mode);
    } else {
        LoadNow(*e, mode);
    }
    return true;
}

// Looks at LoadScene requests only; those made through LoadSceneAsync sit in _async and do not
// count.
bool SceneManager::IsLoadQueued(std::string_view name) const {
    return std::any_of(_queued.begin(), _queued.end(), [&](auto& q) { return q.first == name; });
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const Entry* e = FindEntry(buildIndex);
    if (!e) {
        NotFound(BuildIndexName(buildIndex));
        return false;
    }
    return LoadScene(e->name, mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const Entry* e = FindEntry(name);
    if (!e) {
        NotFound(name);
        return nullptr;
    }
    // Nothing loads here; ProcessLoads moves the operation on. The caller shares it, so it can
    // still be read after the manager has dropped it.
    auto op = std::make_shared<SceneLoadOperation>();
    op->_name = e->name;
    op->_mode = mode;
    _async.push_back(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const Entry* e = FindEntry(buildIndex);
    if (!e) {
        NotFound(BuildIndexName(buildIndex));
        return nullptr;
    }
    return LoadSceneAsync(e->name, mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->_name = scene.name();
    op->_unload = true;
    // A raw pointer is enough: TearDownRoots clears it if the scene goes some other way first, and
    // the operation then completes without unloading anything.
    op->_unloadTarget = &scene;
    _async.push_back(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* s = GetSceneByName(name);
    if (!s) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be unloaded: it is not loaded");
        return nullptr;
    }
    return UnloadSceneAsync(*s);
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) return false;
    _active = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : _scenes) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (auto& s : _scenes) {
        if (s->buildIndex() == buildIndex) return s.get();
    }
    return nullptr;
}

int SceneManager::sceneCount() const { return static_cast<int>(_scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return _scenes[static_cast<size_t>(index)].get();
}

Scene& SceneManager::keptScene() {
    if (!_kept) {
        _kept.reset(new Scene(_world, kKeptSceneName, -1, _nextHandle++));
        _kept->_loaded = true;
    }
    return *_kept;
}

void SceneManager::KeepAcrossLoads(SceneObject& object) {
    Transform& root = object.transform().root();
    if (&root != &object.transform()) {
        Log::Warning("KeepAcrossLoads works on root objects; keeping the root of '" + object.name + "'");
    }
    SceneObject& r = root.sceneObject();
    Scene& kept = keptScene();
    if (r.scene() == &kept) return;
    // The root lists and each object's scene pointer must agree, so the root leaves its old list,
    // joins the kept one, and SetScene updates it with everything below it.
    if (Scene* s = r.scene()) std::erase(s->_roots, &r);
    kept._roots.push_back(&r);
    _world.SetScene(r, &kept);
}

void SceneManager::RemoveSceneLoaded(const Delegate<Scene&, LoadSceneMode>& d) {
    // Takes out one match, so a listener added twice is still called once.
    auto it = std::find(sceneLoaded.begin(), sceneLoaded.end(), d);
    if (it != sceneLoaded.end()) sceneLoaded.erase(it);
}

Scene& SceneManager::NewScene(std::string name, int buildIndex) {
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(_world, std::move(name), buildIndex, _nextHandle++)));
    return *_scenes.back();
}

Scene& SceneManager::EnsureActiveScene() {
    if (!_active) {
        Scene& s = NewScene("Untitled", -1);
        s._loaded = true;
        _active = &s;
    }
    return *_active;
}

void SceneManager::Unload(Scene& scene) {
    if (scene._unloading) return;
    TearDownRoots(scene);
    // The hold in TearDownRoots has ended, so between frames the objects are freed here; inside a
    // frame this does nothing and Step frees them at its end.
    _world.CompactWhenIdle();
}

void SceneManager::TearDownRoots(Scene& scene) {
    // Nothing is freed until every root is down, so the roots and teardown lists stay valid while
    // destroy hooks destroy other roots or spawn objects.
    World::HoldCompaction hold(_world);
    // Set before any hook runs: CreateObject then turns new objects away from this scene, and
    // World::TearDown leaves _roots alone while it is being walked.
    scene._unloading = true;
    // The first scene that is not going takes over. With none left, _active stays null until
    // EnsureActiveScene is asked.
    if (_active == &scene) {
        _active = nullptr;
        for (auto& s : _scenes) {
            if (!s->_unloading) {
                _active = s.get();
                break;
            }
        }
    }
    // Hooks may add roots (a child let go) and move others away, so each pass takes what is left;
    // torn-down roots stay in the list until the end, which keeps the whole unload linear.
    for (;;) {
        std::vector<SceneObject*> roots;
        for (SceneObject* o : scene._roots) {
            // A root that has been torn down, moved to another scene or given a parent no longer
            // passes, which is what lets the loop end.
            if (o->alive() && !o->_destroying && o->scene() == &scene && !o->transform().parent())
                roots.push_back(o);
        }
        if (roots.empty()) break;
        for (SceneObject* o : roots) {
            if (o->alive()) _world.TearDown(*o);
        }
    }
    scene._loaded = false;
    scene._roots.clear();
    for (auto& op : _async) {
        if (op->_unloadTarget == &scene && !op->_done) op->_unloadTarget = nullptr;
    }
    // Frees the scene itself; the reference must not be used after this.
    std::erase_if(_scenes, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
}

void SceneManager::UnloadAllBut(const Scene& kept) {
    for (;;) {
        // Newest first, and searched afresh each time because Unload erases from _scenes.
        auto it = std::find_if(_scenes.rbegin(), _scenes.rend(), [&](auto& s) { return s.get() != &kept; });
        if (it == _scenes.rend()) return;
        Unload(**it);
    }
}

void SceneManager::LoadNow(Entry entry, LoadSceneMode mode) {
    // Holds the count up until LoadNow returns or throws, so a LoadScene from a builder, a hook or
    // a listener is queued instead of nesting.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(_loadDepth);
    // The new scene exists and is active before the old ones go, so whatever their destroy hooks
    // create lands in it rather than in a scene being freed.
    Scene& scene = NewScene(std::move(entry.name), entry.buildIndex);
    if (mode == LoadSceneMode::Single || !_active) _active = &scene;
    if (mode == LoadSceneMode::Single) UnloadAllBut(scene);
    // Creation hooks wait for EndBuild and so find the scene complete. A throwing builder must
    // close the build too, or the depth would not return to zero and later hooks would stay
    // pending.
    _world.BeginBuild();
    try {
        entry.builder(scene);
    } catch (...) {
        _world.EndBuild();
        throw;
    }
    scene._loaded = true;
    _world.EndBuild();
    // A copy, as listeners may add or remove listeners. Whether a receiver is alive is asked right
    // before its call, since an earlier one may have destroyed it.
    auto callbacks = sceneLoaded;
    for (auto& cb : callbacks) {
        if (cb.receiverAlive()) cb(scene, mode);
    }
}

void SceneManager::ProcessLoads() {
    // Taken out first, so loads requested by the hooks and builders run here wait for the next
    // call.
    auto queued = std::move(_queued);
    _queued.clear();
    for (auto& [name, mode] : queued) {
        if (const Entry* e = FindEntry(name)) {
            LoadNow(*e, mode);
        } else {
            NotFound(name);
        }
    }

    bool blocked = false;  // a load held at 0.9 keeps later ones from activating before it
    auto ops = _async;
    for (auto& op : ops) {
        if (op->_done) continue;
        if (op->_unload) {
            if (op->_unloadTarget) Unload(*op->_unloadTarget);
            op->_progress = 1.0f;
            op->_done = true;
        } else {
            op->_framesLoading++;
            // With asyncLoadFrames at 4, progress goes 0.225, 0.45, 0.675, 0.9 over four calls.
            // The max keeps a setting of 0 from dividing by zero.
            op->_progress = std::min(0.9f, 0.9f * static_cast<float>(op->_framesLoading) /
                                               static_cast<float>(std::max(1, asyncLoadFrames)));
            if (op->_progress < 0.9f || blocked || !op->allowSceneActivation) {
                // Later loads wait behind this one though they go on counting frames; unloads are
                // not held back.
                if (op->_progress >= 0.9f) blocked = true;
                continue;
            }
            const Entry* e = FindEntry(op->_name);
            if (e) LoadNow(*e, op->_mode);
            op->_progress = 1.0f;
            op->_done = true;
        }
        for (auto& cb : op->completed) cb();
    }
    // Works on the live list, not the copy, so operations added by callbacks stay for the next
    // call.
    std::erase_if(_async, [](auto& op) { return op->_done; });
}

}  // namespace engine
