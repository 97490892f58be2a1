/*
 * Looks up and adds string keys in the save's completedPuzzles list. Record asks Done first, which
 * keeps it from adding a key twice, and writes the save as soon as one is added.
 */
#include "game/expansion/completion_keys.hpp"

#include <algorithm>
#include <optional>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

bool CompletionKeys::Done(const std::string& key) {
    if (key.empty()) return false;
    const StringList& done = SaveGameManager::instance().skarrowData.completedPuzzles;
    // The list holds optional strings, so the key is wrapped to compare; an entry without a value
    // matches no key.
    return std::find(done.begin(), done.end(), std::optional<std::string>(key)) != done.end();
}

bool CompletionKeys::Record(const std::string& key) {
    if (key.empty()) {
        engine::Log::Warning("A puzzle without a key was completed; nothing recorded");
        return false;
    }
    // A known key stops here, before the list is touched or the game saved.
    if (Done(key)) return false;
    SaveGameManager& save = SaveGameManager::instance();
    save.skarrowData.completedPuzzles.emplace_back(key);
    save.SaveGameData();
    return true;
}

bool CompletionKeys::IsPlayer(const engine::Collider& other) {
    return other.sceneObject().CompareTag(TagConstants::Player);
}

}  // namespace game
