#pragma once
// Cutscene: one scripted sequence that a level places, known by the name of its scene object. Its
// steps run in list order under the cutscene controller; a skippable one is recorded as seen and
// offers the skip button from its second showing on.
#include <vector>

#include "engine/object/component.hpp"
#include "game/core/cutscenes/cutscene_instruction.hpp"

namespace game {

class Cutscene : public engine::Component {
public:
    bool skippable = false;
    float skipDelay = 0.5f;  // seconds added to the screen's own half second before the skip button shows
    std::vector<CutsceneInstruction> instructions;

    // Registers with the level's controller, when there is one.
    void OnCreate() override;
    // Leaves the controller's list.
    void OnDestroy() override;
    // The settings a level file may give.
    static void DescribeFields(engine::Fields<Cutscene> f);
};

}  // namespace game
