/*
 * Drives a fence section from its cut to its removal and passes the fall on to nearby sections by
 * message. A cut or a neighbour's message leads to OnDeath, which hands the section to physics and
 * publishes the news; OnFrame runs the two countdowns, one before the fall and one after it. The
 * messages link the sections, so none holds a reference to another.
 */
#include "game/world/breakables/choppable_wood_fence.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/messaging/messenger.hpp"

namespace game {

namespace {
constexpr const char* kChannel = "fence";
}

void ChoppableWoodFence::OnCreate() {
    InteractableDestructable::OnCreate();
    Subscribe(true);
    lastWakeGoblin = transform().position();
}

void ChoppableWoodFence::OnDestroy() { Subscribe(false); }

void ChoppableWoodFence::Subscribe(bool on) {
    // Asking for the state already held does nothing, so OnDestroy can unsubscribe again after
    // OnDeath has done so.
    if (on == _subscribed || !Messenger::instance) return;
    if (on) {
        Messenger::instance->Subscribe(kChannel, {this, &ChoppableWoodFence::OnFenceMessage});
    } else {
        Messenger::instance->Unsubscribe(kChannel, {this, &ChoppableWoodFence::OnFenceMessage});
    }
    _subscribed = on;
}

void ChoppableWoodFence::Setup() {
    InteractableDestructable::Setup();
    _anim = GetComponentInChildren<engine::Animator>();
    // Kinematic until TipOver, so that physics does not move a standing section; _defaultRot then
    // serves as the mark of upright.
    if (_rigidbody) _rigidbody->SetKinematic(true);
    _defaultRot = transform().rotation();
}

void ChoppableWoodFence::OnFenceMessage(const Message& message) {
    // Zero means that no neighbour has fallen yet. A running countdown is not restarted by further
    // messages.
    if (message.message != "destroyed" || _neighborCutCounter != 0) return;
    auto* sender = dynamic_cast<ChoppableWoodFence*>(message.sender.get());
    if (!sender || sender == this) return;
    // The reach is exclusive: a section exactly 4 units away stays up. With sections 3 units
    // apart, the second falls about 0.5 s after the first and the third, 6 units from the first,
    // at about 1 s through the second.
    if (engine::Distance(sender->transform().position(), transform().position()) >= kNeighbourReach) return;
    wakeGoblins = false;
    _neighborCutCounter = kNeighbourDelay;
}

void ChoppableWoodFence::OnFrame() {
    CountDownNeighbourCut();
    InteractableDestructable::OnFrame();
    CountDownRemoval();
}

void ChoppableWoodFence::CountDownNeighbourCut() {
    if (_neighborCutCounter <= 0) return;
    _neighborCutCounter -= time().deltaTime();
    if (_neighborCutCounter <= 0) _hp = -1;  // the destructible's step below fells it this frame
}

void ChoppableWoodFence::CountDownRemoval() {
    // Time counts only while the section is tilted. The counter starts at 4, so "IsDead" is set
    // after 3 s of tilt and the object goes after 4.
    if (engine::Quat::Angle(transform().rotation(), _defaultRot) <= 1e-3f) return;  // still upright
    _deathCounter -= time().deltaTime();
    if (_deathCounter <= 1 && !_knockedOver) {
        _knockedOver = true;
        if (_anim) _anim->SetBool("IsDead", true);
    }
    if (_deathCounter <= 0) world().Destroy(sceneObject());
}

void ChoppableWoodFence::OnDeath() {
    InteractableDestructable::OnDeath();
    if (_anim) _anim->SetTrigger("Cut");
    if (clickBounds) clickBounds->SetEnabled(false);
    isDead = true;
    engine::Log::Info(sceneObject().name + " falls");
    TipOver();
    // Unsubscribed before publishing, so a section on its way down takes no more part in the
    // channel.
    Subscribe(false);
    if (!Messenger::instance) return;
    Messenger::instance->Publish(kChannel, Message(this, "destroyed"));
    if (wakeGoblins) Messenger::instance->Publish("goblink", Message(this, "wake"));
}

void ChoppableWoodFence::TipOver() {
    if (!_rigidbody) return;
    // Impulses do not move a kinematic body, so this has to come before them.
    _rigidbody->SetKinematic(false);
    // A torque impulse of kTipTorque about world forward and no push: a couple of equal and opposite
    // pushes one unit apart. A single push would also shove the section along the ground, and a
    // fence shoved sideways slides and rights itself instead of tipping over where it stood.
    const engine::Vector3 base = _rigidbody->transform().position();
    // The arm (0, 1, 0) crossed with the push (-2, 0, 0) gives a torque of (0, 0, 2); the opposite
    // push at the base cancels the net force.
    const engine::Vector3 push(-kTipTorque, 0, 0);
    _rigidbody->AddForceAtPosition(push, base + engine::Vec::up, engine::ForceMode::Impulse);
    _rigidbody->AddForceAtPosition(-push, base, engine::ForceMode::Impulse);
}

void ChoppableWoodFence::DescribeFields(engine::Fields<ChoppableWoodFence> f) {
    InteractableDestructable::DescribeFields(f);
    f.add("clickBounds", &ChoppableWoodFence::clickBounds);
    f.add("wakeGoblins", &ChoppableWoodFence::wakeGoblins);
}

}  // namespace game
