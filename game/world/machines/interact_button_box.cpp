/*
 * Resolves a press in two steps: the powered part here fires the animation and clears the damage,
 * then the base class handles the interaction whether or not there is power. FireMethod is a
 * separate path that turns an event's binding into a call by name on a component.
 */
#include "game/world/machines/interact_button_box.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"

namespace game {

void InteractButtonBox::DescribeFields(engine::Fields<InteractButtonBox> f) {
    PoweredInteractable::DescribeFields(f);
    f.add("pressState", &InteractButtonBox::pressState);
}

void InteractButtonBox::OnCreate() {
    PoweredInteractable::OnCreate();
    _anim = GetComponentInChildren<engine::Animator>();
}

void InteractButtonBox::OnInteraction() {
    if (powered) {
        if (_anim) _anim->SetTrigger(pressState);
        // Cleared before the base handler runs, so that handler starts from zero damage on every
        // powered press.
        _damage = 0;
    }
    PoweredInteractable::OnInteraction();
}

void InteractButtonBox::FireMethod(const engine::EventList& event) {
    if (event.calls.empty()) return;
    const engine::EventList::Call& call = event.calls.front();
    auto* target = dynamic_cast<engine::Component*>(call.target.get());
    // The cast gives null both for an empty target and for one that is not a component, so both
    // end in this warning.
    if (!target) {
        engine::Log::Warning("Button " + name() + " has no component to call " + call.method + " on");
        return;
    }
    if (!target->HasEntryPoint(call.method)) {
        engine::Log::Warning("Button " + name() + ": " + target->typeName() + " has no entry point " +
                             call.method);
        return;
    }
    target->Call(call.method, call.arg);
}

}  // namespace game
