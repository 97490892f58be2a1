#pragma once
// CallbackTrigger: runs the content's calls when the player enters it; a single-fire one then
// switches its object off.
#include "engine/object/component.hpp"
#include "engine/object/event_list.hpp"
#include "engine/object/fields.hpp"

namespace game {

class CallbackTrigger : public engine::Component {
public:
    static void DescribeFields(engine::Fields<CallbackTrigger> f);

    engine::EventList callbackMethods;
    bool singleFire = true;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
