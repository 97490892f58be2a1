#include "game/actors/interact_target.hpp"

#include "game/actors/player_trigger.hpp"

namespace game {

bool InteractTarget::PlayerInReach() const { return playerTrigger && playerTrigger->playerIsPresent(); }

}  // namespace game
