/*
 * Turns enumeration values into text and back through small constant tables. ToString hands a list
 * of names to NameOf, which uses the value as an index; ParsePuzzlePieceID and ParseHuelingID go
 * the other way by searching such a list for a text. FieldEnumNames returns separate tables of
 * name and number pairs for some of the enumerations. Where an enumeration has both kinds of
 * table, the two are written out independently and have to be kept in step by hand. No call
 * changes any state, so the order of calls does not matter.
 */
#include "game/records/enums.hpp"

#include <array>
#include <cstddef>

#include "engine/object/fields.hpp"

namespace game {

namespace {

// Every enumeration here numbers its names from 0 without gaps, so a name is an index.
template <std::size_t N, class E>
std::string NameOf(const std::array<const char*, N>& names, E value) {
    // An enumeration with a fixed underlying type can hold any int32_t, such as a number cast from
    // a stored record, so the value is range-checked before it indexes the array. With the 14
    // piece names, 4 gives "Level3x1", 14 gives "14" and -1 gives "-1".
    auto n = static_cast<int32_t>(value);
    if (n >= 0 && static_cast<std::size_t>(n) < N) return names[static_cast<std::size_t>(n)];
    return std::to_string(n);
}

// PuzzlePieceID and HuelingID are both printed and parsed through this one list, so renaming or
// moving an entry changes both. The position is the value: Level5x2 is the second piece of level
// 5, and 2 * (5 - 1) + 2 - 1 = 9 is its index here.
constexpr std::array<const char*, 14> kPieceNames{"Level1x1", "Level1x2", "Level2x1", "Level2x2", "Level3x1",
                                                  "Level3x2", "Level4x1", "Level4x2", "Level5x1", "Level5x2",
                                                  "Level6x1", "Level6x2", "Level7x1", "Level7x2"};

// E comes first because it appears in no parameter and the caller has to name it, while N is
// deduced from the array. The compare is exact and case-sensitive, so "level3x1" yields nullopt,
// and so does the number text that NameOf gives for an unnamed value.
template <class E, std::size_t N>
std::optional<E> ValueNamed(const std::array<const char*, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (name == names[i]) return static_cast<E>(static_cast<int32_t>(i));
    }
    return std::nullopt;
}

}  // namespace

// The array is a temporary that lives until the call is over. NameOf returns a std::string with
// its own copy of the text, so nothing refers to the array afterwards.
std::string ToString(ToolType value) {
    return NameOf(std::array<const char*, 4>{"None", "Pickaxe", "Sword", "Key"}, value);
}

std::string ToString(StickmanType value) {
    return NameOf(
        std::array<const char*, 7>{"Player", "Friend", "Miner", "Farmer", "Scientist", "Chef", "Fisherman"},
        value);
}

std::string ToString(StickmanAction value) {
    return NameOf(
        std::array<const char*, 11>{"None", "Idle", "Walking", "Collecting", "Chopping", "Attacking",
                                    "Unlocking", "Hurt", "Dying", "Dead", "Interacting"},
        value);
}

std::string ToString(StickmanVariant value) {
    return NameOf(std::array<const char*, 5>{"Default", "Happy", "Sad", "Scared", "Angry"}, value);
}

std::string ToString(StickmanVoice value) {
    return NameOf(std::array<const char*, 10>{"None", "Alert", "Celebrate", "Greet", "Interject", "Monologue",
                                              "Panic", "Angry", "Hurt", "Death"},
                  value);
}

std::string ToString(DamageSource value) {
    return NameOf(std::array<const char*, 10>{"Generic", "Ink", "Rat", "FlameRock", "Drill", "Sword", "Evil",
                                              "GiantSnake", "InkDestroy", "Fire"},
                  value);
}

// None is the last value here, not 0, so a zero-initialised Hand reads as "Left".
std::string ToString(Hand value) {
    return NameOf(std::array<const char*, 3>{"Left", "Right", "None"}, value);
}

std::string ToString(GraphicsLevel value) {
    return NameOf(std::array<const char*, 4>{"Auto", "Low", "Med", "High"}, value);
}

std::string ToString(QualityLevel value) {
    return NameOf(std::array<const char*, 3>{"Simple", "Normal", "Beautiful"}, value);
}

// Unknown holds index 0, which lets a level's number be its index directly: 8 gives "Level8", and
// 9 is past the end and gives "9".
std::string ToString(LevelID value) {
    return NameOf(std::array<const char*, 9>{"Unknown", "Level1", "Level2", "Level3", "Level4", "Level5",
                                             "Level6", "Level7", "Level8"},
                  value);
}

std::string ToString(PuzzlePieceID value) { return NameOf(kPieceNames, value); }

std::string ToString(HuelingID value) { return NameOf(kPieceNames, value); }

// The stated size has to grow with the enumeration. At 20, a new value 20 would print as "20";
// raising the size without adding a name would leave a null pointer at the end, from which a
// std::string cannot be built.
std::string ToString(GameAchievement value) {
    return NameOf(std::array<const char*, 20>{"FirstHueling",
                                              "FirstPuzzlePiece",
                                              "FirstHeartContainer",
                                              "BeatFirstBoss",
                                              "DefeatEvilInk",
                                              "SaveFriend",
                                              "BacktrackForItem",
                                              "CollectionComplete",
                                              "BacktrackToCastle",
                                              "ShareADrawing",
                                              "SkarrowFinalBoss",
                                              "SkarrowFinalFinalBoss",
                                              "SkarrowAllItems",
                                              "SkarrowNoHearts",
                                              "SkarrowHardcore",
                                              "SkarrowSpeedRun",
                                              "SkarrowGauntlet",
                                              "SkarrowBushBossNoDamage",
                                              "SkarrowDragonBossNoDamage",
                                              "SkarrowAllMap"},
                  value);
}

