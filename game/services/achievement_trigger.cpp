/*
 * Earns one achievement on a matching trigger contact and then removes the trigger through
 * RemoveSelf, which creation also uses when the save data already lists that achievement.
 */
#include "game/services/achievement_trigger.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/services/achievement_service.hpp"

namespace game {

void AchievementTrigger::DescribeFields(engine::Fields<AchievementTrigger> f) {
    f.add("achievement", &AchievementTrigger::achievement);
    f.add("destroyObjectOnTrigger", &AchievementTrigger::destroyObjectOnTrigger);
    f.add("targetTag", &AchievementTrigger::targetTag);
}

// The search compares against `achievement`, so the field must hold its loaded value before this
// runs.
void AchievementTrigger::OnCreate() {
    const auto& earned = SaveGameManager::instance().saveData.collectedAchievements;
    if (std::find(earned.begin(), earned.end(), achievement) != earned.end()) RemoveSelf();
}

void AchievementTrigger::OnTriggerEnter(engine::Collider& other) {
    if (_spent) return;  // removal waits for the frame's end; a second collider meanwhile earns nothing
    if (!targetTag.empty() && !other.CompareTag(targetTag)) return;
    AchievementService::instance().EarnAchievement(achievement, true);
    RemoveSelf();
}

void AchievementTrigger::RemoveSelf() {
    // Set before Destroy, so a contact arriving while the removal is pending is ignored, also when
    // OnCreate asked for it.
    _spent = true;
    if (destroyObjectOnTrigger)
        world().Destroy(&sceneObject());
    else
        world().Destroy(this);
}

}  // namespace game
