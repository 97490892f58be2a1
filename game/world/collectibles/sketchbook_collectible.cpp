/*
 * Splits the pick-up in two: OnCollect writes the save on the first call, and StartCollection
 * plays the sequence and removes the object. The routine records nothing itself, so stopping it
 * midway loses no progress.
 */
#include "game/world/collectibles/sketchbook_collectible.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/core/saving/save_game_manager.hpp"

namespace game {

void SketchbookCollectible::OnCollect() {
    // Read before the base call, which may change pickedUp; repeated calls then skip the save.
    const bool first = !pickedUp;
    Collectible::OnCollect();
    if (!first) return;
    SaveGameManager& save = SaveGameManager::instance();
    save.saveData.sketchbookCollected = true;
    save.SaveGameData();
}

engine::Routine SketchbookCollectible::StartCollection() {
    co_await engine::EndOfFrame();
    StartPickUpCinematic();
    co_await engine::Seconds(pickUpTime);
    // Without a cinematic no cutscene message is sent, and the object goes right after pickUpTime.
    if (cutsceneInfo.enabled) {
        // The cutscene takes the camera on from here, so the screen stays as the cinematic left it.
        if (MainCamera::instance) MainCamera::instance->EndCinematic(false);
        if (Messenger::instance)
            Messenger::instance->Publish(MessengerConstants::KeyCutscene, Message(this, kCutscene));
        co_await engine::Seconds(kAfterCinematic);
    }
    world().Destroy(sceneObject());
}

}  // namespace game
