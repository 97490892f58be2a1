/*
 * Owns the objects and systems, drives the frame, and brings objects to life and takes them down
 * in a fixed order of hooks. Step sets the times, then runs starts, physics steps, hooks, routines
 * and systems, and last the destroys, scene loads and freeing. BeginBuild and EndBuild hold
 * creation hooks back until the outermost build closes, so scenes, templates and clones are whole
 * before their code runs. Teardown only marks things dead; Compact frees them when no hold is in
 * force, so hooks may create and destroy while lists are being walked.
 */
#include "engine/scene/world.hpp"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "engine/object/log.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/frame_profile.hpp"

namespace engine {

namespace {
World*& CurrentWorld() {
    static World* world = nullptr;  // the engine's one running world
    return world;
}

// Records the references copied while a clone is built, so they can be re-aimed afterwards.
class CloneRefs final : public detail::CloneTracker {
public:
    // Remembers the tracker it replaces, so clones can nest as long as they end in reverse order.
    CloneRefs() : _previous(current()) { current() = this; }
    ~CloneRefs() { current() = _previous; }
    void Track(RefBase* ref) override { _refs.insert(ref); }
    void Untrack(RefBase* ref) override { _refs.erase(ref); }
    std::vector<RefBase*> Take() {
        current() = _previous;
        return {_refs.begin(), _refs.end()};
    }

private:
    detail::CloneTracker* _previous;
    std::unordered_set<RefBase*> _refs;
};

// Ends the build on each way out, exceptions included. For the outermost build the creation hooks
// run at that point, after the function's return value is worked out.
struct BuildScope {
    World& w;
    explicit BuildScope(World& world) : w(world) { w.BeginBuild(); }
    ~BuildScope() { w.EndBuild(); }
};
}  // namespace

World* World::current() { return CurrentWorld(); }

World& world() {
    World* w = World::current();
    if (!w) throw std::logic_error("no world is running");
    return *w;
}

World::World(std::unique_ptr<Clock> clock)
    : _clock(std::move(clock)), _routines(_time), _scenes(*this), _previous(CurrentWorld()) {
    // The former world was stored in _previous by the initialiser list, so this one can take its
    // place and give it back at the end.
    CurrentWorld() = this;
    _lastClock = _clock->Now();
}

World::~World() {
    // Objects go first, with their disable and destroy hooks, while every system still exists.
    // Index loop: a destroy hook may create objects, which go the same way; nothing is freed
    // before the last of them is done, so no teardown list points at freed memory.
    _inFrame = false;
    {
        HoldCompaction hold(*this);
        for (size_t i = 0; i < _objects.size(); ++i) {
            SceneObject* o = _objects[i].get();
            if (o && o->alive() && !o->_destroying && !o->transform().parent()) TearDown(*o);
        }
    }
    Compact();
    _systemOrder.clear();
    _systems.clear();
    CurrentWorld() = _previous;
}

// ---- frame ------------------------------------------------------------------------------------

void World::Step() {
    double now = _clock->Now();
    // A clock that runs backwards counts as no time. A long stall is cut short: with
    // maximumDeltaTime 0.1, a gap of 2 s adds 2 s to _realtime but 0.1 s to the unscaled time.
    double raw = std::max(0.0, now - _lastClock);
    _lastClock = now;
    double dt = std::min(raw, static_cast<double>(_time.maximumDeltaTime));
    _time._realtime += raw;
    _time._unscaledDeltaTime = static_cast<float>(dt);
    _time._unscaledTime += dt;
    _time._deltaTime = static_cast<float>(dt * std::max(0.0f, _time.timeScale));
    _time._time += _time._deltaTime;
    _time._frameCount++;

    _inFrame = true;
    // Clears the flag even when a hook throws; otherwise loads would be queued and freeing put off
    // as if a frame were still running.
    struct FrameEnd {
        bool& flag;
        ~FrameEnd() { flag = false; }
    } frameEnd{_inFrame};

    using Stage = FrameProfile::Stage;
    if (_profile) Lap(-1);
    RunPhase(&System::OnInput, static_cast<int>(Stage::Input));
    // Components waiting from earlier start before their first physics step; the call after the
    // steps catches those enabled during them, before their first OnFrame.
    RunStarts();
    Lap(static_cast<int>(Stage::Starts));
    int steps = 0;
    // Takes as many whole steps as fit: with fixedDeltaTime 0.02, _fixedTime 0.10 and _time 0.15,
    // two steps run and 0.01 is left for a later frame. The 1e-7 lets a step through that is short
    // only by rounding.
    while (_time._fixedTime + _time.fixedDeltaTime <= _time._time + 1e-7) {
        if (steps++ >= _time.maxPhysicsStepsPerFrame) {
            _time._fixedTime = _time._time;  // drop what is owed rather than fall further behind
            break;
        }
        PhysicsStep();
    }
    RunStarts();
    Lap(static_cast<int>(Stage::Starts));
    RunHooks(detail::kFrameHook);
    Lap(static_cast<int>(Stage::FrameHooks));
    _routines.Run(RoutinePhase::Frame);
    Lap(static_cast<int>(Stage::Routines));
    RunPhase(&System::OnAnimate, static_cast<int>(Stage::Animation));
    RunHooks(detail::kLateFrameHook);
    Lap(static_cast<int>(Stage::LateFrameHooks));
    RunPhase(&System::OnRender, static_cast<int>(Stage::Render));
    _routines.Run(RoutinePhase::EndOfFrame);
    Lap(static_cast<int>(Stage::EndOfFrame));
    RunPhase(&System::OnFrameEnd, static_cast<int>(Stage::EndOfFrame));
    // Destroys that are due run before a load takes scenes down, and Compact comes last, when no
    // hook or list walk of this frame can still use the dead objects.
    ProcessDestroys();
    _scenes.ProcessLoads();
    Compact();
    Lap(static_cast<int>(Stage::DestroysAndLoads));
}

// Books the time since the last lap under `stage` and starts the next; a negative stage only
// restarts. It reads the steady clock, not _clock, so the figures are real time whatever Clock the
// world was given.
void World::Lap(int stage) {
    if (!_profile) return;
    const double now =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (stage >= 0) _profile->Add(static_cast<FrameProfile::Stage>(stage), nullptr, now - _lapStart);
    _lapStart = now;
}

void World::RunPhase(void (System::*phase)(), int stage) {
    // A system made during the phase waits for the next one. A phase run from inside another takes
    // a list of its own.
    std::vector<System*> systems;
    // Borrows the member's storage to save an allocation per phase; a nested phase finds the
    // member empty.
    systems.swap(_phaseSystems);
    systems.assign(_systemOrder.begin(), _systemOrder.end());
    if (_profile) {
        Lap(stage);
        for (System* s : systems) {
            (s->*phase)();
            // A system's share only: the lap's start moves on without a part of the loop's own.
            const double before = _lapStart;
            Lap(-1);
            if (_profile) _profile->Add(static_cast<FrameProfile::Stage>(stage), s, _lapStart - before);
        }
    } else {
        for (System* s : systems) (s->*phase)();
    }
    systems.clear();
    if (_phaseSystems.empty()) _phaseSystems.swap(systems);
}

void World::PhysicsStep() {
    _time._fixedTime += _time.fixedDeltaTime;
    _time._physicsSteps++;
    _time._inPhysicsStep = true;
    struct StepEnd {
        bool& flag;
        ~StepEnd() { flag = false; }
    } stepEnd{_time._inPhysicsStep};
    RunHooks(detail::kPhysicsStepHook);
    _routines.Run(RoutinePhase::PhysicsStep);
    Lap(static_cast<int>(FrameProfile::Stage::PhysicsHooks));
    RunPhase(&System::OnPhysicsStep, static_cast<int>(FrameProfile::Stage::Physics));
}

void World::RunHooks(uint32_t hook) {
    auto& list = hook == detail::kFrameHook       ? _frameHooks
                 : hook == detail::kLateFrameHook ? _lateHooks
                                                  : _physicsHooks;
    size_t n = list.size();  // components added meanwhile wait for their start
    // Indexed because a hook that adds a component can make the list grow and move. Dead entries
    // keep their places until Compact, so the first n stay the same.
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->_stage != Component::Stage::Live || !c->_started) continue;
        if (hook == detail::kFrameHook) {
            c->OnFrame();
        } else if (hook == detail::kLateFrameHook) {
            c->OnLateFrame();
        } else {
            c->OnPhysicsStep();
        }
    }
}

