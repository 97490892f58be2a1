#pragma once
// CutsceneTriggerPersistent: a cutscene trigger that also fires for a player already standing inside
// when it becomes active (or when the death menu closes), once.
#include "game/cinematics/cutscene_trigger.hpp"

namespace game {

class CutsceneTriggerPersistent : public CutsceneTrigger {
public:
    // While enabled and not yet shown, the player inside fires it as entering would.
    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
