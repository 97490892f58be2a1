#pragma once
// The world: every scene object and component, the clock and time, scenes, resources, routines and
// the engine systems. One frame (Step) runs, in this order:
//   input; start hooks; as many physics steps as the scaled time owes (each: physics-step hooks,
//   routines waiting for a physics step, the simulation and its contact callbacks); start hooks of
//   anything created meanwhile; frame hooks; routines waiting for a frame, seconds or a condition;
//   animation; late-frame hooks; rendering; end-of-frame routines; deferred destroys and scene loads.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/random.hpp"
#include "engine/object/component.hpp"
#include "engine/object/object_host.hpp"
#include "engine/object/ref.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/providers.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/system.hpp"
#include "engine/time/routine_runner.hpp"
#include "engine/time/time.hpp"

namespace engine {

class FrameProfile;

// The world is the host of its objects: object/ reaches it only through ObjectHost.
class World : private ObjectHost {
public:
    explicit World(std::unique_ptr<Clock> clock = std::make_unique<RealClock>());
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world being run; game code that is not a component reaches the engine through it.
    static World* current();

    Time& time() override { return _time; }
    const Time& time() const { return _time; }
    Clock& clock() { return *_clock; }
    SceneManager& scenes() { return _scenes; }
    Resources& resources() { return _resources; }
    // The component classes scene and template files may name.
    ComponentRegistry& components() { return _componentRegistry; }
    // The shared random source.
    Random& random() { return _random; }
    RoutineRunner& routines() override { return _routines; }
    // The components (and run-long services) that answer a lower library's interfaces.
    Providers& providers() { return _providers; }
    const Providers& providers() const { return _providers; }
    // Grows whenever any transform's placement changes, so systems that mirror placements (physics)
    // can tell cheaply whether anything moved since they last looked.
    uint64_t transformVersion() const { return movedCount(); }

    // Runs one frame at the clock's current time.
    void Step();
    bool inFrame() const { return _inFrame; }
    // Times each frame's stages into `profile` from now on (null: no more); the caller keeps it.
    void SetFrameProfile(FrameProfile* profile) { _profile = profile; }

    // --- objects -------------------------------------------------------------------------------
    // A new root object in `scene` (the active scene when null).
    SceneObject& CreateObject(std::string name, Scene* scene = nullptr);
    // Destroys a scene object (with its children) or a component at the end of the frame, or after
    // `delay` seconds of scaled time. Destroying something already gone does nothing.
    void Destroy(Object* target, float delay = 0.0f);
    void Destroy(Object& target, float delay = 0.0f) { Destroy(&target, delay); }
    // Tears down at once, with the disable and destroy hooks. Memory is freed only once no hook
    // or teardown is running any more (outside a frame) or at the end of the frame, so a hook may
    // destroy anything, itself included.
    void DestroyImmediate(Object* target);

    // Builds the template registered under `path`; null (and an error line) when there is none.
    // Position and rotation, when given, are set before the creation hooks run.
    SceneObject* Instantiate(std::string_view path, const Vector3& position = Vector3(0.0f),
                             const Quaternion& rotation = Quat::Identity(), Transform* parent = nullptr);
    SceneObject* Instantiate(std::string_view path, Transform* parent);
    // A template's instance as a new root of `scene`.
    SceneObject* Instantiate(std::string_view path, Scene& scene);
    // Clones a live object with its hierarchy and components; references that pointed inside the
    // copied hierarchy point inside the copy.
    SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr);
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);

    // --- look-ups across loaded scenes, in creation order ----------------------------------------
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Active objects only.
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    // An active object by name, or by a path of names from a root ("Root/Child").
    SceneObject* Find(std::string_view nameOrPath) const;

    // --- systems -------------------------------------------------------------------------------
    template <class S>
    S& system();
    template <class S>
    S* findSystem() const;

    // Application focus and pause, passed to every live component.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);

    // Holds back creation hooks while a scene or template is built; the outermost end runs them.
    void BeginBuild();
    void EndBuild();
    bool building() const { return _buildDepth > 0; }

