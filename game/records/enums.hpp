#pragma once
// The enumerations shared by the save records, the drawings and the stick figures. Every one is stored
// and compared by its number, so the numbers are fixed here; the names double as text where the game
// shows or logs them (ToString gives the number for a value the enumeration does not name).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
struct FieldEnumName;
}

namespace game {

enum class ToolType : int32_t { None = 0, Pickaxe = 1, Sword = 2, Key = 3 };

// Also the index of a figure's actor slot in cutscenes, so the numbers run without gaps.
enum class StickmanType : int32_t {
    Player = 0,
    Friend = 1,
    Miner = 2,
    Farmer = 3,
    Scientist = 4,
    Chef = 5,
    Fisherman = 6
};

enum class StickmanAction : int32_t {
    None = 0,
    Idle = 1,
    Walking = 2,
    Collecting = 3,
    Chopping = 4,
    Attacking = 5,
    Unlocking = 6,
    Hurt = 7,
    Dying = 8,
    Dead = 9,
    Interacting = 10,
};

enum class StickmanVariant : int32_t { Default = 0, Happy = 1, Sad = 2, Scared = 3, Angry = 4 };

enum class StickmanVoice : int32_t {
    None = 0,
    Alert = 1,
    Celebrate = 2,
    Greet = 3,
    Interject = 4,
    Monologue = 5,
    Panic = 6,
    Angry = 7,
    Hurt = 8,
    Death = 9,
};

enum class DamageSource : int32_t {
    Generic = 0,
    Ink = 1,
    Rat = 2,
    FlameRock = 3,
    Drill = 4,
    Sword = 5,
    Evil = 6,
    GiantSnake = 7,
    InkDestroy = 8,
    Fire = 9,
};

enum class Hand : int32_t { Left = 0, Right = 1, None = 2 };

enum class GraphicsLevel : int32_t { Auto = 0, Low = 1, Med = 2, High = 3 };

enum class QualityLevel : int32_t { Simple = 0, Normal = 1, Beautiful = 2 };

// Level numbers; the expansion reuses them as heart-crystal identifiers.
enum class LevelID : int32_t {
    Unknown = 0,
    Level1 = 1,
    Level2 = 2,
    Level3 = 3,
    Level4 = 4,
    Level5 = 5,
    Level6 = 6,
    Level7 = 7,
    Level8 = 8,
};

// The k-th piece of level N is 2 * (N - 1) + k - 1.
enum class PuzzlePieceID : int32_t {
    Level1x1 = 0,
    Level1x2 = 1,
    Level2x1 = 2,
    Level2x2 = 3,
    Level3x1 = 4,
    Level3x2 = 5,
    Level4x1 = 6,
    Level4x2 = 7,
    Level5x1 = 8,
    Level5x2 = 9,
    Level6x1 = 10,
    Level6x2 = 11,
    Level7x1 = 12,
    Level7x2 = 13,
};

// Same names and numbers as the puzzle pieces; the progress record stores a hueling's colour, not this.
enum class HuelingID : int32_t {
    Level1x1 = 0,
    Level1x2 = 1,
    Level2x1 = 2,
    Level2x2 = 3,
    Level3x1 = 4,
    Level3x2 = 5,
    Level4x1 = 6,
    Level4x2 = 7,
    Level5x1 = 8,
    Level5x2 = 9,
    Level6x1 = 10,
    Level6x2 = 11,
    Level7x1 = 12,
    Level7x2 = 13,
};

// The kinds of collectible that have a first-collect notice.
enum class CollectibleType : int32_t { Hueling = 0, HeartPiece = 1, PuzzlePiece = 2, Pencil = 3 };

enum class GameAchievement : int32_t {
    FirstHueling = 0,
    FirstPuzzlePiece = 1,
    FirstHeartContainer = 2,
    BeatFirstBoss = 3,
    DefeatEvilInk = 4,
    SaveFriend = 5,
    BacktrackForItem = 6,
    CollectionComplete = 7,
    BacktrackToCastle = 8,
    ShareADrawing = 9,
    SkarrowFinalBoss = 10,
    SkarrowFinalFinalBoss = 11,
    SkarrowAllItems = 12,
    SkarrowNoHearts = 13,
    SkarrowHardcore = 14,
    SkarrowSpeedRun = 15,
    SkarrowGauntlet = 16,
    SkarrowBushBossNoDamage = 17,
    SkarrowDragonBossNoDamage = 18,
    SkarrowAllMap = 19,
};

std::string ToString(ToolType value);
std::string ToString(StickmanType value);
std::string ToString(StickmanAction value);
std::string ToString(StickmanVariant value);
std::string ToString(StickmanVoice value);
std::string ToString(DamageSource value);
std::string ToString(Hand value);
std::string ToString(GraphicsLevel value);
std::string ToString(QualityLevel value);
std::string ToString(LevelID value);
std::string ToString(PuzzlePieceID value);
std::string ToString(HuelingID value);
std::string ToString(GameAchievement value);

// The names content files give these values.
std::span<const engine::FieldEnumName> FieldEnumNames(ToolType);
std::span<const engine::FieldEnumName> FieldEnumNames(StickmanType);
std::span<const engine::FieldEnumName> FieldEnumNames(StickmanAction);
std::span<const engine::FieldEnumName> FieldEnumNames(StickmanVariant);
std::span<const engine::FieldEnumName> FieldEnumNames(DamageSource);
std::span<const engine::FieldEnumName> FieldEnumNames(LevelID);
std::span<const engine::FieldEnumName> FieldEnumNames(PuzzlePieceID);
std::span<const engine::FieldEnumName> FieldEnumNames(CollectibleType);
std::span<const engine::FieldEnumName> FieldEnumNames(GameAchievement);

// The value whose name is exactly `name` ("Level3x1"), as content and screens compose it; none for
// any other text.
std::optional<PuzzlePieceID> ParsePuzzlePieceID(std::string_view name);
std::optional<HuelingID> ParseHuelingID(std::string_view name);

}  // namespace game
