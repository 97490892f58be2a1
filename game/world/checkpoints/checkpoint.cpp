/*
 * Turns a player's presence or a matching message into a new respawn point. OnFrame polls the
 * trigger and OnCheckpointMessage listens on the bus; both lead to Activate, which registers with
 * the RespawnManager, starts the animation routine and publishes the checkpoint's own message.
 */
#include "game/world/checkpoints/checkpoint.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/core/scenes/additive_level_loader.hpp"
#include "game/world/checkpoints/respawn_manager.hpp"

namespace game {

void Checkpoint::OnEnable() {
    // Being switched off and on again must not subscribe a second time.
    if (_setUp) return;
    _setUp = true;
    _playerTrigger = GetComponentInChildren<PlayerTrigger>(true);
    _anim = GetComponentInChildren<engine::Animator>(true);
    if (Messenger::instance) {
        Messenger::instance->Subscribe(MessengerConstants::KeyCheckpoint,
                                       {this, &Checkpoint::OnCheckpointMessage});
        _subscribed = true;
    }
}

void Checkpoint::OnDestroy() {
    // Unsubscribes only if OnEnable found a messenger to subscribe to, and one still exists now.
    if (_subscribed && Messenger::instance) {
        Messenger::instance->Unsubscribe(MessengerConstants::KeyCheckpoint,
                                         {this, &Checkpoint::OnCheckpointMessage});
    }
}

void Checkpoint::OnFrame() {
    if (!activated && _playerTrigger && _playerTrigger->playerIsPresent()) Activate();
}

void Checkpoint::OnCheckpointMessage(const Message& message) {
    // An empty messageTrigger means no message activates this checkpoint; without that test, a
    // message with empty text would match it.
    if (!activated && !messageTrigger.empty() && message.message == messageTrigger) Activate();
}

void Checkpoint::Activate() {
    // Set before publishing, so a checkpoint whose own text equals its messageTrigger ignores the
    // echo, and a chain that loops back to it stops here.
    activated = true;
    // Without a manager there is no respawn point to set and no animation, but the message below
    // still goes out.
    if (RespawnManager* manager = RespawnManager::instance.get()) {
        manager->activeCheckpoint = this;
        StartRoutine(PlayActivation());
    }
    if (!messageOnActivate.empty() && Messenger::instance) {
        Messenger::instance->Publish(MessengerConstants::KeyCheckpoint, Message(this, messageOnActivate));
    }
}

engine::Routine Checkpoint::PlayActivation() {
    // The respawn point has already moved by now; the delay holds back the animation alone.
    co_await engine::Seconds(delay);
    if (_anim) _anim->SetTrigger("Activate");
}

void Checkpoint::DescribeFields(engine::Fields<Checkpoint> f) {
    f.add("delay", &Checkpoint::delay);
    f.add("levelReload", &Checkpoint::levelReload);
    f.add("messageTrigger", &Checkpoint::messageTrigger);
    f.add("messageOnActivate", &Checkpoint::messageOnActivate);
    f.add("changeBackgroundColor", &Checkpoint::changeBackgroundColor);
    f.add("newBackgroundColor", &Checkpoint::newBackgroundColor);
    f.add("queueOnRespawn", &Checkpoint::queueOnRespawn);
    f.add("dequeueOnRespawn", &Checkpoint::dequeueOnRespawn);
}

}  // namespace game