void World::RunStarts() {
    while (!_startQueue.empty()) {
        std::vector<Component*> batch;
        // OnStart may bring up more components; they join the emptied queue and the outer loop
        // starts them in this same call.
        batch.swap(_startQueue);
        std::sort(batch.begin(), batch.end(),
                  [](Component* a, Component* b) { return a->instanceId() < b->instanceId(); });
        for (Component* c : batch) {
            // Cleared before the test, so a component passed over here can be queued again.
            c->_startQueued = false;
            if (c->_started || c->_stage != Component::Stage::Live)
                continue;  // a disabled one is queued again when enabled
            // Set before the call, so a disable and enable inside OnStart does not queue a second
            // start.
            c->_started = true;
            c->OnStart();
        }
    }
}

// ---- life cycle -------------------------------------------------------------------------------

void World::Register(Component& c) {
    _components.push_back(&c);
    if (c._type->hooks & detail::kFrameHook) _frameHooks.push_back(&c);
    if (c._type->hooks & detail::kLateFrameHook) _lateHooks.push_back(&c);
    if (c._type->hooks & detail::kPhysicsStepHook) _physicsHooks.push_back(&c);
}

void World::Awaken(Component& c) {
    SceneObject& o = c.sceneObject();
    // A component added to an object being torn down gets no hooks: it goes with the object.
    if (o._destroying || c.goingOrGone()) return;
    if (building()) {
        // The object is listed, not the component: EndBuild activates whole objects and comes back
        // here for each component.
        _pendingActivation.push_back(&o);
        return;
    }
    if (!o.activeInHierarchy()) return;
    // OnCreate may destroy this component or its object; the hold keeps both in memory for the
    // test that follows.
    HoldCompaction hold(*this);
    if (c._stage == Component::Stage::Pending) {
        c._stage = Component::Stage::Created;
        c.OnCreate();
    }
    // Asked anew because OnCreate may have disabled or destroyed the component or switched the
    // object off. The Created test also passes over one that the hook has already made Live.
    if (c._enabled && c._stage == Component::Stage::Created && !o._destroying && o.activeInHierarchy())
        Enable(c);
}

