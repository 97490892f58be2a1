#include "game/records/drawing_data.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(DrawingData, KeyIsKindNameStrokeCountAndTime) {
    DrawingData a;
    a.type = DrawingType::Sword;
    a.name = "Blade";
    a.lastModified = *DateTime::FromFields({2020, 5, 1, 10, 0, 0, 0});
    a.lines = std::vector<LineData>(2);
    DrawingData b = a;
    b.lines->at(0).points = std::vector<Vector3Data>{{1, 2, 3}};
    EXPECT_EQ(a.GetKey(), b.GetKey());  // points do not count
    EXPECT_EQ(a.GetKey().rfind("SwordBlade2", 0), 0u);
    b.lastModified = *a.lastModified.AddMilliseconds(1000);
    EXPECT_NE(a.GetKey(), b.GetKey());
    DrawingData none;  // no name and no stroke list still make a key
    EXPECT_EQ(none.GetKey().rfind("Stickman0", 0), 0u);
}

}  // namespace
}  // namespace game
