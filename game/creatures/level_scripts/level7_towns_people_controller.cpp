/*
 * Runs in stages, one per frame at the earliest: goblins are struck off the list until it is
 * empty, the safe cutscene is started, and when no cutscene is active the townsfolk are settled,
 * after which the frame work ends for good. Without a controller or a cutscene the stages still
 * pass.
 */
#include "game/creatures/level_scripts/level7_towns_people_controller.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/actors/speech/speech_trigger.hpp"
#include "game/cinematics/cutscene.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/creatures/enemies/enemy_goblink.hpp"

namespace game {

void Level7TownsPeopleController::OnFrame() {
    if (_npcsMoved) return;
    if (!goblinks.empty()) {
        // At most one empty reference goes each frame, while dead goblins go all together; two
        // empty references need two frames.
        auto gone = std::find_if(goblinks.begin(), goblinks.end(), [](const auto& g) { return !g; });
        if (gone != goblinks.end()) goblinks.erase(gone);
        std::erase_if(goblinks, [](const auto& g) { return g && g->currentAction == CreatureAction::Dead; });
        // Even when this frame empties the list, the cutscene waits for the next.
        return;
    }
    if (!_safe) {
        _safe = true;
        if (CutsceneController::instance && safeCutscene)
            CutsceneController::instance->StartCutscene(safeCutscene.get());
        return;
    }
    if (CutsceneController::instance && CutsceneController::instance->cutsceneIsActive) return;
    SettleTownsfolk();
    _npcsMoved = true;
}

void Level7TownsPeopleController::SettleTownsfolk() {
    for (auto& npc : npcs) {
        if (!npc) continue;
        if (SpeechTrigger* trigger = npc->speechTrigger.get()) {
            if (npc->stickmanType == StickmanType::Miner) {
                trigger->animationIndex = 0;
            } else {
                trigger->useIdleText = true;
                trigger->showAnimation = false;
            }
            trigger->soundOnShow = npc->soundsGreet.clips.empty() ? nullptr : npc->soundsGreet.clips.front();
            trigger->sceneObject().SetActive(true);
        }
        if (npc->speechBubble) npc->speechBubble->bubbleAlignment = HorizontalAlignment::Center;
        if (npc->rigidbody) npc->rigidbody->SetUseGravity(true);
        npc->SetIsKinematic(true);
    }
}

void Level7TownsPeopleController::SetNPCPositions() {
    // After settling, a late call walks nobody. Places pair with people by index, so with 5 people
    // and 3 places the last two stay.
    if (_npcsMoved) return;
    for (size_t i = 0; i < npcs.size() && i < npcPositions.size(); ++i)
        if (npcs[i] && npcPositions[i]) npcs[i]->WalkToPoint(npcPositions[i]->position());
}

}  // namespace game
