#pragma once
// EventListTrigger: a trigger volume that runs the content's calls once when something enters it
// (only objects of `targetTag` when that is set), and then switches its object off unless told not
// to. It becomes ready when first active, or `readyDelay` seconds later; a `persistent` one also
// fires for what is already inside once it is ready. Clearing `triggered` arms it again.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/event_list.hpp"
#include "engine/object/fields.hpp"
#include "engine/time/routine.hpp"

namespace game {

class EventListTrigger : public engine::Component {
public:
    static void DescribeFields(engine::Fields<EventListTrigger> f);

    engine::EventList callMethods;
    std::string targetTag;  // empty: anything
    bool disableOnTriggered = true;
    bool persistent = false;
    bool triggered = false;
    float readyDelay = 0;

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    bool ready() const { return _ready; }

private:
    void TryFire(engine::Collider& other);
    engine::Routine BecomeReady();
    bool _ready = false;
};

}  // namespace game
