#include "game/world/collectibles/collect_pencil.hpp"

#include "game/core/saving/save_game_manager.hpp"

namespace game {

void CollectPencil::OnCollectFinished() {
    if (type == DrawingType::Friend) return;
    SaveGameManager& save = SaveGameManager::instance();
    const bool tool = type == DrawingType::Pickaxe || type == DrawingType::Sword || type == DrawingType::Key;
    if (tool && !save.saveData.sketchbookCollected) save.saveData.sketchbookCollected = true;
    save.CollectPencil(type);
}

}  // namespace game
