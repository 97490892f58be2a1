/*
 * Gives a component its way to its surroundings: the accessors and routine calls go through
 * `_object`, so they need an attached component, and reach time, routines and enabling through its
 * host. `_stage` and the object's `_destroying` decide whether enabling or starting a routine may
 * proceed. Calls by name use the entry table in `_type`.
 */
#include "engine/object/component.hpp"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/object/log.hpp"
#include "engine/object/object_host.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/routine_runner.hpp"

namespace engine {

namespace detail {
// Falls back to the mangled text on failure. The malloc'd buffer is copied before it is freed, and
// free accepts null.
std::string Demangle(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : mangled;
    std::free(out);
    return name;
}
}  // namespace detail

// `_object`, `_type`, `_stage` and the start flags take their defaults, so even a copy of a Live
// component begins unattached and Pending.
Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

Component::~Component() = default;

Transform& Component::transform() const { return _object->transform(); }
World& Component::world() const { return _object->world(); }
Time& Component::time() const { return host().time(); }
ObjectHost& Component::host() const { return *_object->_host; }
const std::string& Component::name() const { return _object->name; }
const std::string& Component::tag() const { return _object->tag; }
bool Component::CompareTag(std::string_view t) const { return _object->tag == t; }
std::string Component::typeName() const {
    return _type ? _type->name : detail::Demangle(typeid(*this).name());
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Stored before the stage checks, so a Pending component keeps the setting although no host
    // call follows.
    _enabled = enabled;
    // Nothing comes back to life on an object being torn down: its disable hooks have run.
    if (!_object || goingOrGone() || _object->_destroying) return;
    if (enabled) {
        if (_stage == Stage::Created && _object->activeInHierarchy()) host().Enable(*this);
    } else if (_stage == Stage::Live) {
        host().Disable(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (goingOrGone() || _object->_destroying) {
        Log::Warning("Routine not started: '" + _object->name + "' is being destroyed");
        return {};
    }
    if (!_object->activeInHierarchy()) {
        Log::Warning("Routine not started: object '" + _object->name + "' is inactive");
        return {};
    }
    return host().routines().Start(this, std::move(routine));
}

RoutineHandle Component::StartRoutineBoundTo(Component& other, Routine routine) {
    if (other.goingOrGone() || other._object->_destroying) {
        Log::Warning("Routine not started: '" + other._object->name + "' is being destroyed");
        return {};
    }
    RoutineHandle handle = StartRoutine(std::move(routine));
    if (&other != this) host().routines().Bind(handle, &other);
    return handle;
}

void Component::StopRoutine(RoutineHandle handle) { host().routines().Stop(handle); }
void Component::StopAllRoutines() { host().routines().StopAll(this); }
bool Component::IsRunning(RoutineHandle handle) const { return host().routines().IsRunning(handle); }

bool Component::HasEntryPoint(std::string_view name) const { return _type && _type->entries.Has(name); }

namespace {
// Name and argument are taken by value so that they live in the coroutine's frame across the wait.
Routine CallAfter(Component& component, std::string name, float delay, EntryArg arg) {
    co_await Seconds(delay);
    component.Call(name, arg);
}
}  // namespace

// An empty handle is not always a refusal: with delay 0 the call has already been made, even on an
// inactive object, while with delay 2 an inactive object gets no call.
RoutineHandle Component::CallLater(std::string name, float delay, EntryArg arg) {
    if (delay <= 0) {
        Call(name, arg);
        return {};
    }
    return StartRoutine(CallAfter(*this, std::move(name), delay, std::move(arg)));
}

// True means the argument fitted; a routine entry point returns true even when StartRoutine
// refused to start it.
bool Component::Call(std::string_view name, const EntryArg& arg) {
    const EntryTable::Invoker* invoker = _type ? _type->entries.Find(name) : nullptr;
    if (!invoker) {
        Log::Warning("No entry point '" + std::string(name) + "' on " + typeName());
        return false;
    }
    if (!(*invoker)(*this, arg)) {
        Log::Warning("Entry point '" + std::string(name) + "' on " + typeName() +
                     " does not take that argument");
        return false;
    }
    return true;
}

}  // namespace engine
