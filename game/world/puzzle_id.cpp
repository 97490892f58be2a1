#include "game/world/puzzle_id.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "game/core/expansion_run.hpp"
#include "game/core/saving/save_game_manager.hpp"

namespace game {

bool PuzzleIds::InExpansion() { return game::InExpansion(); }

std::string PuzzleIds::Of(const engine::SceneObject& object) {
    if (!InExpansion()) return "";
    const engine::Vector3 p = object.transform().position();
    // The number format is the device's (printf follows the process's locale), as the stored ids are.
    char position[96];
    std::snprintf(position, sizeof position, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z));
    std::string id = Expansion()->currentRoom() + object.name + position;
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
    });
    return id;
}

bool PuzzleIds::Completed(const std::string& id) {
    const StringList& done = SaveGameManager::instance().skarrowData.completedPuzzles;
    return std::find(done.begin(), done.end(), std::optional<std::string>(id)) != done.end();
}

void PuzzleIds::Complete(const std::string& id) {
    if (Completed(id)) return;
    SaveGameManager& save = SaveGameManager::instance();
    save.DLCneedsToSave = true;
    save.skarrowData.completedPuzzles.emplace_back(id);
}

}  // namespace game
