#pragma once
// Component: a behaviour attached to a scene object. Content settings are public fields; the
// virtual hooks below are called by the world in creation order (see World for the frame order).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/entry_points.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/object.hpp"
#include "engine/time/routine.hpp"

namespace engine {

class SceneObject;
class Transform;
class ObjectHost;
class World;
class Time;
class Collider;
struct Collision;

class Component;

namespace detail {
enum HookFlags : uint32_t {
    kFrameHook = 1,
    kLateFrameHook = 2,
    kPhysicsStepHook = 4,
    kCollisionHook = 8,
    kTriggerHook = 16,
};
// What the world knows of a component class: how to make and copy it, which hooks it overrides, its
// entry points and its described content settings.
struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
    uint32_t hooks = 0;
    EntryTable entries;
    std::vector<FieldInfo> fields;
};
template <class T>
const ComponentType& TypeOf();
std::string Demangle(const char* mangled);
}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    // Copies settings only: a copy starts its own life cycle (used when cloning live objects).
    Component(const Component& other);
    ~Component() override;

    // --- hooks; each runs only while the component is alive -------------------------------------
    virtual void OnCreate() {}                // once, when its object is first active
    virtual void OnEnable() {}                // each time it becomes enabled on an active object
    virtual void OnStart() {}                 // once, before its first physics or frame step
    virtual void OnFrame() {}                 // once a frame
    virtual void OnLateFrame() {}             // once a frame, after animation
    virtual void OnPhysicsStep() {}           // once per physics step, before the simulation
    virtual void OnDisable() {}               // each time it stops being enabled and active
    virtual void OnDestroy() {}               // once, when destroyed (only if it was created)
    virtual void OnApplicationPause(bool) {}  // the application went to or came back from the background
    virtual void OnApplicationFocus(bool) {}  // the window gained or lost focus
    virtual void OnCollisionEnter(const Collision&) {}  // a collider of this object began touching
    virtual void OnCollisionStay(const Collision&) {}   // ... still touching after a physics step
    virtual void OnCollisionExit(const Collision&) {}   // ... stopped touching (or the other went away)
    virtual void OnTriggerEnter(Collider&) {}  // a collider entered a trigger of this object, or vice versa
    virtual void OnTriggerStay(Collider&) {}   // ... is still inside after a physics step
    virtual void OnTriggerExit(Collider&) {}   // ... left (or went away)
    virtual void OnMouseDown() {}  // a press began on a collider of this object (away from the interface)

    // --- where it lives ---------------------------------------------------------------------------
    SceneObject& sceneObject() const { return *_object; }
    Transform& transform() const;
    World& world() const;
    Time& time() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    std::string typeName() const;
    // What the world knows of this component's class (null only before it is attached).
    const detail::ComponentType* componentType() const { return _type; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return _stage == Stage::Live; }
    // Whether the class overrides any collision (or trigger) hook, so physics can skip the others.
    bool receivesCollisions() const { return _type && (_type->hooks & detail::kCollisionHook); }
    bool receivesTriggers() const { return _type && (_type->hooks & detail::kTriggerHook); }

    // --- look-ups on the same object and its hierarchy -----------------------------------------
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // --- routines ----------------------------------------------------------------------------------
    // Runs `routine` on this component (up to its first wait at once). Refused, with a warning,
    // while the object is inactive and once the component or its object is being destroyed (a
    // routine started then would outlive its owner).
    RoutineHandle StartRoutine(Routine routine);
    // Runs `routine` on this component but ends it also when `other` is destroyed,
    // for work that one object drives on behalf of another that may go away first (going inactive,
    // `other` keeps it).
    RoutineHandle StartRoutineBoundTo(Component& other, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    // --- entry points by name --------------------------------------------------------------------
    bool HasEntryPoint(std::string_view name) const;
    // Calls the entry point `name` with `arg`; false (and a warning) when there is none or the
    // argument does not fit.
    bool Call(std::string_view name, const EntryArg& arg = {});
    // Calls the entry point `name` after `delay` seconds of scaled time, as a routine of this component
    // (so it is dropped when the object goes inactive or is destroyed first); a delay of 0 or less
    // calls it at once.
    RoutineHandle CallLater(std::string name, float delay, EntryArg arg = {});

protected:
    // The doors of the world that holds this component's object.
    ObjectHost& host() const;

private:
    friend class World;
    friend class SceneObject;
    // One stage of life at a time: not yet created; created but not live (disabled, or its object
    // inactive); live (OnEnable has run and OnDisable has not); being torn down; dead.
    enum class Stage : uint8_t { Pending, Created, Live, Destroying, Dead };
    bool dead() const { return _stage == Stage::Dead; }
    bool goingOrGone() const { return _stage == Stage::Destroying || _stage == Stage::Dead; }

    SceneObject* _object = nullptr;
    const detail::ComponentType* _type = nullptr;
    Stage _stage = Stage::Pending;
    bool _enabled = true;
    bool _started = false;      // OnStart has run
    bool _startQueued = false;  // waits in the start queue
};

namespace detail {
template <class T>
const ComponentType& TypeOf() {
    static const ComponentType type = [] {
        ComponentType t;
        t.name = Demangle(typeid(T).name());
        if constexpr (std::is_default_constructible_v<T>) {
            t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        if constexpr (std::is_copy_constructible_v<T>) {
            t.clone = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        if constexpr (!std::is_same_v<decltype(&T::OnFrame), decltype(&Component::OnFrame)>)
            t.hooks |= kFrameHook;
        if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), decltype(&Component::OnLateFrame)>)
            t.hooks |= kLateFrameHook;
        if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), decltype(&Component::OnPhysicsStep)>)
            t.hooks |= kPhysicsStepHook;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter),
                                      decltype(&Component::OnCollisionEnter)> ||
                      !std::is_same_v<decltype(&T::OnCollisionStay), decltype(&Component::OnCollisionStay)> ||
                      !std::is_same_v<decltype(&T::OnCollisionExit), decltype(&Component::OnCollisionExit)>)
            t.hooks |= kCollisionHook;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), decltype(&Component::OnTriggerEnter)> ||
                      !std::is_same_v<decltype(&T::OnTriggerStay), decltype(&Component::OnTriggerStay)> ||
                      !std::is_same_v<decltype(&T::OnTriggerExit), decltype(&Component::OnTriggerExit)>)
            t.hooks |= kTriggerHook;
        if constexpr (requires(EntryPoints<T> e) { T::RegisterEntryPoints(e); }) {
            T::RegisterEntryPoints(EntryPoints<T>(t.entries));
        }
        if constexpr (requires(Fields<T> f) { T::DescribeFields(f); }) {
            T::DescribeFields(Fields<T>(t.fields));
        }
        return t;
    }();
    return type;
}
}  // namespace detail

}  // namespace engine
