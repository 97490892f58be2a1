/*
 * Connects the carried can to the message bus: it subscribes at start, plays its pour state when
 * the matching message arrives, and unsubscribes when destroyed.
 */
#include "game/drawn_items/watering_can.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "game/core/messaging/messenger.hpp"

namespace game {

void WateringCan::DescribeFields(engine::Fields<WateringCan> f) {
    f.add("toolType", &WateringCan::type)
        .add("handlePoint", &WateringCan::handlePoint);  // "type" names the component in a file
    f.add("rotateOnCarry", &WateringCan::rotateOnCarry).add("rotationOnCarry", &WateringCan::rotationOnCarry);
    f.add("avoidParenting", &WateringCan::avoidParenting);
}

void WateringCan::OnStart() {
    CarriedObject::OnStart();
    _animator = GetComponentInChildren<engine::Animator>(true);
    // Without a messenger the flag stays false, and OnDestroy then has nothing to undo.
    if (Messenger::instance && !_subscribed) {
        Messenger::instance->Subscribe(kChannel, {this, &WateringCan::OnLevelMessage});
        _subscribed = true;
    }
}

void WateringCan::OnDestroy() {
    // The subscription holds a pointer to this can, so it must not outlast it; the messenger
    // itself may already be gone.
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(kChannel, {this, &WateringCan::OnLevelMessage});
    _subscribed = false;
}

void WateringCan::OnLevelMessage(const Message& message) {
    // Other messages on the channel are ignored, as is a pour without an animator.
    if (message.message != kPourMessage || !_animator) return;
    _animator->Play(kPourState);
}

}  // namespace game
