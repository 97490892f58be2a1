/*
 * Checks the plain records behind a saved game: their fresh defaults, the selection lookup, the
 * Skarrow run's clock and room drawings, and the helpers they rest on. SkarrowData keeps its room
 * drawings in an ordered map, so replacing a room keeps its place, and the OrderedMap test pins
 * down that order, including how freed places are reused. The last tests fix the packed colour
 * layout and the enum numbers, where a change would alter the meaning of stored values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/extensions.hpp"
#include "game/records/drawing_save_data.hpp"
#include "game/records/enums.hpp"
#include "game/records/ordered_map.hpp"
#include "game/records/save_data.hpp"
#include "game/records/skarrow_data.hpp"

namespace game {
namespace {

TEST(SaveData, FreshRecordHoldsTheNewGameDefaults) {
    SaveData s;
    EXPECT_EQ(s.musicVolume, 0.75f);
    EXPECT_EQ(s.soundVolume, 1.0f);
    EXPECT_EQ(s.lastLevel, 1);
    EXPECT_TRUE(s.collectedPencils.empty() && s.collectedHeartCrystals.empty() &&
                s.collectedPuzzlePieces.empty() && s.collectedHuelings.empty() && s.cutscenesSeen.empty() &&
                s.collectedSecretStickmen.empty() && s.collectedDevStickmenLevels.empty() &&
                s.collectedAchievements.empty());
    EXPECT_FALSE(s.introComplete || s.sharingExplained || s.hasShared || s.sketchbookCollected ||
                 s.sketchbookTutorialShown || s.friendSaved || s.evilDefeated || s.collectionsComplete);
    // Or-ing the indices gives zero only if every one of them is zero.
    EXPECT_EQ(s.selectedKey | s.selectedPickaxe | s.selectedStickman | s.selectedFriend | s.selectedSword, 0);
    EXPECT_EQ(s.selectedTool, ToolType::None);
    EXPECT_EQ(s.graphicsLevel, GraphicsLevel::Auto);
    // Year 1 is the earliest date, so a fresh record counts as never checked.
    EXPECT_EQ(s.lastCheckedForAchievements.year(), 1);
}

TEST(SaveData, IndexOfSelectedOnlyForKindsWithSlots) {
    SaveData s;
    // Five different values, so that a kind reading another kind's slot is caught.
    s.selectedStickman = 1;
    s.selectedPickaxe = 2;
    s.selectedSword = 3;
    s.selectedKey = 4;
    s.selectedFriend = 5;
    EXPECT_EQ(s.GetIndexOfSelected(DrawingType::Stickman), 1);
    EXPECT_EQ(s.GetIndexOfSelected(DrawingType::Pickaxe), 2);
    EXPECT_EQ(s.GetIndexOfSelected(DrawingType::Sword), 3);
    EXPECT_EQ(s.GetIndexOfSelected(DrawingType::Key), 4);
    EXPECT_EQ(s.GetIndexOfSelected(DrawingType::Friend), 5);
    // Kinds without a slot answer 0, which is also a valid index, so the result alone does not
    // tell the two cases apart.
    for (DrawingType t :
         {DrawingType::Leaf, DrawingType::Wire, DrawingType::Egg, DrawingType::Rain, DrawingType::Ice})
        EXPECT_EQ(s.GetIndexOfSelected(t), 0);
}

TEST(SkarrowData, FreshRecordHasVisitedRoomZero) {
    SkarrowData k;
    EXPECT_EQ(k.roomsVisited, StringList{std::string("Room0")});
    EXPECT_FALSE(k.lastRoom);
    EXPECT_TRUE(k.roomDrawings.empty());
    // The mark starts at the moment of creation; five seconds leave room for a slow machine.
    EXPECT_LE((DateTime::UtcNow().SecondsSince(k.runStartedOrTimeLastCalculated)), 5.0);
}

TEST(SkarrowData, GameTimeAddsFromTheMarkAndMovesIt) {
    SkarrowData k;
    // The mark is set 90 seconds back, so the first calculation should add about 90.
    k.runStartedOrTimeLastCalculated = *DateTime::UtcNow().AddMilliseconds(-90'000);
    k.CalculateGameTimeSeconds();
    EXPECT_NEAR(k.gameTimeSeconds, 90.0f, 5.0f);
    float after = k.gameTimeSeconds;
    k.CalculateGameTimeSeconds();
    // The first call must move the mark to now. If it stayed put, the second call would add the
    // same 90 seconds again.
    EXPECT_LT(k.gameTimeSeconds - after, 1.0f);
}

TEST(SkarrowData, RoomDrawingsAndCopies) {
    SkarrowData k;
    DrawingData leaf;
    leaf.type = DrawingType::Leaf;
    k.SaveRoomDrawings("Room2", std::vector<DrawingData>{leaf, leaf});
    k.SaveRoomDrawings("Room3", std::vector<DrawingData>{});
    k.SaveRoomDrawings("Room2", std::vector<DrawingData>{leaf});  // replaced in place
    ASSERT_EQ(k.roomDrawings.size(), 2u);
    EXPECT_EQ(k.roomDrawings.First()->first, "Room2");
    EXPECT_EQ(k.roomDrawings.TryGet("Room2")->value().size(), 1u);
    // The outer check proves the key is present, the dereferenced value that its list is. Only
    // then may the next line call value().
    ASSERT_TRUE(*k.roomDrawings.TryGet("Room3"));
    EXPECT_TRUE(k.roomDrawings.TryGet("Room3")->value().empty());  // empty, not absent

    // Anything that makes its own record can be saved the same way.
    struct FakeDrawing {
        DrawingData GetDrawingData() const { return DrawingData{DrawingType::Ice, "ice", std::nullopt, {}}; }
    };
    FakeDrawing a, b;
    // The overload for live drawings takes pointers and asks each one for its record, so a caller
    // need not build the records first.
    std::vector<const FakeDrawing*> drawings{&a, &b};
    k.SaveRoomDrawings("Room5", drawings);
    EXPECT_EQ(k.roomDrawings.TryGet("Room5")->value()[1].name, "ice");

    k.isHardCore = true;
    k.lastRoom = "Room3";
    k.gameTimeSeconds = 12;
    k.lastSpawn = {1, 2, 3};
    SkarrowData copy = k.CopyOf();
    EXPECT_TRUE(copy.isHardCore);
    EXPECT_EQ(copy.lastRoom, "Room3");
    EXPECT_EQ(copy.gameTimeSeconds, 12);
    EXPECT_EQ(copy.lastSpawn, (Vector3Data{1, 2, 3}));
    EXPECT_EQ(copy.roomDrawings, k.roomDrawings);
    // The copy is a backup: changing either leaves the other as it was.
    copy.completedPuzzles.push_back(std::string("lever"));
    copy.isHardCore = false;
    EXPECT_TRUE(k.completedPuzzles.empty());
    EXPECT_TRUE(k.isHardCore);
}

TEST(OrderedMap, KeepsInsertionOrderAndReusesTheLastFreedPlace) {
    OrderedMap<int16_t, char> m;
    // The places now hold 5, 1, 9, 3. Removing 1 and 9 frees the second and third without moving
    // the others.
    for (int16_t k : {5, 1, 9, 3}) m.Set(k, 'a');
    EXPECT_TRUE(m.Remove(1));
    EXPECT_TRUE(m.Remove(9));
    EXPECT_FALSE(m.Remove(9));
    m.Set(7, 'b');  // takes 9's place, the last one freed
    m.Set(8, 'c');  // then 1's
    m.Set(2, 'd');  // then the end
    m.Set(5, 'e');  // an existing key keeps its place
    std::vector<int16_t> order;
    for (const auto& [k, v] : m) order.push_back(k);
    // Place by place: 5 stayed, 8 took 1's, 7 took 9's, 3 stayed and 2 was appended. Iteration
    // follows places, so insertion order holds only until something is removed.
    EXPECT_EQ(order, (std::vector<int16_t>{5, 8, 7, 3, 2}));
    EXPECT_EQ(*m.TryGet(5), 'e');
    EXPECT_EQ(m.First()->first, 5);
    EXPECT_EQ(m.size(), 5u);
    EXPECT_FALSE(m.Contains(9));
    m.Remove(5);
    // With its first place empty, the map has to skip to the next one in use.
    EXPECT_EQ(m.First()->first, 8);
}

TEST(DrawingSaveData, FreshRecordHasFiveEmptySets) {
    DrawingSaveData d;
    // Each set is optional, so present but empty is checked apart from absent.
    for (const auto* set : {&d.stickmen, &d.friends, &d.pickaxes, &d.swords, &d.keys}) {
        ASSERT_TRUE(set->has_value());
        EXPECT_TRUE((*set)->empty());
    }
}

TEST(Extensions, ColoursPackAsRgbaBytes) {
    // Red sits in the highest byte and alpha in the lowest, so opaque red is FF 00 00 FF.
    EXPECT_EQ(Extensions::ToUInt(engine::Color(1, 0, 0, 1)), 0xFF0000FFu);
    EXPECT_EQ(Extensions::ToColor(0xFF0000FFu), engine::Color(1, 0, 0, 1));
    engine::Color c(0.2f, 0.4f, 0.6f, 0.8f);
    engine::Color back = Extensions::ToColor(Extensions::ToUInt(c));
    // Rounding to the nearest of 255 steps loses at most half a step; truncating could lose almost
    // a whole one.
    EXPECT_NEAR(back.r, 0.2f, 0.5f / 255);
    EXPECT_NEAR(back.g, 0.4f, 0.5f / 255);
    EXPECT_NEAR(back.b, 0.6f, 0.5f / 255);
    EXPECT_NEAR(back.a, 0.8f, 0.5f / 255);
    // The loss happens once: a colour that has been through the packing packs to the same number
    // again.
    EXPECT_EQ(Extensions::ToUInt(back), Extensions::ToUInt(c));
    EXPECT_EQ(Extensions::ToVector3(Extensions::ToVector3Data({1, -2, 3.5f})), engine::Vector3(1, -2, 3.5f));
}

TEST(Enums, StoredNumbersAndNames) {
    EXPECT_EQ(static_cast<int>(StickmanType::Fisherman), 6);  // the last of seven actor slots
    // The same formula as for composed names: level 5, piece 2 gives 9.
    EXPECT_EQ(static_cast<int>(PuzzlePieceID::Level5x2), 2 * (5 - 1) + 2 - 1);
    EXPECT_EQ(static_cast<int>(HuelingID::Level7x2), 13);
    EXPECT_EQ(static_cast<int>(GameAchievement::SkarrowAllMap), 19);
    EXPECT_EQ(static_cast<int>(Hand::None), 2);
    EXPECT_EQ(static_cast<int>(DamageSource::Fire), 9);
    EXPECT_EQ(ToString(GameAchievement::SkarrowDragonBossNoDamage), "SkarrowDragonBossNoDamage");
    EXPECT_EQ(ToString(DrawingType::Friend), "Friend");
    EXPECT_EQ(ToString(StickmanAction::Interacting), "Interacting");
    EXPECT_EQ(ToString(PuzzlePieceID::Level3x2), "Level3x2");
    // Unknown numbers print as digits, so a value from storage can still be shown.
    EXPECT_EQ(ToString(static_cast<ToolType>(12)), "12");  // a stored number the game does not name
}

}  // namespace
}  // namespace game
