#include "game/cinematics/cutscene_trigger.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/cinematics/cutscene.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

void CutsceneTrigger::OnTriggerEnter(engine::Collider& other) {
    const auto& hooks = CutsceneController::hooks;
    if (hooks.deathMenuVisible && hooks.deathMenuVisible()) return;
    if (!cutscene || !other.CompareTag(TagConstants::Player)) return;
    if (CutsceneController::instance) CutsceneController::instance->StartCutscene(cutscene->name());
    if (disableOnShown) sceneObject().SetActive(false);
    shown = true;
}

}  // namespace game
