#pragma once
// ConditionalCutsceneTrigger: a cutscene trigger of the expansion that fires only once the player has
// collected the pencil of its kind.
#include "game/cinematics/cutscene_trigger.hpp"
#include "game/records/drawing_data.hpp"

namespace game {

class ConditionalCutsceneTrigger : public CutsceneTrigger {
public:
    DrawingType toolNeeded = DrawingType::Stickman;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
