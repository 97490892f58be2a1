#include "game/core/saving/save_game_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_listener.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/platform/preference_store.hpp"
#include "game/core/json/json_convert.hpp"
#include "tests/game/core/saving/save_game_fixture.hpp"
#include "tests/support/fake_providers.hpp"

namespace game {
namespace {

using SaveGameManagerTest = SaveGameFixture;
using engine::LogLevel;

TEST_F(SaveGameManagerTest, FirstStartOnAnEmptyStoreGivesTheDefaults) {
    SaveGameManager& m = manager();
    EXPECT_FALSE(m.triedToLoadSaveData);
    EXPECT_FLOAT_EQ(m.heartFillTimeProgress, 999999.0f);
    m.LoadFromPlayerPrefs();

    EXPECT_TRUE(m.triedToLoadSaveData);
    EXPECT_TRUE(m.triedToLoadDrawingData);
    // The load itself counts the start, so an empty store gives 1, not 0. The raised count is in
    // memory only until something saves.
    EXPECT_EQ(m.saveData.timesOpened, 1);
    EXPECT_EQ(m.saveData.lastLevel, 1);
    EXPECT_FLOAT_EQ(m.saveData.musicVolume, 0.75f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_TRUE(m.saveData.collectedPencils.empty());
    EXPECT_EQ(m.skarrowData.roomsVisited, StringList{std::string("Room0")});
    // Must hold before the next line dereferences the stickmen set; a first start gives empty
    // sets, not absent ones.
    ASSERT_TRUE(m.stickmen() && m.friends() && m.pickaxes() && m.swords() && m.keys());
    EXPECT_TRUE(m.stickmen()->empty());
    EXPECT_EQ(m.friendName, "BOB");
    EXPECT_EQ(m.GetPlayerMaxHealth(), 3);
    EXPECT_TRUE(m.CheckForSkarrowWarning());
    // Nothing is written by a load, and nothing is logged for keys never written.
    EXPECT_EQ(Stored("saveData"), "");
    EXPECT_FALSE(world.log().Contains("Error parsing json"));

    // The raised count reaches the store with the next save; the next start counts on from it.
    m.saveData.soundVolume = 0.25f;
    m.SaveGameData();
    SaveGameManager& next = Restart();
    // The store held 1 and the second load added one. Without the save above, this start would
    // count from nothing again.
    EXPECT_EQ(next.saveData.timesOpened, 2);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.25f);
}

// Collecting is safe to repeat: the item is listed once, but the whole record is written each
// time, so other unsaved changes go to the store with it.
TEST_F(SaveGameManagerTest, CollectingSavesEveryTimeAndAddsEachItemOnce) {
    SaveGameManager& m = manager();
    m.CollectPuzzlePiece(PuzzlePieceID::Level2x1);
    m.CollectPuzzlePiece(PuzzlePieceID::Level2x1);
    m.CollectHueling(OlvexColor::Purple);
    m.CollectHeartCrystal(LevelID::Level3);
    EXPECT_EQ(m.saveData.collectedPuzzlePieces, std::vector<PuzzlePieceID>{PuzzlePieceID::Level2x1});
    // The base of 3 plus one heart crystal.
    EXPECT_EQ(m.GetPlayerMaxHealth(), 4);

    // A duplicate still saves: what is stored is the record in memory.
    m.saveData.lastLevel = 5;
    m.CollectPuzzlePiece(PuzzlePieceID::Level2x1);
    SaveData stored = JsonConvert::DeserializeSaveData(Stored("saveData"));
    EXPECT_EQ(stored.lastLevel, 5);
    EXPECT_EQ(stored.collectedHuelings, std::vector<OlvexColor>{OlvexColor::Purple});
    EXPECT_FALSE(world.log().Contains("DLC Game Time"));
    EXPECT_NE(Stored("dlc001Data"), "");  // written on every save, in or out of the expansion
}

// While the expansion runs, heart crystals and pencils go to skarrowData and the main record's
// lists stay empty. Huelings are the exception.
TEST_F(SaveGameManagerTest, InsideTheExpansionCollectingGoesToTheExpansionRecord) {
    SaveGameManager& m = manager();
    // Notes each report with how many pencils the record held then.
    struct Analytics : engine::Offered<ProgressAnalytics> {
        using Offered::Offered;
        std::vector<std::string> events;
        void PencilCollected(DrawingType t) override {
            // Reads the list's size from the manager at the moment of the report, which is how the
            // test sees the order: "with 0" means the report came before the pencil was added.
            events.push_back("report " + ToString(t) + " with " +
                             std::to_string(SaveGameManager::instance().skarrowData.collectedPencils.size()));
        }
    };
    engine::FakeExpansion expansion{world};
    // This flag alone decides which record collects and which one the maximum health is counted
    // from.
    expansion.running = true;
    Analytics analytics{world};
    std::vector<std::string>& events = analytics.events;
    m.CollectHeartCrystal(LevelID::Level2);
    m.CollectPencil(DrawingType::Wire);
    m.CollectHueling(OlvexColor::DarkRed);  // huelings always belong to the main record

    EXPECT_EQ(m.skarrowData.collectedHeartCrystals, std::vector<LevelID>{LevelID::Level2});
    EXPECT_EQ(m.skarrowData.collectedPencils, std::vector<DrawingType>{DrawingType::Wire});
    EXPECT_TRUE(m.saveData.collectedHeartCrystals.empty());
    EXPECT_TRUE(m.saveData.collectedPencils.empty());
    EXPECT_EQ(m.saveData.collectedHuelings, std::vector<OlvexColor>{OlvexColor::DarkRed});
    EXPECT_EQ(events, std::vector<std::string>{"report Wire with 0"});  // reported before it is added
    // Only the crystals of the record in use count: 3 + 1 while the expansion runs, then 3 + 0
    // from the empty main list once it stops.
    EXPECT_EQ(m.GetPlayerMaxHealth(), 4);
    expansion.running = false;
    EXPECT_EQ(m.GetPlayerMaxHealth(), 3);

    SkarrowData stored = JsonConvert::DeserializeDLCData(Stored("dlc001Data"));
    EXPECT_EQ(stored.collectedPencils, std::vector<DrawingType>{DrawingType::Wire});
}

// The logged time is the stored seconds plus the time since the mark, with fractions dropped.
// 3725.25 is 3600 + 2 * 60 + 5.25 and shows as 01:02:05; 90061 is one day, one hour, one minute
// and one second, and the day gets a part of its own before a dot.
TEST_F(SaveGameManagerTest, SavingInsideTheExpansionLogsItsPlayTime) {
    SaveGameManager& m = manager();
    engine::FakeExpansion expansion{world};
    expansion.running = true;
    struct Row {
        float seconds;
        const char* logged;
    };
    // The clock runs on between the mark and the save: each time leaves most of a second for it.
    const Row rows[] = {{3725.25f, "DLC Game Time: 01:02:05"},
                        {59.0f, "DLC Game Time: 00:00:59"},
                        {90061.0f, "DLC Game Time: 1.01:01:01"}};
    for (const Row& r : rows) {
        m.skarrowData.gameTimeSeconds = r.seconds;
        // The mark must be fresh for each row, or the time since an older mark would be added to
        // the row's seconds and change the line.
        m.skarrowData.runStartedOrTimeLastCalculated = DateTime::UtcNow();
        // Each row has to find its own line, not one left in the log by an earlier row.
        world.log().Clear();
        m.SaveGameData();
        EXPECT_TRUE(world.log().Has(LogLevel::Info, r.logged)) << world.log().Dump();
    }
}

// NewGame replaces only the main record, and the achievements are carried over into the new one.
// The drawings and the expansion record are separate and stay as they were.
TEST_F(SaveGameManagerTest, NewGameKeepsAchievementsAndDrawingsAndExpansion) {
    SaveGameManager& m = manager();
    m.LoadFromPlayerPrefs();
    m.SaveDrawing(Drawing(DrawingType::Stickman, "Ada"), 0);
    // The second argument asks for a save along with the achievement.
    EXPECT_TRUE(m.EarnAchievement(GameAchievement::SaveFriend, true));
    m.saveData.lastLevel = 6;
    m.saveData.levelsUnlocked = 6;
    m.skarrowData.completedPuzzles.push_back(std::string("gate"));
    m.NewGame();

    EXPECT_EQ(m.saveData.lastLevel, 1);
    EXPECT_EQ(m.saveData.levelsUnlocked, 0);
    EXPECT_EQ(m.saveData.collectedAchievements, std::vector<GameAchievement>{GameAchievement::SaveFriend});
    EXPECT_EQ(m.stickmen()->size(), 1u);
    // The expansion's "gate" puzzle survives, though it was set in memory only and never saved by
    // name here.
    EXPECT_EQ(m.skarrowData.completedPuzzles.size(), 1u);
    SaveData stored = JsonConvert::DeserializeSaveData(Stored("saveData"));
    EXPECT_EQ(stored.lastLevel, 1);
    EXPECT_EQ(stored.collectedAchievements, std::vector<GameAchievement>{GameAchievement::SaveFriend});
}

// The pass over all achievements works out from the main record what should have been earned. It
// needs a signed-in service and runs once per record, marked by lastCheckedForAchievements.
TEST_F(SaveGameManagerTest, AchievementsAreEarnedOnceAndThePassRunsOnce) {
    SaveGameManager& m = manager();
    EXPECT_TRUE(m.EarnAchievement(GameAchievement::ShareADrawing, false));
    // An achievement already held returns false and skips the save, even though this call asks for
    // one.
    EXPECT_FALSE(m.EarnAchievement(GameAchievement::ShareADrawing, true));
    EXPECT_TRUE(world.log().Has(LogLevel::Info, "Achievement Earned: ShareADrawing"));
    EXPECT_EQ(Stored("saveData"), "");  // neither call saved

    // Not signed in: only the two lines.
    m.CheckForAllAchievements();
    EXPECT_TRUE(world.log().Has(LogLevel::Info, "Is logged in: False"));
    EXPECT_TRUE(world.log().Contains("Last Checked in achievement time: "));
    // The signed-out check must not use up the single pass; otherwise the signed-in check below
    // would find the record already marked and do nothing.
    EXPECT_EQ(Stored("saveData"), "");

    engine::FakeAchievements service{world};
    service.signedInFlag = true;
    auto& reported = service.reported;
    // One field for each achievement expected below. This hueling earns two of them, FirstHueling
    // and BacktrackForItem.
    m.saveData.collectedHuelings = {OlvexColor::OrangeYellow};  // the colour of a backtrack hueling
    m.saveData.collectedHeartCrystals = {LevelID::Level1};
    m.saveData.levelsUnlocked = 2;
    m.saveData.evilDefeated = true;
    m.CheckForAllAchievements();
    // What was held before stays in front, and the pass appends the rest in its own fixed order,
    // with BacktrackForItem last although its hueling was set first.
    const std::vector<GameAchievement> expected{
        GameAchievement::ShareADrawing, GameAchievement::FirstHueling,  GameAchievement::FirstHeartContainer,
        GameAchievement::BeatFirstBoss, GameAchievement::DefeatEvilInk, GameAchievement::BacktrackForItem};
    EXPECT_EQ(m.saveData.collectedAchievements, expected);
    // The service gets one report with the whole list, including ShareADrawing, which was earned
    // before anyone was signed in.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], expected);
    EXPECT_GT(m.saveData.lastCheckedForAchievements.year(), 2015);
    EXPECT_EQ(JsonConvert::DeserializeSaveData(Stored("saveData")).collectedAchievements, expected);

    // A record that has been through the pass is never passed again.
    m.saveData.friendSaved = true;
    world.log().Clear();
    m.CheckForAllAchievements();
    EXPECT_TRUE(world.log().Has(LogLevel::Info, "Is logged in: True"));
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(m.saveData.collectedAchievements, expected);
}

TEST_F(SaveGameManagerTest, BacktrackPuzzlePiecesAndCollectionsInThePass) {
    SaveGameManager& m = manager();
    engine::FakeAchievements service{world};
    service.signedInFlag = true;
    // Level6x1 is the piece that needs a return visit. It stands second, so the pass has to look
    // through the whole list and not just at the first entry.
    m.saveData.collectedPuzzlePieces = {PuzzlePieceID::Level7x1, PuzzlePieceID::Level6x1};
    m.saveData.collectionsComplete = true;
    m.CheckForAllAchievements();
    EXPECT_EQ(
        m.saveData.collectedAchievements,
        (std::vector<GameAchievement>{GameAchievement::FirstPuzzlePiece, GameAchievement::CollectionComplete,
                                      GameAchievement::BacktrackForItem}));

    // The reset drops the date of the last check along with the record, so the pass can run again.
    // Nothing is loaded, so the achievements just saved do not come back.
    SaveGameManager::ResetForTests();
    SaveGameManager& fresh = manager();
    fresh.saveData.collectedPuzzlePieces = {PuzzlePieceID::Level7x1};  // needs no return visit
    // Purple earns FirstHueling but, unlike OrangeYellow, not BacktrackForItem.
    fresh.saveData.collectedHuelings = {OlvexColor::Purple};
    fresh.CheckForAllAchievements();
    EXPECT_EQ(
        fresh.saveData.collectedAchievements,
        (std::vector<GameAchievement>{GameAchievement::FirstHueling, GameAchievement::FirstPuzzlePiece}));
}

// Checks count only once the expansion's reminder was shown or its menu visited, and the third,
// sixth and so on answer true. A completed review ends both the prompt and the counting.
TEST_F(SaveGameManagerTest, ReviewPromptComesEveryThirdCheckOnceTheExpansionWasSeen) {
    struct Row {
        const char* name;
        bool reminderShown, visited, reviewed;
        std::vector<bool> answers;
    };
    const Row rows[] = {
        {"expansion never seen", false, false, false, {false, false, false, false, false, false}},
        {"reminder shown", true, false, false, {false, false, true, false, false, true}},
        {"menu visited", false, true, false, {false, false, true, false, false, true}},
        {"already answered", true, true, true, {false, false, false, false}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The flags and the counter outlast a row, and the manager is not reset between rows, so
        // leftovers would shift which check is the third.
        engine::PlayerPrefs::DeleteAll();
        SaveGameManager& m = manager();
        m.SetSkarrowReminderShown(r.reminderShown);
        m.SetSkarrowVisited(r.visited);
        if (r.reviewed) m.ReviewComplete();
        std::vector<bool> answers;
        for (size_t i = 0; i < r.answers.size(); ++i) answers.push_back(m.CheckForReview());
        EXPECT_EQ(answers, r.answers);
        // Each check reaches the device at once.
        EXPECT_FALSE(platform.preferences().dirty());
        // After a completed review a check returns before counting, so four checks leave the
        // counter at 0.
        if (r.reviewed) {
            EXPECT_EQ(engine::PlayerPrefs::GetInt("reviewChecksMade"), 0);
        }
    }
    // Reads what the last row left behind, the one that called ReviewComplete: 1 goes with an
    // answered prompt, not with one still due.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("needReview"), 1);
}

// The first check notes the current start count, and the reminder comes when the count has grown
// by two: noted at 1, shown at 3; noted at 5, shown at 7. Once shown it stays away, so 4 and 9
// answer false.
TEST_F(SaveGameManagerTest, ExpansionReminderComesOnceTwoStartsAfterTheCountBegan) {
    struct Row {
        const char* name;
        bool visited;
        std::vector<int> timesOpened;  // the count at each check, one check per start
        std::vector<bool> answers;
    };
    const Row rows[] = {
        {"shown once, two starts later", false, {1, 2, 3, 4, 9}, {false, false, true, false, false}},
        {"count begins late", false, {5, 6, 7}, {false, false, true}},
        {"menu already visited", true, {1, 3, 5}, {false, false, false}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        engine::PlayerPrefs::DeleteAll();
        SaveGameManager& m = manager();
        m.SetSkarrowVisited(r.visited);
        std::vector<bool> answers;
        for (int opened : r.timesOpened) {
            // Sets the count directly to play the part of a new start, with no save and load
            // between checks.
            m.saveData.timesOpened = opened;
            answers.push_back(m.CheckForSkarrowReminder());
        }
        EXPECT_EQ(answers, r.answers);
        // Holds the count noted at the first check, not a difference: 5 in the row that starts
        // late. It is noted even when the menu was visited and no reminder can come.
        EXPECT_EQ(m.timesOpenedSinceSkarrow(), r.timesOpened.front());
    }
}

TEST_F(SaveGameManagerTest, ExpansionRecordChecksAndHardcoreErase) {
    SaveGameManager& m = manager();
    // The same value repeated is enough, because the check goes by the length of the lists and not
    // by distinct items. Here 8 pencils and 7 crystals count as complete.
    m.skarrowData.collectedPencils.assign(8, DrawingType::Leaf);
    m.skarrowData.collectedHeartCrystals.assign(7, LevelID::Level1);
    EXPECT_TRUE(m.CheckSkarrowCollectionsCompleted());
    // Empties the expansion record, marks it hardcore and stores it, so both the memory and the
    // stored text show the flag.
    m.BackupAndClearSkarrowData();
    EXPECT_FALSE(m.CheckSkarrowCollectionsCompleted());
    EXPECT_TRUE(m.skarrowData.isHardCore);
    EXPECT_TRUE(JsonConvert::DeserializeDLCData(Stored("dlc001Data")).isHardCore);

    m.saveData.collectedHuelings.assign(14, OlvexColor::Purple);
    m.saveData.collectedPuzzlePieces.assign(14, PuzzlePieceID::Level1x1);
    m.saveData.collectedHeartCrystals.assign(6, LevelID::Level1);
    EXPECT_FALSE(m.CheckCollectionsJustCompleted());
    // The seventh crystal completes the set: 14, 14 and 6 was one short.
    m.saveData.collectedHeartCrystals.push_back(LevelID::Level2);
    EXPECT_TRUE(m.CheckCollectionsJustCompleted());
    // The check is true only until collectionsComplete is set, so whoever acts on it must set the
    // flag or it will answer true again.
    m.saveData.collectionsComplete = true;
    EXPECT_FALSE(m.CheckCollectionsJustCompleted());
}

// A load that cannot parse a record goes on with a fresh one and leaves the stored text alone. The
// copy is made by the first save of that record, just before the text would be overwritten.
TEST_F(SaveGameManagerTest, DamagedStoredTextIsKeptAsideBeforeTheFirstSave) {
    const std::string truncated = "{\"lastLevel\":4,\"collectedPencils\":[1,2";
    // Well-formed JSON, but "abc" is no slot number, so the record is refused just like text that
    // breaks off.
    const std::string badSlots = "{\"stickmen\":{\"abc\":{}}}";
    const std::string goodExpansion = JsonConvert::SerializeObject(SkarrowData{});
    Store("saveData", truncated);
    Store("drawingSaveData", badSlots);
    Store("dlc001Data", goodExpansion);

    SaveGameManager& m = manager();
    m.LoadFromPlayerPrefs();
    EXPECT_EQ(m.saveData.lastLevel, 1);  // a fresh record: the game goes on
    EXPECT_TRUE(m.stickmen() && m.stickmen()->empty());
    EXPECT_TRUE(world.log().Contains("Error parsing json: "));
    // Reading alone changes nothing stored.
    EXPECT_EQ(Stored("saveData"), truncated);
    EXPECT_EQ(Stored("saveData.damaged"), "");

    m.SaveGameData();
    // The copy goes under the record's own key with ".damaged" added, and it holds the old text
    // unchanged.
    EXPECT_EQ(Stored("saveData.damaged"), truncated);
    EXPECT_EQ(JsonConvert::DeserializeSaveData(Stored("saveData")).lastLevel, 1);
    EXPECT_EQ(Stored("dlc001Data.damaged"), "");  // readable text needs no copy
    EXPECT_TRUE(world.log().Contains("its text is kept as saveData.damaged"));

    // The drawing record has a copy of its own, in place once a drawing is saved.
    m.SaveDrawing(Drawing(DrawingType::Stickman), 0);
    EXPECT_EQ(Stored("drawingSaveData.damaged"), badSlots);

    // Only the first save copies; later ones leave the copy alone.
    Store("saveData.damaged", "kept");
    m.SaveGameData();
    EXPECT_EQ(Stored("saveData.damaged"), "kept");
}

TEST_F(SaveGameManagerTest, RefreshingTheDrawingRecordOnReturnFromTheBackground) {
    SaveGameManager& m = manager();
    m.LoadFromPlayerPrefs();
    m.SaveDrawing(Drawing(DrawingType::Stickman, "Ada"), 0);
    const std::string saved = Stored("drawingSaveData");

    world.log().Clear();
    m.RefreshDrawingData("");
    m.RefreshDrawingData(saved);
    // The whole log is compared, so this one line also shows that the empty text before it was
    // passed over silently.
    EXPECT_EQ(world.log().Dump(), "Did Not Refresh Drawing Data. Hashes Matched\n");

    DrawingSaveData other;
    other.stickmen->Set(3, Drawing(DrawingType::Stickman, "Bea"));
    other.stickmen->Set(4, Drawing(DrawingType::Stickman, "Cy"));
    m.RefreshDrawingData(JsonConvert::SerializeObject(other));
    EXPECT_TRUE(world.log().Has(LogLevel::Info, "Refreshing Drawing Data"));
    // The refreshed record replaces the one in memory: merging with the drawing in slot 0 would
    // give 3.
    EXPECT_EQ(m.stickmen()->size(), 2u);

    // Damaged text keeps the drawings in memory; the next save writes them, with the text kept aside.
    for (const char* damaged : {"[]", "{\"stickmen\":{\"x\":{}}}", "{\"stickmen\":"}) {
        SCOPED_TRACE(damaged);
        world.log().Clear();
        m.RefreshDrawingData(damaged);
        // Three ways to be unreadable, a list at the top, a slot that is no number and text that
        // breaks off, and none of them touches the two drawings in memory.
        EXPECT_EQ(m.stickmen()->size(), 2u);
        EXPECT_TRUE(world.log().Contains("kept the drawings in memory"));
    }
    // The copies of the texts that failed to parse are looked for after this save, which also
    // writes the drawings kept in memory.
    m.SaveDrawingData();
    // Each damaged text read has a copy of its own.
    EXPECT_EQ(Stored("drawingSaveData.damaged"), "[]");
    // The first copy has no number and later ones count from 2, in the order the texts were read,
    // so no damaged text replaces another.
    EXPECT_EQ(Stored("drawingSaveData.damaged-2"), "{\"stickmen\":{\"x\":{}}}");
    EXPECT_EQ(Stored("drawingSaveData.damaged-3"), "{\"stickmen\":");
    EXPECT_EQ(JsonConvert::DeserializeDrawingSaveData(Stored("drawingSaveData")).stickmen->size(), 2u);
}

}  // namespace
}  // namespace game
