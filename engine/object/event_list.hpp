#pragma once
// EventList: a list of calls that content binds (a target, an entry-point name and an argument),
// plus run-time listeners that code adds and removes by delegate equality.
#include <string>
#include <vector>

#include "engine/object/delegate.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/ref.hpp"

namespace engine {

class EventList {
public:
    struct Call {
        Ref<Object> target;  // a component, or a scene object (then every component that has it)
        std::string method;
        EntryArg arg;
    };
    std::vector<Call> calls;

    void AddListener(Delegate<> listener) { _listeners.push_back(std::move(listener)); }
    void RemoveListener(const Delegate<>& listener);
    void RemoveAllListeners() { _listeners.clear(); }
    size_t listenerCount() const { return _listeners.size(); }
    // Bound calls first, in order, then listeners; calls whose target is gone are skipped.
    void Invoke() const;

private:
    std::vector<Delegate<>> _listeners;
};

}  // namespace engine