void World::Enable(Component& c) {
    HoldCompaction hold(*this);
    c._stage = Component::Stage::Live;
    c.OnEnable();
    // OnEnable may have disabled it again, and then no start is queued. One that has started does
    // not start again when re-enabled.
    if (!c._started && c._stage == Component::Stage::Live) QueueStart(c);
}

void World::Disable(Component& c) {
    HoldCompaction hold(*this);
    // Back to Created rather than Pending, so that enabling it later does not call OnCreate again.
    c._stage = Component::Stage::Created;
    c.OnDisable();
}

void World::QueueStart(Component& c) {
    if (c._startQueued) return;
    c._startQueued = true;
    _startQueue.push_back(&c);
}

void World::Activate(SceneObject& o) {
    HoldCompaction hold(*this);
    // Index loop: a hook may add components to this object.
    for (size_t i = 0; i < o._components.size(); ++i) {
        Component& c = *o._components[i];
        // A hook of an earlier component may have switched the object off or destroyed it; the
        // rest then get no hooks here.
        if (!o.activeInHierarchy() || o._destroying) return;
        Awaken(c);
    }
}

void World::Deactivate(SceneObject& o) {
    HoldCompaction hold(*this);
    for (size_t i = 0; i < o._components.size(); ++i) {
        Component& c = *o._components[i];
        if (c._stage == Component::Stage::Live) Disable(c);
        _routines.StopOwned(&c);
    }
}

void World::UpdateHierarchyActive(SceneObject& o, bool parentActive) {
    bool now = parentActive && o._activeSelf;
    // When this object's state stays the same, nothing below it can change either, so the walk
    // stops. An object with its own flag off, for one, stays inactive when its parent is switched
    // on.
    if (now == o._activeInHierarchy || o._destroying) return;
    HoldCompaction hold(*this);
    o._activeInHierarchy = now;
    if (now) {
        if (building()) {
            _pendingActivation.push_back(&o);
        } else {
            Activate(o);
        }
    } else {
        Deactivate(o);
    }
    // A copy of the list, as hooks may move children. The flag is read again for each child,
    // because an earlier child's hook may have switched this object off.
    auto kids = o.transform().children();
    for (Transform* t : kids) UpdateHierarchyActive(t->sceneObject(), o._activeInHierarchy);
}