private:
    friend class SceneManager;

    struct Placement {
        Vector3 position;
        Quaternion rotation;
    };
    // Holds back freeing dead objects while hooks or teardowns run: they may hold pointers into the
    // lists, and code that added a component may still hold it after a hook destroyed it.
    struct HoldCompaction {
        World& w;
        explicit HoldCompaction(World& world) : w(world) { ++w._holdDepth; }
        ~HoldCompaction() { --w._holdDepth; }
        HoldCompaction(const HoldCompaction&) = delete;
        HoldCompaction& operator=(const HoldCompaction&) = delete;
    };
    // Frees what teardowns left, unless a hook, a teardown, a build or a frame is under way (the
    // frame frees at its end). Called where a teardown asked for from outside all of them ends.
    void CompactWhenIdle();

    SceneObject* BuildTemplate(std::string_view path, Transform* parent, const Placement* placement,
                               Scene* inScene = nullptr);
    SceneObject& CloneObject(const SceneObject& original, Transform* parent, const Placement* placement);
    void TearDownNewChildren(const std::vector<SceneObject*>& order);
    void Register(Component& c) override;
    void Activate(SceneObject& o);  // o became active in the hierarchy
    void Deactivate(SceneObject& o);
    void Awaken(Component& c) override;
    void Enable(Component& c) override;
    void Disable(Component& c) override;
    void QueueStart(Component& c);
    void RunStarts();
    void RunHooks(uint32_t hook);
    void PhysicsStep();
    void ProcessDestroys();
    void TearDown(SceneObject& o);
    void TearDown(Component& c);
    void Compact();
    void UpdateHierarchyActive(SceneObject& o, bool parentActive) override;
    void Reparent(SceneObject& o, Transform* oldParent) override;
    int RootIndex(const SceneObject& o) const override;
    void SetScene(SceneObject& o, Scene* scene);
    SceneObject& CloneTree(const SceneObject& original, Transform* parent,
                           std::vector<std::pair<Object*, Object*>>& map);
    void AddSystem(std::type_index type, std::unique_ptr<System> s);

    std::unique_ptr<Clock> _clock;
    Time _time;
    Random _random;
    ComponentRegistry _componentRegistry;
    Resources _resources;
    RoutineRunner _routines;
    SceneManager _scenes;
    Providers _providers;

    std::vector<std::unique_ptr<SceneObject>> _objects;  // creation order; null once released
    std::vector<Component*> _components;                 // creation order; null once released
    std::vector<Component*> _frameHooks, _lateHooks, _physicsHooks;
    std::vector<Component*> _startQueue;
    std::vector<SceneObject*> _pendingActivation;        // built while building
    std::vector<std::unique_ptr<Component>> _graveyard;  // freed at the end of the frame
    struct PendingDestroy {
        std::shared_ptr<detail::Liveness> target;
        double due;
    };
    std::vector<PendingDestroy> _destroys;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> _systems;
    std::vector<System*> _systemOrder;
    // The systems of this moment, copied: a system made during a phase (a first ray cast from an input
    // handler makes the physics world) must not move the list under the loop; it joins the next phase.
    // Runs one phase on the systems present when it starts, on a list kept from frame to frame.
    void RunPhase(void (System::*phase)(), int stage);
    std::vector<System*> _phaseSystems;
    // The frame's timing, when asked for: the time since the last lap goes to `stage`.
    void Lap(int stage);
    FrameProfile* _profile = nullptr;
    double _lapStart = 0;
    World* _previous = nullptr;
    double _lastClock = 0;
    int _buildDepth = 0;
    int _holdDepth = 0;
    bool _inFrame = false;
    bool _needsCompact = false;
};

// The running world (throws when there is none: a programming error).
World& world();

// The running world's newest provider of interface I; null with no world or no provider.
template <class I>
I* Ask() {
    World* w = World::current();
    return w ? w->providers().Find<I>() : nullptr;
}

// ---- templates ----------------------------------------------------------------------------------

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (Component* c : _components) {
        if (!c || c->dead()) continue;
        if (!includeInactive && !c->sceneObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : _components) {
        if (!c || c->dead()) continue;
        if (!includeInactive && !c->sceneObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

template <class S>
S& World::system() {
    if (S* s = findSystem<S>()) return *s;
    auto owned = std::make_unique<S>(*this);
    S& ref = *owned;
    AddSystem(std::type_index(typeid(S)), std::move(owned));
    return ref;
}

template <class S>
S* World::findSystem() const {
    for (auto& [type, s] : _systems) {
        if (type == std::type_index(typeid(S))) return static_cast<S*>(s.get());
    }
    return nullptr;
}

}  // namespace engine
