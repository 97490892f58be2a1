/*
 * Passes an entry on to the base trigger only if toolNeeded is among the collected pencils. The
 * list is read on each entry, so a pencil collected later counts.
 */
#include "game/cinematics/conditional_cutscene_trigger.hpp"

#include <algorithm>

#include "game/core/saving/save_game_manager.hpp"

namespace game {

void ConditionalCutsceneTrigger::OnTriggerEnter(engine::Collider& other) {
    const auto& pencils = SaveGameManager::instance().skarrowData.collectedPencils;
    if (std::find(pencils.begin(), pencils.end(), toolNeeded) != pencils.end())
        CutsceneTrigger::OnTriggerEnter(other);
}

}  // namespace game
