/*
 * Runs the pick-up as a routine: cinematic, pause, then OnCollectFinished and destruction. New
 * progress is saved before the screen is told of it, and the drop-down and the analytics report
 * follow whether or not anything was unlocked.
 */
#include "game/world/collectibles/page_fragments.hpp"

#include <string>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/services/analytics_service.hpp"
#include "game/world/world_screen.hpp"

namespace game {

void PageFragments::DescribeFields(engine::Fields<PageFragments> f) {
    Collectible::DescribeFields(f);
    f.add("level", &PageFragments::level);
}

engine::Routine PageFragments::StartCollection() {
    co_await engine::EndOfFrame();
    StartPickUpCinematic();
    co_await engine::Seconds(pickUpTime);
    // Without a cinematic the extra wait is skipped and movement is not disabled here.
    if (cutsceneInfo.enabled) {
        if (MainCamera::instance) MainCamera::instance->EndCinematic(true);
        // The chapter is over: the player stays put under the drop-down.
        if (Player::instance) Player::instance->DisableMovement();
        co_await engine::Seconds(kAfterCinematic);
    }
    // Called before Destroy, since it still uses the object's name and level.
    OnCollectFinished();
    world().Destroy(sceneObject());
}

void PageFragments::OnCollectFinished() {
    engine::Log::Info(name() + ": chapter " + std::to_string(level) + "'s pages picked up");
    SaveGameManager& save = SaveGameManager::instance();
    WorldScreen* screen = engine::Ask<WorldScreen>();
    // Progress only ever rises here: ending chapter 3 with 3 unlocked stores 4 in both fields,
    // while replaying it with 5 unlocked changes and saves nothing.
    if (save.saveData.levelsUnlocked < level + 1) {
        save.saveData.levelsUnlocked = level + 1;
        save.saveData.lastLevel = save.saveData.levelsUnlocked;
        save.SaveGameData();
        if (screen) {
            screen->CarryHeartRefillOver();
            screen->MarkPageUnlocked();
        }
    }
    if (screen) screen->ShowChapterComplete();
    AnalyticsService::instance().TrackLevelCompleted();
}

}  // namespace game
