#pragma once
// PlayerTriggerPersistent: a player trigger that also catches a player who is already inside when
// the volume is switched on, by setting the flag again in every stay report. An owner that clears
// the flag while the player is still inside sees it set again at the next report.
#include "game/actors/player_trigger.hpp"

namespace game {

class PlayerTriggerPersistent : public PlayerTrigger {
public:
    // In every physics step a living player stays inside: sets the flag.
    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
