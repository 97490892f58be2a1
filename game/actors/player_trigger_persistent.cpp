/*
 * Repeats the entry check on each stay report, so presence returns without a new entry.
 */
#include "game/actors/player_trigger_persistent.hpp"

namespace game {

void PlayerTriggerPersistent::OnTriggerStay(engine::Collider& other) { MarkPresentIfLivingPlayer(other); }

}  // namespace game
