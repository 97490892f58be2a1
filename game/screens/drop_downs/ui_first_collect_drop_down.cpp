/*
 * Decides at creation whether a first-pickup notice is still needed. If it is, the notice puts
 * itself into the GameScreen slot for its kind, where ShowFirstCollectPopup finds it, and then
 * waits switched off. If not, it destroys its object before touching any slot.
 */
#include "game/screens/drop_downs/ui_first_collect_drop_down.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/screens/game_screen.hpp"

namespace game {

void UIFirstCollectDropDown::DescribeFields(engine::Fields<UIFirstCollectDropDown> f) {
    UIDropDown::DescribeFields(f);
    // "type" names the component itself in a file, so the kind goes by a longer name there.
    f.add("collectibleType", &UIFirstCollectDropDown::type);
}

bool UIFirstCollectDropDown::AlreadyCollected() const {
    const SaveData& save = SaveGameManager::instance().saveData;
    switch (type) {
        case CollectibleType::Hueling:
            return !save.collectedHuelings.empty();
        case CollectibleType::HeartPiece:
            return !save.collectedHeartCrystals.empty();
        case CollectibleType::PuzzlePiece:
            return !save.collectedPuzzlePieces.empty();
        case CollectibleType::Pencil:
            return !save.collectedPencils.empty();
    }
    // A kind outside the four cases counts as not collected, so its notice is kept.
    return false;
}

void UIFirstCollectDropDown::Created() {
    if (SaveGameManager::instance().isDLC() || AlreadyCollected()) {
        world().Destroy(&sceneObject());
        // Returning here matters: registering or taking the tween would tie the screen to an
        // object about to go.
        return;
    }
    if (auto* screen = GameScreen::instance.get()) {
        switch (type) {
            case CollectibleType::Hueling:
                screen->firstColorPopup = this;
                break;
            case CollectibleType::HeartPiece:
                screen->firstHeartPopup = this;
                break;
            case CollectibleType::PuzzlePiece:
                screen->firstPuzzlePopup = this;
                break;
            case CollectibleType::Pencil:
                screen->firstPencilPopup = this;
                break;
        }
    }
    // The base step comes last; it switches the object off and listens for the end of the slide.
    UIDropDown::Created();
}

}  // namespace game