// The target type is spelled out because both parsers search the same list: "Level7x2" gives
// number 13 in either one, and only the type tells a piece from a hueling.
std::optional<PuzzlePieceID> ParsePuzzlePieceID(std::string_view name) {
    return ValueNamed<PuzzlePieceID>(kPieceNames, name);
}

std::optional<HuelingID> ParseHuelingID(std::string_view name) {
    return ValueNamed<HuelingID>(kPieceNames, name);
}

// The parameter is unnamed because its value is ignored; its type alone picks the overload. The
// table is static, so the returned span stays valid after the call, where an ordinary local array
// would leave it dangling. The same holds for the overloads below.
std::span<const engine::FieldEnumName> FieldEnumNames(ToolType) {
    static constexpr engine::FieldEnumName names[] = {{"None", 0}, {"Pickaxe", 1}, {"Sword", 2}, {"Key", 3}};
    return names;
}

std::span<const engine::FieldEnumName> FieldEnumNames(StickmanType) {
    static constexpr engine::FieldEnumName names[] = {{"Player", 0},   {"Friend", 1},    {"Miner", 2},
                                                      {"Farmer", 3},   {"Scientist", 4}, {"Chef", 5},
                                                      {"Fisherman", 6}};
    return names;
}

// The numbers are written out rather than taken from the enumerators, so the compiler does not
// notice a mismatch: Interacting has to be 10 here, in the enumeration, and as its index in the
// ToString list.
std::span<const engine::FieldEnumName> FieldEnumNames(StickmanAction) {
    static constexpr engine::FieldEnumName names[] = {{"None", 0},       {"Idle", 1},        {"Walking", 2},
                                                      {"Collecting", 3}, {"Chopping", 4},    {"Attacking", 5},
                                                      {"Unlocking", 6},  {"Hurt", 7},        {"Dying", 8},
                                                      {"Dead", 9},       {"Interacting", 10}};
    return names;
}

std::span<const engine::FieldEnumName> FieldEnumNames(StickmanVariant) {
    static constexpr engine::FieldEnumName names[] = {
        {"Default", 0}, {"Happy", 1}, {"Sad", 2}, {"Scared", 3}, {"Angry", 4}};
    return names;
}

// CollectibleType has no ToString overload, so these are its only texts here. Hueling is 0, which
// means that a zero-initialised value names a real kind and not an absent one.
std::span<const engine::FieldEnumName> FieldEnumNames(CollectibleType) {
    static constexpr engine::FieldEnumName names[] = {
        {"Hueling", 0}, {"HeartPiece", 1}, {"PuzzlePiece", 2}, {"Pencil", 3}};
    return names;
}

// A heart crystal's level and a piece's id, as scene files name them.
std::span<const engine::FieldEnumName> FieldEnumNames(LevelID) {
    static constexpr engine::FieldEnumName names[] = {{"Unknown", 0}, {"Level1", 1}, {"Level2", 2},
                                                      {"Level3", 3},  {"Level4", 4}, {"Level5", 5},
                                                      {"Level6", 6},  {"Level7", 7}, {"Level8", 8}};
    return names;
}
// Holds the same 14 names as kPieceNames, with their numbers attached. The two lists are not
// linked: a renamed piece has to be changed in both, or ParsePuzzlePieceID would accept a
// different text from the one offered here.
std::span<const engine::FieldEnumName> FieldEnumNames(PuzzlePieceID) {
    static constexpr engine::FieldEnumName names[] = {
        {"Level1x1", 0},  {"Level1x2", 1},  {"Level2x1", 2},  {"Level2x2", 3}, {"Level3x1", 4},
        {"Level3x2", 5},  {"Level4x1", 6},  {"Level4x2", 7},  {"Level5x1", 8}, {"Level5x2", 9},
        {"Level6x1", 10}, {"Level6x2", 11}, {"Level7x1", 12}, {"Level7x2", 13}};
    return names;
}

std::span<const engine::FieldEnumName> FieldEnumNames(DamageSource) {
    static constexpr engine::FieldEnumName names[] = {
        {"Generic", 0}, {"Ink", 1},  {"Rat", 2},        {"FlameRock", 3},  {"Drill", 4},
        {"Sword", 5},   {"Evil", 6}, {"GiantSnake", 7}, {"InkDestroy", 8}, {"Fire", 9}};
    return names;
}

// The numbers run from 0 to 19, matching the 20 names in ToString. A further achievement means a
// new enumerator, a new name there with a larger array size, and a new pair here.
std::span<const engine::FieldEnumName> FieldEnumNames(GameAchievement) {
    static constexpr engine::FieldEnumName names[] = {{"FirstHueling", 0},
                                                      {"FirstPuzzlePiece", 1},
                                                      {"FirstHeartContainer", 2},
                                                      {"BeatFirstBoss", 3},
                                                      {"DefeatEvilInk", 4},
                                                      {"SaveFriend", 5},
                                                      {"BacktrackForItem", 6},
                                                      {"CollectionComplete", 7},
                                                      {"BacktrackToCastle", 8},
                                                      {"ShareADrawing", 9},
                                                      {"SkarrowFinalBoss", 10},
                                                      {"SkarrowFinalFinalBoss", 11},
                                                      {"SkarrowAllItems", 12},
                                                      {"SkarrowNoHearts", 13},
                                                      {"SkarrowHardcore", 14},
                                                      {"SkarrowSpeedRun", 15},
                                                      {"SkarrowGauntlet", 16},
                                                      {"SkarrowBushBossNoDamage", 17},
                                                      {"SkarrowDragonBossNoDamage", 18},
                                                      {"SkarrowAllMap", 19}};
    return names;
}
}  // namespace game