void World::BeginBuild() { ++_buildDepth; }

void World::EndBuild() {
    // An inner build, such as a template made while a scene loads, leaves its objects to the
    // outermost one. The depth is 0 before the hooks run, so what they add is awakened at once.
    if (--_buildDepth > 0) return;
    HoldCompaction hold(*this);
    // Every creation hook of the build runs now, in creation order, before any start hook.
    while (!_pendingActivation.empty()) {
        std::vector<SceneObject*> pending;
        pending.swap(_pendingActivation);
        std::sort(pending.begin(), pending.end(),
                  [](SceneObject* a, SceneObject* b) { return a->instanceId() < b->instanceId(); });
        // Awaken lists an object once per component added, so one with three components appears
        // three times. Sorting has put the repeats side by side, where unique can drop them.
        pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
        for (SceneObject* o : pending) {
            if (o->alive() && o->activeInHierarchy()) Activate(*o);
        }
    }
}

SceneObject& World::CreateObject(std::string name, Scene* scene) {
    // A scene being unloaded takes no new objects (a destroy hook spawning something): they land in
    // the scene that stays active, which for a single load is the one replacing it.
    if (scene && scene->_unloading) scene = nullptr;
    Scene& s = scene ? *scene : _scenes.EnsureActiveScene();
    std::unique_ptr<SceneObject> owned(new SceneObject(*this, *this, std::move(name)));
    SceneObject& o = *owned;
    _objects.push_back(std::move(owned));
    o.transform()._stage = Component::Stage::Created;
    o._scene = &s;
    s._roots.push_back(&o);
    o._activeInHierarchy = true;
    return o;
}

void World::Reparent(SceneObject& o, Transform* oldParent) {
    Scene* scene = o.scene();
    // The transform already has its new parent when this runs. An object without an old parent was
    // a root and leaves the root list; below, it takes the scene of its new parent or, let go,
    // becomes the last root of the scene it is in.
    if (!oldParent && scene) std::erase(scene->_roots, &o);
    if (Transform* parent = o.transform().parent()) {
        scene = parent->sceneObject().scene();
    } else if (scene) {
        scene->_roots.push_back(&o);
    }
    SetScene(o, scene);
}

int World::RootIndex(const SceneObject& o) const {
    const Scene* s = o.scene();
    if (!s) return 0;
    auto it = std::find(s->_roots.begin(), s->_roots.end(), &o);
    return it == s->_roots.end() ? 0 : static_cast<int>(it - s->_roots.begin());
}

void World::SetScene(SceneObject& o, Scene* scene) {
    o._scene = scene;
    for (Transform* t : o.transform().children()) SetScene(t->sceneObject(), scene);
}

// ---- destruction ------------------------------------------------------------------------------

void World::Destroy(Object* target, float delay) {
    if (!target || !target->alive()) return;
    if (dynamic_cast<Transform*>(target)) {
        Log::Error("A transform cannot be destroyed on its own; destroy its scene object");
        return;
    }
    // -1 is due at the next ProcessDestroys whatever the time. A delay of 2 asked for at time 10
    // is due at 12, counted in scaled time.
    double due = delay > 0.0f ? _time._time + delay : -1.0;
    // Holds the liveness record instead of the object, which may be gone and freed before the
    // destroy is due.
    _destroys.push_back({target->liveness(), due});
}

void World::DestroyImmediate(Object* target) {
    if (!target || !target->alive()) return;
    if (auto* o = dynamic_cast<SceneObject*>(target)) {
        TearDown(*o);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("A transform cannot be destroyed on its own; destroy its scene object");
            return;
        }
        TearDown(*c);
    }
    CompactWhenIdle();
}

void World::CompactWhenIdle() {
    // Further up the call stack, code may still use dead objects while a hold, a frame or a build
    // is on. _needsCompact stays set, so a later Compact does the work.
    if (_holdDepth == 0 && !_inFrame && !building()) Compact();
}

