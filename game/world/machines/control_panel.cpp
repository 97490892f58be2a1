/*
 * Turns polled flags, direct calls and a channel message into animator triggers, until `_crushed`
 * shuts the panel down. Button and Switch do nothing once it is set, and nothing here clears it.
 * The message subscription lasts from OnStart to OnDestroy.
 */
#include "game/world/machines/control_panel.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"

namespace game {

void ControlPanel::DescribeFields(engine::Fields<ControlPanel> f) {
    f.add("buttonTrigger", &ControlPanel::buttonTrigger);
    f.add("switch1Trigger", &ControlPanel::switch1Trigger);
    f.add("switch2Trigger", &ControlPanel::switch2Trigger);
    f.add("crushTrigger", &ControlPanel::crushTrigger);
}

void ControlPanel::OnStart() {
    _anim = GetComponent<engine::Animator>();
    if (!_anim) _anim = GetComponentInChildren<engine::Animator>();
    // With no Messenger at this moment the panel stays unsubscribed, and only `crushTrigger` or a
    // direct call can crush it.
    if (Messenger::instance && !_subscribed) {
        Messenger::instance->Subscribe(kChannel, {this, &ControlPanel::OnControlPanelMessage});
        _subscribed = true;
    }
}

void ControlPanel::OnDestroy() {
    // The subscription holds `this`, so it has to go before the panel does.
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(kChannel, {this, &ControlPanel::OnControlPanelMessage});
    _subscribed = false;
}

// The crush is handled last, so a button or switch flagged in the same frame still sends its
// trigger first.
void ControlPanel::OnFrame() {
    if (buttonTrigger) {
        buttonTrigger = false;
        Button();
    }
    if (switch1Trigger) {
        switch1Trigger = false;
        Switch(1);
    }
    if (switch2Trigger) {
        switch2Trigger = false;
        Switch(2);
    }
    if (crushTrigger) {
        crushTrigger = false;
        Crush();
    }
}

void ControlPanel::Button() {
    if (!_crushed && _anim) _anim->SetTrigger("Button");
}

void ControlPanel::Switch(int number) {
    // The number becomes part of the trigger's name: 2 sends "Switch2".
    if (!_crushed && _anim) _anim->SetTrigger("Switch" + std::to_string(number));
}

void ControlPanel::Crush() {
    if (_crushed) return;
    if (_anim) {
        _anim->SetTrigger("Crush");
        _anim->SetBool("IsCrushed", true);
    }
    // Set even without an animator, so crushed() holds either way.
    _crushed = true;
}

void ControlPanel::OnControlPanelMessage(const Message& message) {
    if (message.message == kCrush) Crush();
}

}  // namespace game
