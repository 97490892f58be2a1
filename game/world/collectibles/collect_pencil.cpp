#include "game/world/collectibles/collect_pencil.hpp"

#include <algorithm>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_screen.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing_manager.hpp"

namespace game {

void CollectPencil::OnEnable() {
    if (!destroyIfCollected) return;
    const std::vector<DrawingType> collected = SaveGameManager::instance().collectedPencils();
    if (std::find(collected.begin(), collected.end(), type) != collected.end())
        world().Destroy(&sceneObject());
}

void CollectPencil::OnCollectFinished() {
    if (type != DrawingType::Friend) {
        SaveGameManager& save = SaveGameManager::instance();
        const bool tool =
            type == DrawingType::Pickaxe || type == DrawingType::Sword || type == DrawingType::Key;
        if (tool && !save.saveData.sketchbookCollected) save.saveData.sketchbookCollected = true;
        save.CollectPencil(type);
    }
    // The bars show the new pencil, and a tool with nothing drawn for it yet opens the canvas.
    if (auto* screen = engine::Ask<PlayerScreen>()) screen->RefreshGameUI();
    if (DrawingManager::instance) DrawingManager::instance->DrawingForNewPencil(type);
}

void CollectPencil::DescribeFields(engine::Fields<CollectPencil> f) {
    Collectible::DescribeFields(f);
    // "type" names the component itself in a file.
    f.add("drawingType", &CollectPencil::type);
    f.add("destroyIfCollected", &CollectPencil::destroyIfCollected);
}

}  // namespace game
