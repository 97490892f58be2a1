/*
 * Polls the power boxes each frame, passes the result to the elevator and the animator, and starts
 * or stops the sound when that result differs from the previous frame's. A control panel message
 * can clear the cosmetic flag, which the next frame step then reads. The subscription behind it is
 * made in OnStart and undone in OnDestroy, with _subscribed keeping the two paired.
 */
#include "game/world/machines/elevator_gear_box.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/drawn_items/power/wireable.hpp"
#include "game/world/machines/control_panel.hpp"
#include "game/world/machines/elevator.hpp"

namespace game {

void ElevatorGearBox::DescribeFields(engine::Fields<ElevatorGearBox> f) {
    f.add("powerBoxes", &ElevatorGearBox::powerBoxes);
    f.add("elevator", &ElevatorGearBox::elevator);
    f.add("powerOnClip", &ElevatorGearBox::powerOnClip);
    f.add("fakePowered", &ElevatorGearBox::fakePowered);
}

void ElevatorGearBox::OnStart() {
    _anim = GetComponentInChildren<engine::Animator>();
    _audioSource = GetComponentInChildren<engine::AudioSource>();
    if (Messenger::instance && !_subscribed) {
        Messenger::instance->Subscribe(ControlPanel::kChannel,
                                       {this, &ElevatorGearBox::OnControlPanelMessage});
        _subscribed = true;
    }
}

void ElevatorGearBox::OnDestroy() {
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(ControlPanel::kChannel,
                                         {this, &ElevatorGearBox::OnControlPanelMessage});
    _subscribed = false;
}

bool ElevatorGearBox::AllBoxesPowered() const {
    for (const auto& box : powerBoxes) {
        // An empty reference in the list counts as an unpowered box, so one unfilled slot keeps
        // the elevator off.
        if (!box || !box->activated) return false;
    }
    return true;
}

void ElevatorGearBox::OnFrame() {
    if (!elevator) return;
    const bool powered = AllBoxesPowered();
    elevator->Powered = powered;
    // fakePowered reaches the animator only; the elevator and the sound follow the real state.
    if (_anim) _anim->SetBool("Powered", powered || fakePowered);
    // _lastPowered starts false, so boxes that are live on the first frame still count as a change
    // and start the sound.
    if (powered == _lastPowered) return;
    _lastPowered = powered;
    if (!_audioSource) return;
    if (!powered) {
        _audioSource->Stop();
        return;
    }
    if (powerOnClip) _audioSource->PlayOneShot(powerOnClip);
    _audioSource->PlayDelayed(kHumDelay);
}

void ElevatorGearBox::OnControlPanelMessage(const Message& message) {
    if (message.message == ControlPanel::kCrush) fakePowered = false;
}

}  // namespace game
