#include "game/expansion/destroy_if_pencil_collected.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/expansion/dlc_manager.hpp"

namespace game {

void DestroyIfPencilCollected::OnStart() {
    // With no manager the save manager answers for the run being played.
    const std::vector<DrawingType> pencils = DLCManager::instance
                                                 ? DLCManager::instance->collectedPencils()
                                                 : SaveGameManager::instance().collectedPencils();
    const bool collected = std::find(pencils.begin(), pencils.end(), drawingType) != pencils.end();
    if (collected != ifNotCollected) world().Destroy(&sceneObject());
}

}  // namespace game
