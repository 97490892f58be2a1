/*
 * Checks the colour tables and the lookups between OlvexColor values and engine colours. The
 * lookups run under a LogCapture, because a colour that cannot be matched is reported as a warning
 * as well as returned as None. The picker tables are checked for their sizes and for how they
 * contain one another.
 */
#include "game/records/olvex_colors.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/support/test_world.hpp"

namespace game {
namespace {

bool In(const auto& list, OlvexColor c) { return std::find(list.begin(), list.end(), c) != list.end(); }

TEST(OlvexColors, EveryEnumeratedColourMapsToItsValueAndBack) {
    engine::LogCapture log;
    for (int n = 0; n < 29; ++n) {
        auto e = static_cast<OlvexColor>(n);
        // The round trip also fails if two entries share a colour, since the reverse lookup could
        // then name only one of them.
        EXPECT_EQ(OlvexColors::GetEnumFromColor(OlvexColors::GetColorFromEnum(e)), e) << ToString(e);
    }
    EXPECT_EQ(OlvexColors::GetColorFromEnum(OlvexColor::DamageRed), engine::Color(210 / 255.0f, 0, 0, 1));
    EXPECT_EQ(OlvexColors::GetColorFromEnum(OlvexColor::None), engine::Color::white());
    EXPECT_TRUE(log.lines().empty());
}

TEST(OlvexColors, LookupByColourIsApproximate) {
    engine::LogCapture log;
    engine::Color c = OlvexColors::Peach;
    c.g += 0.000001f;
    EXPECT_EQ(OlvexColors::GetEnumFromColor(c), OlvexColor::Peach);
    c = OlvexColors::Peach;
    // One step of an 8-bit channel is already a different colour, so the tolerance must stay below
    // 1/255.
    c.b += 1.0f / 255.0f;
    EXPECT_EQ(OlvexColors::GetEnumFromColor(c), OlvexColor::None);
    EXPECT_EQ(OlvexColors::GetEnumFromColor(OlvexColors::PowerGreen), OlvexColor::None);
    // Only the shifted Peach and PowerGreen are reported; the near match above stays silent.
    EXPECT_EQ(log.Count("Color not found"), 2);
    EXPECT_EQ(log.lines().back().level, engine::LogLevel::Warning);
}

TEST(OlvexColors, PickerTables) {
    EXPECT_EQ(OlvexColors::AvailableColors.size(), 26u);
    EXPECT_FALSE(In(OlvexColors::AvailableColors, OlvexColor::LightPink));
    EXPECT_EQ(OlvexColors::StartingColors.size(), 12u);
    for (OlvexColor c : OlvexColors::StartingColors) EXPECT_TRUE(In(OlvexColors::AvailableColors, c));
    // Collecting the keys in a set exposes duplicates: a repeated key would leave fewer than 29.
    std::set<OlvexColor> keys;
    for (const auto& [key, color] : OlvexColors::colorDictionary) keys.insert(key);
    EXPECT_EQ(keys.size(), 29u);
    EXPECT_FALSE(keys.count(OlvexColor::None));
    EXPECT_EQ(OlvexColors::colorDictionary.front().first, OlvexColor::AirForceBlue);
    // Fourteen colours are left for the huelings to unlock.
    int hueling = 0;
    for (OlvexColor c : OlvexColors::AvailableColors) hueling += !In(OlvexColors::StartingColors, c);
    EXPECT_EQ(hueling, 14);
}

}  // namespace
}  // namespace game
