#include "game/core/text/text_case.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(TextCase, ChangesWholeCodePointsNotBytes) {
    struct Case {
        const char* text;
        const char* lower;
        const char* upper;
    };
    const Case cases[] = {
        {"ÉPÉE", "épée", "ÉPÉE"}, {"Straße", "straße", "STRAßE"}, {"ΣΟΦΙΑ", "σοφια", "ΣΟΦΙΑ"},
        {"Жук", "жук", "ЖУК"},    {"Leaf 2", "leaf 2", "LEAF 2"}, {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text::ToLower(c.text), c.lower) << c.text;
        EXPECT_EQ(Text::ToUpper(c.text), c.upper) << c.text;
    }
}

TEST(TextCase, KeepsBytesThatAreNotUtf8) {
    const std::string bad = std::string("A\xC3") + "b\xFF";
    EXPECT_EQ(Text::ToLower(bad), std::string("a\xC3") + "b\xFF");
}

TEST(TextFixed, AlwaysAPointAndTheAskedDecimals) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {12, 1, "12.0"},    {0.5, 1, "0.5"}, {-3.25, 1, "-3.3"},     {-0.04, 1, "0.0"},
        {2.345, 2, "2.35"}, {7.6, 0, "8"},   {1e7, 1, "10000000.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text::Fixed(c.value, c.decimals), c.text) << c.value;
    EXPECT_EQ(Text::FixedVector({12.f, 0.f, 5.5f}), "(12.0, 0.0, 5.5)");
    EXPECT_EQ(Text::FixedVector({2.f, 0.5f, -3.f}), "(2.0, 0.5, -3.0)");
}

TEST(TextUri, EscapesEverythingThatCouldChangeTheAddress) {
    EXPECT_EQ(Text::EscapeUriComponent("Bob"), "Bob");
    EXPECT_EQ(Text::EscapeUriComponent("a&b=c?d e"), "a%26b%3Dc%3Fd%20e");
    EXPECT_EQ(Text::EscapeUriComponent("x/../y#z%"), "x%2F..%2Fy%23z%25");
    EXPECT_EQ(Text::EscapeUriComponent("é-_.~"), "%C3%A9-_.~");
}

}  // namespace
}  // namespace game
