/*
 * Checks that level-and-piece names parse to the same consecutive numbers for puzzle pieces and
 * huelings, and that near misses parse to nothing.
 */
#include <gtest/gtest.h>

#include "game/records/enums.hpp"

namespace game {
namespace {

TEST(EnumNames, ComposedNamesParseBackToTheirValues) {
    for (int level = 1; level <= 7; ++level) {
        for (int piece = 1; piece <= 2; ++piece) {
            const std::string name = "Level" + std::to_string(level) + "x" + std::to_string(piece);
            // Two pieces per level, counted from zero: Level3x2 gives 2 * 2 + 2 - 1 = 5.
            const int value = 2 * (level - 1) + piece - 1;
            ASSERT_EQ(ParsePuzzlePieceID(name), static_cast<PuzzlePieceID>(value)) << name;
            ASSERT_EQ(ParseHuelingID(name), static_cast<HuelingID>(value)) << name;
            EXPECT_EQ(ToString(*ParseHuelingID(name)), name);
        }
    }
    for (const char* bad : {"Level8x1", "level1x1", "Level1x3", "", "Level1x1 ", "0"}) {
        EXPECT_FALSE(ParsePuzzlePieceID(bad)) << bad;
        EXPECT_FALSE(ParseHuelingID(bad)) << bad;
    }
}

}  // namespace
}  // namespace game