void World::ProcessDestroys() {
    // Destroy hooks may destroy more; keep going until nothing due is left.
    for (int guard = 0; guard < 64; ++guard) {
        std::vector<std::shared_ptr<detail::Liveness>> due;
        std::vector<PendingDestroy> later;
        for (auto& d : _destroys) {
            if (d.due <= _time._time) {
                due.push_back(d.target);
            } else {
                later.push_back(d);
            }
        }
        // Put back before any teardown, so destroys requested by hooks join this list and the next
        // round sees them.
        _destroys.swap(later);
        if (due.empty()) return;
        for (auto& l : due) {
            Object* t = l->target;
            if (!t) continue;
            if (auto* o = dynamic_cast<SceneObject*>(t)) {
                TearDown(*o);
            } else if (auto* c = dynamic_cast<Component*>(t)) {
                TearDown(*c);
            }
        }
    }
}

void World::TearDown(Component& c) {
    if (c.goingOrGone() || c.sceneObject()._destroying) return;  // already on its way
    HoldCompaction hold(*this);
    // Decides which hooks are owed: OnDisable if it was Live, OnDestroy if it had got past Pending
    // and so had its OnCreate.
    const Component::Stage was = c._stage;
    // Marked first, so its own disable hook cannot enable it again or start a routine on it.
    c._stage = Component::Stage::Destroying;
    if (was == Component::Stage::Live) c.OnDisable();
    _routines.StopAll(&c);
    if (was != Component::Stage::Pending) c.OnDestroy();
    _routines.StopAll(&c);
    c._stage = Component::Stage::Dead;
    c.MarkDead();
    _needsCompact = true;
}

void World::TearDown(SceneObject& root) {
    if (!root.alive() || root._destroying) return;
    HoldCompaction hold(*this);
    // The teardown goes in passes over the whole tree: mark, disable, destroy, detach, declare
    // dead. When the first OnDestroy runs, live components everywhere in the tree have had
    // OnDisable, and no object of it is dead yet.
    std::vector<SceneObject*> order;
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (o->_destroying) continue;
        order.push_back(o);
        auto& kids = o->transform().children();
        // Pushed in reverse, so parents come before children and siblings keep their order when
        // popped.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->sceneObject());
    }
    // Marked throughout before any hook runs, so a second TearDown of any part returns at once and
    // Awaken gives no hooks to components added now.
    for (SceneObject* o : order) o->_destroying = true;
    for (SceneObject* o : order) {
        for (size_t i = 0; i < o->_components.size(); ++i) {
            Component& c = *o->_components[i];
            if (c._stage == Component::Stage::Live) Disable(c);
        }
    }
    for (SceneObject* o : order) {
        for (size_t i = 0; i < o->_components.size(); ++i) {
            Component& c = *o->_components[i];
            // The pass above has turned Live ones into Created. A Pending one is taken down
            // without OnDestroy, as it had no OnCreate; those torn down on their own are passed
            // over.
            if (c._stage != Component::Stage::Created && c._stage != Component::Stage::Pending) continue;
            const bool created = c._stage == Component::Stage::Created;
            c._stage = Component::Stage::Destroying;
            _routines.StopAll(&c);
            if (created) c.OnDestroy();
        }
    }
    TearDownNewChildren(order);
    // Detach the root, and anything a hook moved out of the tree, from its parent or scene; a scene
    // being unloaded drops all its roots at once.
    for (SceneObject* o : order) {
        Transform& t = o->transform();
        if (t._parent) {
            if (o != &root && t._parent->sceneObject()._destroying) continue;  // goes with its parent
            std::erase(t._parent->_children, &t);
            t._parent = nullptr;
        } else if (Scene* s = o->_scene; s && !s->_unloading) {
            std::erase(s->_roots, o);
        }
    }
    // Dead only now, so the hooks of the whole tree could still find each other's objects alive.
    for (SceneObject* o : order) {
        for (auto& c : o->_components) {
            _routines.StopAll(c.get());  // anything a destroy hook started on it
            c->_stage = Component::Stage::Dead;
            c->MarkDead();
        }
        o->_activeInHierarchy = false;
        o->MarkDead();
    }
    _needsCompact = true;
}

