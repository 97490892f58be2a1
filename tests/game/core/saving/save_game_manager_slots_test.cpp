/*
 * Exercises the slot side of SaveGameManager: filling, selecting, deleting, copying and searching
 * numbered slots, plus single drawings read from text. Tests fill a kind's set through Fill, call
 * the manager, then compare the selection and display names in memory or parse the stored record
 * again. Two distinctions run through the tests: a set keeps its own order, which settles ties and
 * fallbacks, and a kind with no set at all answers differently from a kind whose set is empty.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/resources.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "tests/game/core/saving/save_game_fixture.hpp"

namespace game {
namespace {

class DrawingSlotsTest : public SaveGameFixture {
protected:
    // Fills a kind's set with drawings at these slots, in this order (the order decides ties).
    void Fill(DrawingType type, std::initializer_list<int16_t> slots) {
        // The name carries the slot number, so a test can tell from "slot2" alone which drawing
        // the manager picked.
        for (int16_t s : slots) manager().SaveDrawing(Drawing(type, "slot" + std::to_string(s)), s);
    }
    // Gives the slots in the set's own order, unsorted, so tests can check that order too. Only
    // the three kinds listed are read; any other gives an empty list. The set is dereferenced
    // unchecked, so it must be present.
    std::vector<int16_t> Slots(DrawingType type) {
        std::vector<int16_t> out;
        DrawingSet set;
        switch (type) {
            case DrawingType::Stickman:
                set = *manager().stickmen();
                break;
            case DrawingType::Friend:
                set = *manager().friends();
                break;
            case DrawingType::Pickaxe:
                set = *manager().pickaxes();
                break;
            default:
                break;
        }
        for (const auto& entry : set) out.push_back(entry.first);
        return out;
    }
};

// A typed name wins once trimmed and keeps its case. If it is blank, the selected drawing's name
// is used, trimmed and upper-cased, and if that is blank or missing too, the fixed default. So "
// Ada " beats "zed", while "" with " ada " gives "ADA".
TEST_F(DrawingSlotsTest, DisplayNamesFollowTheSelectedDrawings) {
    SaveGameManager& m = manager();
    struct Row {
        const char* typed;
        const char* drawingName;  // of the selected stickman; null for none saved
        const char* expected;
    };
    const Row rows[] = {
        {"", " ada ", "ADA"},      {"", "   ", "STICKMAN"},
        {" Ada ", "zed", "Ada"},   {"\t", "\xc3\xa9lodie", "\xc3\x89LODIE"},
        {"", nullptr, "STICKMAN"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.expected);
        // Rows share one manager. Without this reset the last row, which saves no stickman, would
        // still find the previous row's drawing and take its name.
        m.drawingSaveData = DrawingSaveData{};
        if (r.drawingName) m.SaveDrawing(Drawing(DrawingType::Stickman, r.drawingName), 0);
        m.SetPlayerName(r.typed);
        EXPECT_EQ(m.playerName, r.expected);
    }
    m.SetFriendName("");
    EXPECT_EQ(m.friendName, "BOB");
    m.SaveDrawing(Drawing(DrawingType::Friend, "pal"), 3);
    m.SetFriendName("  ");
    EXPECT_EQ(m.friendName, "PAL");
    // Names are display state only; setting one saves nothing.
    EXPECT_EQ(JsonConvert::DeserializeSaveData(Stored("saveData")).selectedFriend, 0);
}

// Figures (stickman, friend) repair a selection that points at an empty slot while being read; a
// pickaxe is left alone until CorrectSelected is called.
TEST_F(DrawingSlotsTest, SelectedDrawingFallsBackToTheFirstForFiguresOnly) {
    SaveGameManager& m = manager();
    Fill(DrawingType::Stickman, {2, 9});
    // Slot 5 is empty, so the read below moves the selection to 2, the first in the set, and
    // renames the player as well.
    m.saveData.selectedStickman = 5;
    DrawingData got;
    EXPECT_TRUE(m.GetSelectedData(got, DrawingType::Stickman));
    EXPECT_EQ(got.name, "slot2");
    EXPECT_EQ(m.saveData.selectedStickman, 2);
    EXPECT_EQ(m.playerName, "slot2");  // named from the drawing as typed, not upper-cased

    Fill(DrawingType::Pickaxe, {4, 1});
    m.saveData.selectedPickaxe = 7;
    EXPECT_FALSE(m.GetSelectedData(got, DrawingType::Pickaxe));
    // The output is cleared on failure: got held the stickman from slot 2 until this call.
    EXPECT_EQ(got, DrawingData{});
    EXPECT_EQ(m.saveData.selectedPickaxe, 7);
    // The explicit repair moves 7 to 4, the first slot added, and not to 1, the lowest.
    m.CorrectSelected(DrawingType::Pickaxe);
    EXPECT_EQ(m.saveData.selectedPickaxe, 4);
    EXPECT_TRUE(m.GetSelectedData(got, DrawingType::Pickaxe));

    m.saveData.selectedSword = 3;
    m.CorrectSelected(DrawingType::Sword);  // nothing saved of that kind
    EXPECT_EQ(m.saveData.selectedSword, 3);
    EXPECT_FALSE(m.GetSelectedData(got, DrawingType::Friend));

    // A kind without slots.
    EXPECT_FALSE(m.GetSelectedData(got, DrawingType::Leaf));
    // For a kind without a set the result is not DrawingData{}: its date is a recent one, where an
    // empty slot of a kind with a set gives the zero date.
    EXPECT_EQ(got.type, DrawingType::Stickman);
    EXPECT_FALSE(got.name.has_value());
    EXPECT_FALSE(got.lines.has_value());
    EXPECT_GT(got.lastModified.year(), 2000);
    EXPECT_EQ(m.GetIndexOfSelected(DrawingType::Pickaxe), 4);
    EXPECT_EQ(m.GetIndexOfSelected(DrawingType::Rain), 0);
}

TEST_F(DrawingSlotsTest, DeletingKeepsTheLastDrawingAndMovesTheSelectionToTheNearest) {
    SaveGameManager& m = manager();
    Fill(DrawingType::Stickman, {4});
    EXPECT_FALSE(m.DeleteDrawing(DrawingType::Stickman, 4));
    EXPECT_EQ(Slots(DrawingType::Stickman), std::vector<int16_t>{4});
    EXPECT_NE(Stored("saveData"), "");  // both records written, even so
    EXPECT_EQ(JsonConvert::DeserializeDrawingSaveData(Stored("drawingSaveData")).stickmen->size(), 1u);

    Fill(DrawingType::Stickman, {5, 3});
    // The set's order is now 4, 5, 3, which decides the tie after slot 4 goes.
    m.saveData.selectedStickman = 4;
    EXPECT_TRUE(m.DeleteDrawing(DrawingType::Stickman, 4));
    EXPECT_EQ(m.saveData.selectedStickman, 5);  // 3 and 5 are as near; 5 was added first
    // Deleting the selected drawing renames the player in upper case, unlike the fallback in
    // GetSelectedData, which keeps the case.
    EXPECT_EQ(m.playerName, "SLOT5");
    EXPECT_EQ(JsonConvert::DeserializeSaveData(Stored("saveData")).selectedStickman, 5);

    // A slot that holds nothing still counts as deleted; the selection elsewhere stays.
    EXPECT_TRUE(m.DeleteDrawing(DrawingType::Stickman, 11));
    EXPECT_EQ(m.saveData.selectedStickman, 5);
    EXPECT_FALSE(m.DeleteDrawing(DrawingType::Egg, 0));

    // The slot freed by a deletion is the next one filled in the set's order.
    Fill(DrawingType::Friend, {0, 1, 2});
    m.saveData.selectedFriend = 1;
    EXPECT_TRUE(m.DeleteDrawing(DrawingType::Friend, 1));
    // Slots 0 and 2 are both one away from 1; 0 comes first in the set and wins.
    EXPECT_EQ(m.saveData.selectedFriend, 0);
    EXPECT_EQ(m.friendName, "SLOT0");
    Fill(DrawingType::Friend, {7});
    // 7 was added last yet stands before 2, so after a deletion the set's order is no longer the
    // order of adding.
    EXPECT_EQ(Slots(DrawingType::Friend), (std::vector<int16_t>{0, 7, 2}));
}

TEST_F(DrawingSlotsTest, SlotQueries) {
    SaveGameManager& m = manager();
    using T = DrawingType;
    EXPECT_EQ(m.GetMaxNonEmptySlot(T::Stickman), 0);
    EXPECT_EQ(m.GetMinNonEmptySlot(T::Stickman), 32767);
    // Starting at 32767 finds nothing even in an empty set, so -1 does not have to mean that every
    // slot is taken.
    EXPECT_EQ(m.GetFirstEmptySlot(T::Stickman, 32767), -1);
    // With nothing saved the asked slot comes straight back, even though ignoreExact is set.
    EXPECT_EQ(m.GetClosestNonEmptySlot(T::Stickman, 6, true), 6);

    Fill(T::Stickman, {0, 1, 3});
    EXPECT_EQ(m.SaveDrawingToFirstAvailable(Drawing(T::Stickman), false), 2);
    Fill(T::Pickaxe, {-3, 8, 12, 5});
    struct Row {
        T type;
        int16_t slot;
        bool ignoreExact;
        int16_t closest;
    };
    // Distances need more room than int16_t: from 32767 to slot -3 is 32770. A kind without a set
    // gives -1 here, where an empty set gives back the slot asked for.
    const Row closest[] = {
        {T::Pickaxe, 8, false, 8},     {T::Pickaxe, 8, true, 5},  // 5 is 3 away, 12 is 4
        {T::Pickaxe, 10, false, 8},                               // 8 and 12 tie: 8 was visited first
        {T::Pickaxe, -100, false, -3}, {T::Pickaxe, 32767, false, 12}, {T::Leaf, 3, false, -1},
    };
    for (const Row& r : closest) {
        EXPECT_EQ(m.GetClosestNonEmptySlot(r.type, r.slot, r.ignoreExact), r.closest) << r.slot;
    }
    EXPECT_EQ(m.GetMaxNonEmptySlot(T::Pickaxe), 12);
    EXPECT_EQ(m.GetMinNonEmptySlot(T::Pickaxe), -3);
    EXPECT_EQ(m.GetFirstEmptySlot(T::Pickaxe, 8), 9);
    // The search may start below 0: -3 is filled, so the next slot, -2, is the answer.
    EXPECT_EQ(m.GetFirstEmptySlot(T::Pickaxe, -3), -2);
    EXPECT_EQ(m.GetFirstEmptySlot(T::Wire, 0), -1);
    // -1 tells a kind without a set from an empty set, which gives 0. The minimum cannot tell them
    // apart, as it is 32767 for both.
    EXPECT_EQ(m.GetMaxNonEmptySlot(T::Wire), -1);
    EXPECT_EQ(m.GetMinNonEmptySlot(T::Wire), 32767);
    EXPECT_EQ(m.SaveDrawingToFirstAvailable(Drawing(T::Wire), false), -1);

    // Slot -1 is the only one filled, yet the maximum is 0, so an answer of 0 does not prove that
    // slot 0 holds a drawing.
    m.drawingSaveData.swords->Set(-1, Drawing(T::Sword));
    EXPECT_EQ(m.GetMaxNonEmptySlot(T::Sword), 0);  // counted from 0
}

TEST_F(DrawingSlotsTest, CopyingAndReadingSlots) {
    SaveGameManager& m = manager();
    Fill(DrawingType::Key, {1, 2});
    EXPECT_FALSE(m.CopyDrawing(DrawingType::Key, 1, 2));  // target in use
    EXPECT_FALSE(m.CopyDrawing(DrawingType::Key, 6, 7));  // nothing to copy
    EXPECT_FALSE(m.CopyDrawing(DrawingType::Ice, 1, 7));
    EXPECT_EQ(m.GetData(DrawingType::Key, 2).name, "slot2");
    EXPECT_TRUE(m.CopyDrawing(DrawingType::Key, 1, 7));
    EXPECT_EQ(m.GetData(DrawingType::Key, 7), m.GetData(DrawingType::Key, 1));
    EXPECT_EQ(m.GetData(DrawingType::Key, 9), DrawingData{});  // all zero, zero date
    DrawingData none = m.GetData(DrawingType::Egg, 0);
    EXPECT_FALSE(none.name.has_value());
    EXPECT_GT(none.lastModified.year(), 2000);

    // A drawing is stored in the set of its own kind; one without a set is not stored, but the
    // record is written all the same.
    m.SaveDrawing(Drawing(DrawingType::Friend, "f"), 4);
    EXPECT_EQ(m.GetData(DrawingType::Friend, 4).name, "f");
    m.SaveDrawing(Drawing(DrawingType::Leaf, "leaf"), 4);
    EXPECT_EQ(JsonConvert::DeserializeDrawingSaveData(Stored("drawingSaveData")).friends->size(), 1u);

    // skipSave leaves the stored record as it was.
    const std::string before = Stored("drawingSaveData");
    // Keys 1, 2 and 7 are filled, so the first free slot is 0; the drawing goes there in memory
    // alone.
    EXPECT_EQ(m.SaveDrawingToFirstAvailable(Drawing(DrawingType::Key), true), 0);
    EXPECT_EQ(Stored("drawingSaveData"), before);
}

TEST_F(DrawingSlotsTest, AnAbsentSetCountsAsEmptyForEveryOperation) {
    Store("drawingSaveData", "{}");  // a readable record whose five sets are missing
    SaveGameManager& m = manager();
    m.LoadFromPlayerPrefs();
    // The rest of the test means something only if the load left the set absent instead of making
    // an empty one.
    ASSERT_FALSE(m.stickmen().has_value());
    EXPECT_EQ(m.friendName, "BOB");

    using T = DrawingType;
    DrawingData got;
    EXPECT_FALSE(m.GetSelectedData(got, T::Stickman));
    EXPECT_EQ(m.GetMaxNonEmptySlot(T::Stickman), 0);
    EXPECT_EQ(m.GetMinNonEmptySlot(T::Stickman), 32767);
    EXPECT_EQ(m.GetFirstEmptySlot(T::Stickman, 5), 5);
    EXPECT_EQ(m.GetClosestNonEmptySlot(T::Stickman, 5, false), 5);
    EXPECT_EQ(m.GetData(T::Stickman, 0), DrawingData{});
    EXPECT_FALSE(m.CopyDrawing(T::Stickman, 0, 1));
    // An absent set has no second drawing to fall back on, so the deletion is refused, as it is
    // for the last drawing of a set.
    EXPECT_FALSE(m.DeleteDrawing(T::Friend, 0));
    m.CorrectSelected(T::Pickaxe);
    EXPECT_FALSE(m.stickmen().has_value());  // reading made no set

    // The first save into an absent set creates it, here for stickmen and then for swords.
    EXPECT_EQ(m.SaveDrawingToFirstAvailable(Drawing(T::Stickman, "first"), false), 0);
    m.SaveDrawing(Drawing(T::Sword, "blade"), 2);
    EXPECT_EQ(m.GetData(T::Stickman, 0).name, "first");
    DrawingSaveData stored = JsonConvert::DeserializeDrawingSaveData(Stored("drawingSaveData"));
    ASSERT_TRUE(stored.stickmen && stored.swords);
    EXPECT_EQ(stored.swords->size(), 1u);
}

TEST_F(DrawingSlotsTest, SingleDrawingsFromBuiltInAndExternalText) {
    DrawingData d = Drawing(DrawingType::Friend, "NPCDefault");
    // The manager is given the bare name and adds the "Drawing Data/" folder itself, so the
    // resource is registered under the full path.
    world.resources().Register("Drawing Data/NPCDefault",
                               std::make_shared<engine::TextAsset>(
                                   engine::TextAsset{"NPCDefault", JsonConvert::SerializeObject(d)}));
    EXPECT_EQ(SaveGameManager::LoadFromResources("NPCDefault"), d);
    EXPECT_EQ(SaveGameManager::LoadFromResources("Missing"), DrawingData{});
    EXPECT_TRUE(world.log().Contains("No built-in drawing Drawing Data/Missing"));

    // The file name is the two arguments joined: "gift" and "42" read gift42.json in the
    // DrawingData folder.
    platform.files().WriteText("DrawingData/gift42.json", JsonConvert::SerializeObject(d));
    EXPECT_EQ(SaveGameManager::LoadExternalDrawing("gift", "42"), d);
    EXPECT_EQ(SaveGameManager::LoadExternalDrawing("gift", "43"), DrawingData{});
    // A name with a step out of the folder gets the empty drawing, the same answer as a file that
    // does not exist.
    EXPECT_EQ(SaveGameManager::LoadExternalDrawing("../gift", "42"), DrawingData{});
}

}  // namespace
}  // namespace game
