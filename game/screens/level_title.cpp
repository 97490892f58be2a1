/*
 * Reads a number out of the active scene's name once, on creation, and fills the two labels from
 * the lookups in Constants. A name that yields no number empties both.
 */
#include "game/screens/level_title.hpp"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/constants.hpp"

namespace game {

namespace {
// The whole number after the first space, as in "Level 3"; false for anything else.
bool LevelNumber(std::string_view scene, int& number) {
    const size_t space = scene.find(' ');
    if (space == std::string_view::npos) return false;
    std::string_view part = scene.substr(space + 1);
    part = part.substr(0, part.find(' '));
    if (part.empty()) return false;
    // from_chars stops at the first character that is no digit, so "3a" ends short of the part and
    // is refused. By then number already holds 3, so callers must go by the result.
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    return error == std::errc() && end == part.data() + part.size();
}
}  // namespace

void LevelTitle::OnCreate() {
    engine::Scene* active = world().scenes().GetActiveScene();
    const std::string scene = active ? active->name() : std::string();
    const bool isLevel = LevelNumber(scene, level);
    if (chapter) chapter->text = isLevel ? Constants::GetChapterFromLevelID(static_cast<LevelID>(level)) : "";
    if (title) title->text = isLevel ? Constants::GetChapterTitleFromLevel(level) : "";
}

}  // namespace game
