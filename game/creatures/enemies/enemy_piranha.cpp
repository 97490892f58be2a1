/*
 * Listens on the "piranha" channel from start to destruction and turns a "kill" there into the
 * fish's own icing.
 */
#include "game/creatures/enemies/enemy_piranha.hpp"

#include "engine/object/scene_object.hpp"
#include "game/core/messaging/messenger.hpp"

namespace game {

void EnemyPiranha::OnStart() {
    Creature::OnStart();
    if (!Messenger::instance) return;
    Messenger::instance->Subscribe("piranha", {this, &EnemyPiranha::OnPiranhaMessage});
    // Stays false without a messenger, so OnDestroy removes only a subscription that was made.
    _subscribed = true;
}

void EnemyPiranha::OnDestroy() {
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe("piranha", {this, &EnemyPiranha::OnPiranhaMessage});
    Creature::OnDestroy();
}

void EnemyPiranha::OnIced() {
    // Set for ice from any source, so a later "kill" passes this fish by.
    _iced = true;
    Creature::OnIced();
}

void EnemyPiranha::OnPiranhaMessage(const Message& message) {
    if (message.message == "kill" && !_iced) OnIced();
}

}  // namespace game
