/*
 * Gives each piece of music a fixed number and pairs that number with a name, so a value can be
 * written as text and kept as an integer. FieldEnumNames returns the whole table whatever value it
 * is passed; the argument's type selects the overload. Nothing is played or queued here.
 */
#pragma once
// The music layers and jingles that game events ask for. Layers, checkpoints, triggers and cutscene
// steps store these numbers, so they are fixed (17 is unused).
#include <cstdint>
#include <span>

#include "engine/object/fields.hpp"

namespace game {

enum class MusicQueue : int32_t {
    None = 0,
    Combat = 1,
    Good = 2,
    Evil = 3,
    Calm = 4,
    Olvex = 5,
    ItemCollect = 6,
    Secret = 7,
    // The level-select layers are consecutive, with level N at N + 7: LevelSelect3 is 10 and
    // LevelSelect8 is 15.
    LevelSelect1 = 8,
    LevelSelect2 = 9,
    LevelSelect3 = 10,
    LevelSelect4 = 11,
    LevelSelect5 = 12,
    LevelSelect6 = 13,
    LevelSelect7 = 14,
    LevelSelect8 = 15,
    LevelSelectCredits = 16,
    // After the gap a value is one more than its position in the name table: Town is number 18 at
    // index 17. Using the value as an index would therefore pick the wrong name from here on, and
    // 30 would run past the 30 entries.
    Town = 18,
    Adventure = 19,
    Dialogue = 20,
    Special1 = 21,
    Special2 = 22,
    Special3 = 23,
    Special4 = 24,
    Boss = 25,
    DLCHorrorPad = 26,
    DLCLowStrings = 27,
    DLCOrgan = 28,
    DLCTechnoBass = 29,
    DLCXylo = 30,
};

// Defined in the header, so it has to be inline to be included by several source files. The static
// table outlives the call, which keeps the returned span valid.
inline std::span<const engine::FieldEnumName> FieldEnumNames(MusicQueue) {
    static constexpr engine::FieldEnumName names[] = {{"None", 0},
                                                      {"Combat", 1},
                                                      {"Good", 2},
                                                      {"Evil", 3},
                                                      {"Calm", 4},
                                                      {"Olvex", 5},
                                                      {"ItemCollect", 6},
                                                      {"Secret", 7},
                                                      {"LevelSelect1", 8},
                                                      {"LevelSelect2", 9},
                                                      {"LevelSelect3", 10},
                                                      {"LevelSelect4", 11},
                                                      {"LevelSelect5", 12},
                                                      {"LevelSelect6", 13},
                                                      {"LevelSelect7", 14},
                                                      {"LevelSelect8", 15},
                                                      {"LevelSelectCredits", 16},
                                                      {"Town", 18},
                                                      {"Adventure", 19},
                                                      {"Dialogue", 20},
                                                      {"Special1", 21},
                                                      {"Special2", 22},
                                                      {"Special3", 23},
                                                      {"Special4", 24},
                                                      {"Boss", 25},
                                                      {"DLCHorrorPad", 26},
                                                      {"DLCLowStrings", 27},
                                                      {"DLCOrgan", 28},
                                                      {"DLCTechnoBass", 29},
                                                      {"DLCXylo", 30}};
    return names;
}

}  // namespace game
