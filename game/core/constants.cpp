#include "game/core/constants.hpp"

#include <stdexcept>

#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"

namespace game {

namespace {

// Outside a running world (tools, some tests) there are no tables, and a table answers a key it does
// not hold with the key itself, so the key is the right fallback.
std::string Localize(const std::string& key) {
    if (engine::World::current() == nullptr) return key;
    return engine::Localization::Current().Get(key);
}

}  // namespace

OlvexColor Constants::GetHuelingFromID(HuelingID id) {
    for (const auto& [hueling, color] : LevelColors) {
        if (hueling == id) return color;
    }
    throw std::out_of_range(
        "No color associated with the requested level id. Add the requested level id to "
        "Constants.LevelColors");
}

std::string Constants::GetChapterFromColor(OlvexColor color) {
    for (const auto& [hueling, c] : LevelColors) {
        // Two huelings per chapter: ids 0 and 1 are chapter 1, 2 and 3 chapter 2, and so on.
        if (c == color) return Localize("Chapter" + std::to_string(static_cast<int>(hueling) / 2 + 1));
    }
    return Localize("Nowhere");
}

std::string Constants::GetChapterTitleFromLevel(int level) {
    std::string key = "Chapter" + std::to_string(level) + "Title";
    std::string text = Localize(key);
    // The tables answer a key they do not hold with the key itself.
    return text == key ? Localize("FullTitle") : text;
}

std::string Constants::GetChapterFromLevelID(LevelID id) {
    return Localize("Chapter" + std::to_string(static_cast<int>(id)));
}

std::string Constants::GetChapterTitleFromSceneName(std::string_view level) {
    int number = GetLevelIntFromSceneName(level);
    if (number > 0) return Localize("Chapter" + std::to_string(number) + "Title");
    if (level == "LevelSelect") return Localize("LevelSelect");
    if (level == "SketchbookLevel") return Localize("MysteryMarks");
    return Localize("FullTitle");
}

LevelID Constants::GetLevelIDFromSceneName(std::string_view level) {
    return static_cast<LevelID>(GetLevelIntFromSceneName(level));
}

int Constants::GetLevelIntFromSceneName(std::string_view level) {
    // Exactly "Level N" with one digit N from 1 to 8.
    constexpr std::string_view prefix = "Level ";
    if (level.size() != prefix.size() + 1 || level.substr(0, prefix.size()) != prefix) return 0;
    char digit = level.back();
    return digit >= '1' && digit <= '8' ? digit - '0' : 0;
}

engine::Color Constants::GetColorFromPowerType(PowerType powerType) {
    switch (powerType) {
        case PowerType::Any:
            return OlvexColors::Gray;
        case PowerType::Green:
            return OlvexColors::PowerGreen;
        case PowerType::Red:
            return OlvexColors::DamageRed;
        case PowerType::Yellow:
            return OlvexColors::Yellow;
        case PowerType::Blue:
            return OlvexColors::PowerBlue;
        case PowerType::Orange:
            return OlvexColors::PowerOrange;
        default:
            return engine::Color::white();
    }
}

bool Constants::GetDrawingTypeFromTool(ToolType toolType, DrawingType& drawingType) {
    switch (toolType) {
        case ToolType::Pickaxe:
            drawingType = DrawingType::Pickaxe;
            return true;
        case ToolType::Sword:
            drawingType = DrawingType::Sword;
            return true;
        case ToolType::Key:
            drawingType = DrawingType::Key;
            return true;
        default:
            drawingType = DrawingType::Stickman;
            return false;
    }
}

bool Constants::IsWorldDrawing(DrawingType type) {
    int v = static_cast<int>(type);
    return v >= static_cast<int>(DrawingType::Leaf) && v <= static_cast<int>(DrawingType::Ice);
}

}  // namespace game
