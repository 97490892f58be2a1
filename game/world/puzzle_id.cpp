#include "game/world/puzzle_id.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "game/core/expansion_run.hpp"
#include "game/core/saving/save_game_manager.hpp"

namespace game {

namespace {

// One decimal place with a point, whatever the process's locale: a player who changes the device's
// language must still find every object the record holds. to_chars rounds the exact binary value to
// the nearest, as the "C" printf does, and never reads the locale.
std::string OneDecimal(float value) {
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<double>(value),
                                      std::chars_format::fixed, 1);
    return std::string(digits, result.ptr);
}

}  // namespace

bool PuzzleIds::InExpansion() { return game::InExpansion(); }

std::string PuzzleIds::Of(const engine::SceneObject& object) {
    if (!InExpansion()) return "";
    const engine::Vector3 p = object.transform().position();
    const std::string position =
        "(" + OneDecimal(p.x) + ", " + OneDecimal(p.y) + ", " + OneDecimal(p.z) + ")";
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
