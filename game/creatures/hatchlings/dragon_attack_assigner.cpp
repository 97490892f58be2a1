/*
 * Hands out attack points from the front of a list, one for each "start" message from a dragon. A
 * point leaves the list when given and is not put back, so the list's order is the order of
 * assignment.
 */
#include "game/creatures/hatchlings/dragon_attack_assigner.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/creatures/hatchlings/dragon.hpp"

namespace game {

void DragonAttackAssigner::OnStart() {
    // The flag keeps a repeated start from subscribing twice, and tells OnDestroy whether there is
    // anything to undo.
    if (!Messenger::instance || _subscribed) return;
    Messenger::instance->Subscribe(MessengerConstants::KeyDragon,
                                   {this, &DragonAttackAssigner::OnDragonMessage});
    _subscribed = true;
}

void DragonAttackAssigner::OnDestroy() {
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(MessengerConstants::KeyDragon,
                                         {this, &DragonAttackAssigner::OnDragonMessage});
    _subscribed = false;
}

void DragonAttackAssigner::OnDragonMessage(const Message& message) {
    if (message.message != "start") return;
    // Senders that are gone or are not dragons use up no point.
    auto* dragon = dynamic_cast<Dragon*>(message.sender.get());
    if (!dragon) return;
    // The dragon's target stays as it was; if that is null, its OnStart makes it hold by the nest.
    if (transforms.empty()) {
        engine::Log::Warning(name() + ": no attack point left for " + dragon->name());
        return;
    }
    dragon->attackTarget = transforms.front();
    transforms.erase(transforms.begin());
}

}  // namespace game
