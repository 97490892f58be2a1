#pragma once
// The main game's progress record. Plain fields that components change directly through the save
// manager; the defaults are those of a new game.
#include <cstdint>
#include <vector>

#include "game/records/date_time.hpp"
#include "game/records/drawing_data.hpp"
#include "game/records/enums.hpp"
#include "game/records/olvex_colors.hpp"
#include "game/records/string_list.hpp"

namespace game {

class SaveData {
public:
    std::vector<DrawingType> collectedPencils;
    std::vector<LevelID> collectedHeartCrystals;
    std::vector<PuzzlePieceID> collectedPuzzlePieces;
    std::vector<OlvexColor> collectedHuelings;
    StringList cutscenesSeen;
    StringList collectedSecretStickmen;
    std::vector<LevelID> collectedDevStickmenLevels;
    std::vector<GameAchievement> collectedAchievements;
    DrawingType selectedSketchbookTab = DrawingType::Stickman;
    ToolType selectedTool = ToolType::None;
    int16_t selectedKey = 0;
    int16_t selectedPickaxe = 0;
    int16_t selectedStickman = 0;
    int16_t selectedFriend = 0;
    int16_t selectedSword = 0;
    GraphicsLevel graphicsLevel = GraphicsLevel::Auto;
    float musicVolume = 0.75f;
    float soundVolume = 1.0f;
    int32_t lastLevel = 1;
    int32_t levelsUnlocked = 0;
    int32_t timesOpened = 0;
    bool introComplete = false;
    bool sharingExplained = false;
    bool hasShared = false;
    bool sketchbookCollected = false;
    bool sketchbookTutorialShown = false;  // this run only; never saved
    bool friendSaved = false;
    bool evilDefeated = false;
    bool collectionsComplete = false;
    DateTime lastCheckedForAchievements;  // the zero date-time until first checked
    int32_t currentLanguage = 0;

    // The selected slot of a kind that has slots (stickman, friend and the three tools); 0 for the rest.
    int16_t GetIndexOfSelected(DrawingType type) const;
};

}  // namespace game