// Children that destroy hooks gave to objects being torn down go with them, hooks and all.
void World::TearDownNewChildren(const std::vector<SceneObject*>& order) {
    // The hooks of one such child may attach another, so passes go on until one finds nothing.
    for (bool found = true; found;) {
        found = false;
        for (SceneObject* o : order) {
            // A copy, because TearDown takes the child out of its parent's list.
            std::vector<Transform*> kids = o->transform().children();
            for (Transform* k : kids) {
                SceneObject& child = k->sceneObject();
                if (child._destroying || !child.alive()) continue;
                TearDown(child);
                found = true;
            }
        }
    }
}

void World::Compact() {
    if (!_needsCompact || _holdDepth > 0) return;
    _needsCompact = false;
    auto dead = [](Component* c) { return c->dead(); };
    // The lists of raw pointers are cleared of dead entries first; after the freeing below, asking
    // dead() would read freed memory.
    std::erase_if(_components, dead);
    std::erase_if(_frameHooks, dead);
    std::erase_if(_lateHooks, dead);
    std::erase_if(_physicsHooks, dead);
    std::erase_if(_startQueue, dead);
    std::erase_if(_pendingActivation, [](SceneObject* o) { return !o->alive(); });
    // Dead objects and components are moved aside and destroyed at the end, so no destructor runs
    // while _objects is being walked or has gaps.
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    for (auto& o : _objects) {
        if (!o->alive()) {
            deadObjects.push_back(std::move(o));
            continue;
        }
        auto& comps = o->_components;
        for (auto& c : comps) {
            if (c->dead()) _graveyard.push_back(std::move(c));
        }
        std::erase(comps, nullptr);
    }
    std::erase(_objects, nullptr);
    _graveyard.clear();
    deadObjects.clear();
}

// ---- templates and clones ---------------------------------------------------------------------

SceneObject* World::Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    const Placement placement{position, rotation};
    return BuildTemplate(path, parent, &placement);
}

SceneObject* World::Instantiate(std::string_view path, Transform* parent) {
    return BuildTemplate(path, parent, nullptr);
}

SceneObject* World::Instantiate(std::string_view path, Scene& scene) {
    return BuildTemplate(path, nullptr, nullptr, &scene);
}

SceneObject* World::BuildTemplate(std::string_view path, Transform* parent, const Placement* placement,
                                  Scene* inScene) {
    // Copied: building a template file's first instance may register more recipes.
    const TemplateRecipe* found = _resources.FindTemplate(path);
    if (!found) {
        Log::Error("No template at '" + std::string(path) + "'");
        return nullptr;
    }
    const TemplateRecipe recipe = *found;
    // "Prefabs/Key" gives the name "Key"; a path without a slash is the name itself.
    std::string_view name =
        path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1);
    BuildScope scope(*this);
    Scene* scene = parent ? parent->sceneObject().scene() : inScene;
    SceneObject& root = CreateObject(std::string(name), scene);
    root.templatePath = std::string(path);
    if (parent) root.transform().SetParent(parent, false);
    // Runs with the parent already set. A position the recipe sets is replaced by the placement
    // below, when one is given.
    recipe(root);
    // Placed inside the build, so creation hooks see where it was asked to be.
    if (placement) root.transform().SetPositionAndRotation(placement->position, placement->rotation);
    return &root;
}

SceneObject& World::Instantiate(const SceneObject& original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    const Placement placement{position, rotation};
    return CloneObject(original, parent, &placement);
}

SceneObject& World::Instantiate(const SceneObject& original, Transform* parent) {
    return CloneObject(original, parent, nullptr);
}

SceneObject& World::CloneObject(const SceneObject& original, Transform* parent, const Placement* placement) {
    // Creation hooks wait at least until this scope ends, so they find the final name, placement
    // and re-aimed references.
    BuildScope scope(*this);
    std::vector<std::pair<Object*, Object*>> pairs;
    std::vector<RefBase*> refs;
    SceneObject* copy = nullptr;
    {
        CloneRefs tracker;
        copy = &CloneTree(original, parent, pairs);
        refs = tracker.Take();
    }
    std::unordered_map<Object*, Object*> map(pairs.begin(), pairs.end());
    // A reference into the original tree is turned to the copy's counterpart, one to anything
    // outside stays: a cloned door points to its own cloned lock but to the same player.
    for (RefBase* r : refs) {
        Object* target = r->object();
        auto it = target ? map.find(target) : map.end();
        if (it != map.end()) r->Retarget(it->second);
    }
    copy->name = original.name + "(Clone)";
    if (placement) copy->transform().SetPositionAndRotation(placement->position, placement->rotation);
    return *copy;
}

