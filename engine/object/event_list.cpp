#include "engine/object/event_list.hpp"

#include <algorithm>

#include "engine/object/component.hpp"
#include "engine/object/scene_object.hpp"

namespace engine {

void EventList::RemoveListener(const Delegate<>& listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it != _listeners.end()) _listeners.erase(it);
}

void EventList::Invoke() const {
    // Copies: a call or a listener may edit the lists, or destroy the owner of this one.
    const std::vector<Call> bound = calls;
    std::vector<Delegate<>> listeners = _listeners;
    for (const Call& call : bound) {
        Object* target = call.target.get();
        if (auto* c = dynamic_cast<Component*>(target)) {
            c->Call(call.method, call.arg);
        } else if (auto* o = dynamic_cast<SceneObject*>(target)) {
            o->SendMessage(call.method, call.arg);
        }
    }
    for (const auto& l : listeners) l();
}

}  // namespace engine
