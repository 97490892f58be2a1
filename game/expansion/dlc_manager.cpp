#include "game/expansion/dlc_manager.hpp"

#include "game/core/saving/save_game_manager.hpp"

namespace game {

std::vector<DrawingType> DLCManager::collectedPencils() {
    const SaveGameManager& save = SaveGameManager::instance();
    return isDLC ? save.skarrowData.collectedPencils : save.saveData.collectedPencils;
}

}  // namespace game