SceneObject& World::CloneTree(const SceneObject& original, Transform* parent,
                              std::vector<std::pair<Object*, Object*>>& map) {
    Scene* scene = parent ? parent->sceneObject().scene() : original.scene();
    if (scene && scene == &_scenes.keptScene()) scene = nullptr;  // clones land in the active scene
    SceneObject& o = CreateObject(original.name, scene);
    o.tag = original.tag;
    o.layer = original.layer;
    o.templatePath = original.templatePath;
    o._activeSelf = original._activeSelf;
    o._activeInHierarchy = original._activeSelf;
    map.emplace_back(const_cast<SceneObject*>(&original), &o);
    // Entered by hand, because the loop below passes over the transform that CreateObject has
    // already made.
    map.emplace_back(&original.transform(), &o.transform());
    o.transform().CopyPlacement(original.transform());
    if (parent) o.transform().SetParent(parent, false);
    for (auto& c : original._components) {
        if (c->goingOrGone() || c.get() == &original.transform()) continue;
        if (!c->_type || !c->_type->clone) {
            Log::Warning("Component " + c->typeName() + " cannot be copied; the clone of '" + original.name +
                         "' goes without it");
            continue;
        }
        std::unique_ptr<Component> copy = c->_type->clone(*c);
        Component& added = o.Attach(std::move(copy), *c->_type);
        map.emplace_back(c.get(), &added);
        Awaken(added);
    }
    for (Transform* child : original.transform().children())
        CloneTree(child->sceneObject(), &o.transform(), map);
    return o;
}

// ---- look-ups ---------------------------------------------------------------------------------

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (auto& o : _objects) {
        if (o && o->alive() && o->activeInHierarchy() && o->tag == tag) return o.get();
    }
    return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (auto& o : _objects) {
        if (o && o->alive() && o->activeInHierarchy() && o->tag == tag) out.push_back(o.get());
    }
    return out;
}

SceneObject* World::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (auto& o : _objects) {
        // "Door/Lock" starts from any active object named Door, not only a root, and goes on to
        // the next Door when one has no active Lock.
        if (!o || !o->alive() || !o->activeInHierarchy() || o->name != first) continue;
        if (slash == std::string_view::npos) return o.get();
        SceneObject* child = o->FindChild(nameOrPath.substr(slash + 1));
        if (child && child->activeInHierarchy()) return child;
    }
    return nullptr;
}

// ---- systems and application state ------------------------------------------------------------

void World::AddSystem(std::type_index type, std::unique_ptr<System> s) {
    _systemOrder.push_back(s.get());
    _systems.emplace_back(type, std::move(s));
    // Stable, so systems of equal order() keep the order they were made in; _systems itself is not
    // sorted.
    std::stable_sort(_systemOrder.begin(), _systemOrder.end(),
                     [](System* a, System* b) { return a->order() < b->order(); });
}

void World::SetApplicationPaused(bool paused) {
    HoldCompaction hold(*this);
    // References, not pointers: a hook may destroy other components at once.
    std::vector<Ref<Component>> comps(_components.begin(), _components.end());
    // The list is fixed before the first hook, so components made by a hook get no call.
    for (auto& r : comps) {
        Component* c = r.get();
        if (c && c->_stage == Component::Stage::Live) c->OnApplicationPause(paused);
    }
}

void World::SetApplicationFocused(bool focused) {
    HoldCompaction hold(*this);
    // References, not pointers: a hook may destroy other components at once.
    std::vector<Ref<Component>> comps(_components.begin(), _components.end());
    for (auto& r : comps) {
        Component* c = r.get();
        // Live is tested right before each call, as an earlier hook may have disabled this
        // component.
        if (c && c->_stage == Component::Stage::Live) c->OnApplicationFocus(focused);
    }
}

}  // namespace engine
