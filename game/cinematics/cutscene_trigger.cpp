/*
 * Asks the controller to start a cutscene when a collider tagged as the player enters. The request
 * goes by name, so the cutscene must be in the controller's list, and the first one listed under
 * that name is used.
 */
#include "game/cinematics/cutscene_trigger.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/cinematics/cinematic_screen.hpp"
#include "game/cinematics/cutscene.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

void CutsceneTrigger::OnTriggerEnter(engine::Collider& other) {
    const CinematicScreen* screen = world().providers().Find<CinematicScreen>();
    if (screen && screen->deathMenuShown()) return;
    if (!cutscene || !other.CompareTag(TagConstants::Player)) return;
    if (CutsceneController::instance) CutsceneController::instance->StartCutscene(cutscene->name());
    // Happens even if the cutscene was only queued. With disableOnShown off, each new entry asks
    // again, since shown is not checked here.
    if (disableOnShown) sceneObject().SetActive(false);
    shown = true;
}

void CutsceneTrigger::DescribeFields(engine::Fields<CutsceneTrigger> f) {
    f.add("cutscene", &CutsceneTrigger::cutscene);
    f.add("disableOnShown", &CutsceneTrigger::disableOnShown);
}

}  // namespace game
