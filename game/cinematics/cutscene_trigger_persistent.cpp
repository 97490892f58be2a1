/*
 * Stay callbacks reuse the enter handler while enabled and not shown.
 */
#include "game/cinematics/cutscene_trigger_persistent.hpp"

namespace game {

void CutsceneTriggerPersistent::OnTriggerStay(engine::Collider& other) {
    if (enabled() && !shown) CutsceneTrigger::OnTriggerEnter(other);
}

}  // namespace game
