#include "game/expansion/dlc_manager.hpp"

#include "game/core/saving/save_game_manager.hpp"

namespace game {

std::vector<DrawingType> DLCManager::collectedPencils() {
    return SaveGameManager::instance().collectedPencils();
}

}  // namespace game
