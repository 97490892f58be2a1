/*
 * Answers the reach question through the trigger, with a missing playerTrigger counting as out of
 * reach, and names two fields for level files.
 */
#include "game/actors/interact_target.hpp"

#include "engine/object/scene_object.hpp"
#include "game/actors/player_trigger.hpp"

namespace game {

bool InteractTarget::PlayerInReach() const { return playerTrigger && playerTrigger->playerIsPresent(); }

void InteractTarget::DescribeFields(engine::Fields<InteractTarget> f) {
    f.add("playerTrigger", &InteractTarget::playerTrigger);
    f.add("supportedToolTypes", &InteractTarget::supportedToolTypes);
}

}  // namespace game
