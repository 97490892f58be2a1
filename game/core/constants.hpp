#pragma once
// Game-wide constants and the look-ups built on them: hearts, the targeted-object tint, the colour each
// hueling unlocks, the items that need a return to an earlier level, and level and chapter names.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math/color.hpp"
#include "game/records/drawing_data.hpp"
#include "game/records/enums.hpp"
#include "game/records/olvex_colors.hpp"
#include "game/records/power_type.hpp"

namespace game {

struct Constants {
    static constexpr int maxHearts = 10;
    // (255, 191, 191, 255) / 255
    static constexpr engine::Color interactedColor{1.0f, 0.7490196f, 0.7490196f, 1.0f};

    // Developer drawings given away as gifts; each names the text asset "DevStickmenData/" + name.
    static constexpr std::array<const char*, 21> DevStickmen{
        "DevStickman01", "DevStickman02", "DevStickman03", "DevStickman04", "DevStickman05", "DevStickman06",
        "DevStickman07", "DevStickman08", "DevStickman09", "DevStickman10", "DevStickman11", "DevStickman12",
        "DevStickman13", "DevStickman14", "DevStickman15", "DevStickman16", "DevStickman17", "DevStickman18",
        "DevStickman19", "DevStickman20", "DevStickman21"};

    // The colour each hueling unlocks. The order matters: a colour's chapter is that of its first entry.
    static constexpr std::array<std::pair<HuelingID, OlvexColor>, 14> LevelColors{{
        {HuelingID::Level1x1, OlvexColor::AirForceBlue},
        {HuelingID::Level1x2, OlvexColor::BlizzardBlue},
        {HuelingID::Level2x1, OlvexColor::LightPeach},
        {HuelingID::Level2x2, OlvexColor::DarkTurqoise},
        {HuelingID::Level3x1, OlvexColor::Purple},
        {HuelingID::Level3x2, OlvexColor::DarkRed},
        {HuelingID::Level4x1, OlvexColor::DarkBlue},
        {HuelingID::Level4x2, OlvexColor::OrangeYellow},
        {HuelingID::Level5x1, OlvexColor::HunterGreen},
        {HuelingID::Level5x2, OlvexColor::LightHunterGreen},
        {HuelingID::Level6x1, OlvexColor::LightGray},
        {HuelingID::Level6x2, OlvexColor::DarkGray},
        {HuelingID::Level7x1, OlvexColor::LightYellow},
        {HuelingID::Level7x2, OlvexColor::LightTurquoise},
    }};

    // Items that need a return to an earlier level; collecting one earns the backtrack achievement.
    static constexpr std::array<PuzzlePieceID, 7> backTrackPuzzlePieces{
        PuzzlePieceID::Level1x1, PuzzlePieceID::Level1x2, PuzzlePieceID::Level2x1, PuzzlePieceID::Level3x2,
        PuzzlePieceID::Level4x2, PuzzlePieceID::Level5x2, PuzzlePieceID::Level6x1};
    static constexpr std::array<HuelingID, 4> backTrackHuelings{HuelingID::Level1x1, HuelingID::Level1x2,
                                                                HuelingID::Level4x2, HuelingID::Level5x2};

    // Throws std::out_of_range for an id without a colour (a programming error).
    static OlvexColor GetHuelingFromID(HuelingID id);
    // Localised "Chapter1" ... "Chapter7" for the chapter of the first hueling of that colour, else
    // "Nowhere".
    static std::string GetChapterFromColor(OlvexColor color);
    // Localised "Chapter<level>Title", or "FullTitle" when the localisation has no such text.
    static std::string GetChapterTitleFromLevel(int level);
    // Localised "Chapter" followed by the level's number.
    static std::string GetChapterFromLevelID(LevelID id);
    // Localised title of a level scene: "Chapter1Title" ... "Chapter8Title", "LevelSelect", "MysteryMarks"
    // or "FullTitle".
    static std::string GetChapterTitleFromSceneName(std::string_view level);
    // "Level 1" ... "Level 8" (exact case) give Level1 ... Level8, anything else Unknown.
    static LevelID GetLevelIDFromSceneName(std::string_view level);
    // 1 ... 8 for "Level 1" ... "Level 8", else 0.
    static int GetLevelIntFromSceneName(std::string_view level);
    // The palette colour a wire of that power is drawn in; white for None and unknown values.
    static engine::Color GetColorFromPowerType(PowerType powerType);
    // The drawing kind of a held tool; Stickman and false for anything but a pickaxe, sword or key.
    static bool GetDrawingTypeFromTool(ToolType toolType, DrawingType& drawingType);
    // Leaf, Wire, Egg, Rain and Ice: the drawings made in the world rather than on the canvas.
    static bool IsWorldDrawing(DrawingType type);
};

}  // namespace game
