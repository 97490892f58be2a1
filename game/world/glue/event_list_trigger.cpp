/*
 * Both collider callbacks lead into TryFire, which holds the conditions for firing; OnStart
 * decides whether readiness comes at once or through a routine.
 */
#include "game/world/glue/event_list_trigger.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"

namespace game {

void EventListTrigger::DescribeFields(engine::Fields<EventListTrigger> f) {
    f.add("callMethods", &EventListTrigger::callMethods);
    f.add("targetTag", &EventListTrigger::targetTag);
    f.add("disableOnTriggered", &EventListTrigger::disableOnTriggered);
    f.add("persistent", &EventListTrigger::persistent);
    f.add("triggered", &EventListTrigger::triggered);
    f.add("readyDelay", &EventListTrigger::readyDelay);
}

void EventListTrigger::OnStart() {
    if (readyDelay > 0) {
        StartRoutine(BecomeReady());
    } else {
        _ready = true;
    }
}

engine::Routine EventListTrigger::BecomeReady() {
    co_await engine::Seconds(readyDelay);
    _ready = true;
}

void EventListTrigger::OnTriggerEnter(engine::Collider& other) { TryFire(other); }

void EventListTrigger::OnTriggerStay(engine::Collider& other) {
    if (persistent) TryFire(other);
}

void EventListTrigger::TryFire(engine::Collider& other) {
    // An entry that comes too early is dropped, not stored: without `persistent` the object has to
    // enter again. An empty call list leaves the trigger unspent.
    if (!_ready || triggered || callMethods.calls.empty()) return;
    if (!targetTag.empty() && !other.CompareTag(targetTag)) return;
    callMethods.Invoke();
    if (disableOnTriggered) sceneObject().SetActive(false);
    // Set after the calls have run, so a call that clears `triggered` does not arm it again.
    triggered = true;
}

}  // namespace game
