/*
 * Adds to the base figure a shared reference to the current friend, gravity tied to the walking
 * plane, and a message sent whenever its body is set.
 */
#include "game/bosses/evil_friend.hpp"

#include "engine/physics/rigidbody.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"

namespace game {

engine::Ref<EvilFriend> EvilFriend::instance;

void EvilFriend::OnCreate() {
    // Set before the base setup, so code run from there can already find the friend.
    instance = this;
    Stickman::OnCreate();
}

void EvilFriend::OnDestroy() {
    // If another friend has taken over the instance, it stays.
    if (instance.get() == this) instance.reset();
}

void EvilFriend::MakeEvil() { evil = true; }

void EvilFriend::SetYWalking(bool on) {
    yWalking = on;
    if (rigidbody) rigidbody->SetUseGravity(!on);
}

void EvilFriend::SetStickmanDrawing(StickmanDrawing& body) {
    Stickman::SetStickmanDrawing(body);
    if (Messenger::instance)
        Messenger::instance->Publish(MessengerConstants::KeyFriend,
                                     Message(this, MessengerConstants::MessageStickmanSet));
}

}  // namespace game
