#pragma once
// What the UI system tells the object under a touch. Any component on that object that also derives
// from UIEventHandler receives these, in component order. UIListenerList is a small list of
// comparable delegates for code that listens to a widget (click listeners and the like).
#include <algorithm>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/delegate.hpp"

namespace engine {

class UIEventHandler {
public:
    virtual ~UIEventHandler() = default;
    virtual void OnPress(bool /*pressed*/) {}    // a touch began (true) or ended (false) on this object
    virtual void OnClick() {}                    // a touch began and ended on this object without dragging
    virtual void OnHover(bool /*over*/) {}       // the primary pointer came over this object, or left it
    virtual void OnSelect(bool /*selected*/) {}  // this object became the selected one, or stopped being it
    virtual void OnDragStart() {}              // the touch that pressed this object moved past the threshold
    virtual void OnDrag(Vector2 /*delta*/) {}  // ... and moved again, by `delta` screen pixels
    virtual void OnDragEnd() {}                // ... and ended or was cancelled
};

template <class... Args>
class UIListenerList {
public:
    void Add(Delegate<Args...> listener) { _listeners.push_back(std::move(listener)); }
    void Remove(const Delegate<Args...>& listener) {
        auto it = std::find(_listeners.begin(), _listeners.end(), listener);
        if (it != _listeners.end()) _listeners.erase(it);
    }
    void Clear() { _listeners.clear(); }
    size_t size() const { return _listeners.size(); }
    bool empty() const { return _listeners.empty(); }
    bool Contains(const Delegate<Args...>& listener) const {
        return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
    }
    // A listener may add or remove listeners while it runs; this call still runs the ones it started with.
    void Invoke(Args... args) const {
        if (_listeners.empty()) return;
        auto copy = _listeners;
        for (const auto& l : copy) l(args...);
    }
    UIListenerList& operator+=(Delegate<Args...> listener) {
        Add(std::move(listener));
        return *this;
    }
    UIListenerList& operator-=(const Delegate<Args...>& listener) {
        Remove(listener);
        return *this;
    }

private:
    std::vector<Delegate<Args...>> _listeners;
};

}  // namespace engine
