#pragma once
// Lets an animation event run a list of calls bound in the content.
#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/event_list.hpp"

namespace game {

class AnimatorEventDelegate : public engine::Component {
public:
    engine::EventList callMethods;

    // Runs the calls in order.
    void CallMethods() { callMethods.Invoke(); }

    static void RegisterEntryPoints(engine::EntryPoints<AnimatorEventDelegate> e) {
        e.add("CallMethods", &AnimatorEventDelegate::CallMethods);
    }
};

}  // namespace game
