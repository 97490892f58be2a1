/*
 * Pins down the JSON text that the save, expansion, drawing and asset bundle records are written
 * as, and how such text is read back when it is whole, incomplete or wrong. The tests mostly
 * serialize a record or take a literal text, parse it, and compare fields, text and captured log
 * lines. A faulty text ends in one of three ways: a member falls back to a default with a log
 * note, the record starts afresh, or an error is thrown to the caller. The random source behind
 * missing dates is shared static state, so the fixture sets it before each test and resets it
 * afterwards.
 */
#include "game/core/json/json_convert.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/core/json/json_serializer.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

// Builds a date from calendar fields; the last field is a count of ticks within the second, so
// milliseconds are scaled first. The result is dereferenced unchecked, so pass only fields that
// form a real date.
DateTime Date(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return *DateTime::FromFields({y, mo, d, h, mi, s, int64_t{ms} * DateTime::TicksPerMillisecond});
}

// Every missing date reads as 1970-01-01T00:00:01.000 here, so records compare exactly.
class JsonConvertTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The source's number is used as milliseconds after the Unix epoch, so 1000 gives one
        // second past midnight. Random() below must name the same moment.
        JsonConvert::SetRandomSource([] { return uint64_t{1000}; });
    }
    // The source outlives the fixture object, so leaving it set would give later tests the fixed
    // date too.
    void TearDown() override { JsonConvert::SetRandomSource(nullptr); }

    static DateTime Random() { return Date(1970, 1, 1, 0, 0, 1); }
    engine::LogCapture log;
};

// The sample drawing shared by the golden, round trip and serializer tests. Its numbers exercise
// float output: 92/255 needs nine digits, 12345678 stays in plain notation and 1e-5 goes to an
// exponent. Changing a value here means changing the golden text as well.
DrawingData TwoStrokeDrawing() {
    DrawingData d;
    d.type = DrawingType::Pickaxe;
    d.name = "Axe";
    d.lastModified = Date(2015, 8, 12, 9, 5, 7, 42);
    LineData first;
    first.simplified = true;
    first.color = {1.0f, 0.5f, 0.25f, 1.0f};
    first.thickness = 0.2f;
    first.points = std::vector<Vector3Data>{{0, 1.5f, -2}, {0.1f, 12345678.0f, 1e-5f}};
    first.zIndex = 1;
    LineData second;
    // The second stroke leaves simplified unset, so the text shows both values of that flag.
    second.color = {92 / 255.0f, 0, 1, 0.5f};
    second.thickness = 2;
    second.points = std::vector<Vector3Data>{{-3, 0.75f, 0}};
    second.zIndex = 2;
    d.lines = std::vector<LineData>{first, second};
    return d;
}

TEST_F(JsonConvertTest, GoldenTextsOfFreshRecords) {
    // Compares the whole text, so the names, their order and the number format are all fixed.
    // Whole floats keep their point, as in "soundVolume":1.0, because the reader refuses a float
    // written without one.
    EXPECT_EQ(
        JsonConvert::SerializeObject(SaveData{}),
        R"({"collectedPencils":[],"collectedHeartCrystals":[],"collectedPuzzlePieces":[],)"
        R"("collectedHuelings":[],"cutscenesSeen":[],"collectedSecretStickmen":[],)"
        R"("collectedDevStickmenLevels":[],"collectedAchievements":[],"selectedSketchbookTab":0,)"
        R"("selectedTool":0,"selectedKey":0,"selectedPickaxe":0,"selectedStickman":0,"selectedFriend":0,)"
        R"("selectedSword":0,"graphicsLevel":0,"musicVolume":0.75,"soundVolume":1.0,"lastLevel":1,)"
        R"("levelsUnlocked":0,"timesOpened":0,"introComplete":false,"sharingExplained":false,)"
        R"("hasShared":false,"sketchbookCollected":false,"friendSaved":false,"evilDefeated":false,)"
        R"("collectionsComplete":false,"lastCheckedForAchievements":"0001-01-01T00:00:00.000Z",)"
        R"("currentLanguage":0})");
    // A fresh expansion record already lists Room0 as visited while lastRoom is null. Room
    // drawings appear only as a key list, here empty, since each room's list would be a member of
    // its own.
    EXPECT_EQ(JsonConvert::SerializeObject(SkarrowData{}),
              R"({"collectedPencils":[],"collectedHeartCrystals":[],"completedPuzzles":[],)"
              R"("roomsVisited":["Room0"],"lastRoom":null,"lastHealth":0.0,)"
              R"("lastSpawn":{"x":0.0,"y":0.0,"z":0.0},"isHardcore":false,"gameTimeSeconds":0.0,)"
              R"("roomDrawingKeys":[]})");
    // The five sets exist in a fresh record and are written as empty objects, which is different
    // from the absent sets that reading "{}" gives.
    EXPECT_EQ(JsonConvert::SerializeObject(DrawingSaveData{}),
              R"({"stickmen":{},"friends":{},"pickaxes":{},"swords":{},"keys":{}})");
    EXPECT_EQ(JsonConvert::SerializeObject(DrawingData{}),
              R"({"type":0,"name":null,"lines":null,"lastModified":"0001-01-01T00:00:00.000Z"})");
    EXPECT_EQ(JsonConvert::SerializeObject(AssetBundleInfo{}),
              R"({"url":null,"version":null,"crc":0,"data":null})");
    EXPECT_EQ(JsonConvert::SerializeObject(nullptr), "null");
    EXPECT_EQ(JsonConvert::SerializeObject("a\"b"), R"("a\"b")");
    EXPECT_EQ(JsonConvert::SerializeObject(int64_t{-7}), "-7");
}

TEST_F(JsonConvertTest, GoldenTextOfADrawingWithTwoStrokes) {
    // The four color values are written as w, x, y, z in the order they are initialized, so {1,
    // 0.5, 0.25, 1} has w 1 and x 0.5.
    EXPECT_EQ(JsonConvert::SerializeObject(TwoStrokeDrawing()),
              R"({"type":6,"name":"Axe","lines":[)"
              R"({"simplified":true,"color":{"w":1.0,"x":0.5,"y":0.25,"z":1.0},"thickness":0.2,)"
              R"("points":[{"x":0.0,"y":1.5,"z":-2.0},{"x":0.1,"y":12345678.0,"z":1.0E-05}],"zIndex":1},)"
              R"({"simplified":false,"color":{"w":0.360784322,"x":0.0,"y":1.0,"z":0.5},"thickness":2.0,)"
              R"("points":[{"x":-3.0,"y":0.75,"z":0.0}],"zIndex":2}],)"
              R"("lastModified":"2015-08-12T09:05:07.042Z"})");
}

// Fills and tapered strokes are marked on the line only when set: a record made before the marks
// existed reads and writes the same text as it always did, and one with them reads back whole.
TEST_F(JsonConvertTest, FillAndTaperMarksAreWrittenOnlyWhereSetAndOldRecordsReadTheSame) {
    const std::string old = JsonConvert::SerializeObject(TwoStrokeDrawing());
    EXPECT_EQ(old.find("fill"), std::string::npos);
    EXPECT_EQ(old.find("taper"), std::string::npos);
    const DrawingData read = JsonConvert::Parse<DrawingData>(old);
    // Equality with the source drawing shows that absent marks read as unset; writing the result
    // again must then give the identical text.
    EXPECT_EQ(read, TwoStrokeDrawing());
    EXPECT_FALSE((*read.lines)[0].fill || (*read.lines)[0].taper);
    EXPECT_EQ(JsonConvert::SerializeObject(read), old);

    DrawingData marked = TwoStrokeDrawing();
    (*marked.lines)[0].fill = true;
    (*marked.lines)[1].taper = true;
    const std::string text = JsonConvert::SerializeObject(marked);
    // The closing brace in the searched text matters: it shows the mark comes last in its line
    // object, and that the other, unset mark does not follow it.
    EXPECT_NE(text.find(R"("zIndex":1,"fill":true})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("zIndex":2,"taper":true})"), std::string::npos) << text;
    EXPECT_EQ(JsonConvert::Parse<DrawingData>(text), marked);
    // The size check counts the marks as the writer writes them.
    EXPECT_EQ(JsonConvert::DrawingTextPast(marked, text.size() - 1), text.size());
    // The limit is inclusive: a text of exactly that many bytes gives no result, while a limit one
    // byte lower returns the full size.
    EXPECT_EQ(JsonConvert::DrawingTextPast(marked, text.size()), std::nullopt);
}

// Gives the fields values that differ from their defaults, so a field dropped by the writer or the
// reader would show up in the comparison. A new saved field should be set here too.
TEST_F(JsonConvertTest, EveryPersistedFieldRoundTrips) {
    SaveData s;
    s.collectedPencils = {DrawingType::Leaf, DrawingType::Ice};
    s.collectedHeartCrystals = {LevelID::Level2};
    // Deliberately not in ascending order, so sorting on the way through would change the text.
    s.collectedPuzzlePieces = {PuzzlePieceID::Level7x2, PuzzlePieceID::Level1x1};
    s.collectedHuelings = {OlvexColor::Purple};
    // A list of strings can hold an absent entry, which has to keep its place through the round
    // trip.
    s.cutscenesSeen = {std::string("Intro"), std::nullopt};
    s.collectedSecretStickmen = {std::string("Dev \xc3\xa9")};
    s.collectedDevStickmenLevels = {LevelID::Level8};
    s.collectedAchievements = {GameAchievement::SkarrowAllMap, GameAchievement::FirstHueling};
    s.selectedSketchbookTab = DrawingType::Key;
    s.selectedTool = ToolType::Sword;
    s.selectedKey = -1;
    s.selectedPickaxe = 2;
    // This and the next value are the ends of the 16-bit range, which must survive without
    // wrapping.
    s.selectedStickman = 32767;
    s.selectedFriend = -32768;
    s.selectedSword = 5;
    s.graphicsLevel = GraphicsLevel::High;
    s.musicVolume = 0.3f;
    // One third has no exact decimal form, so the text must carry enough digits to give back the
    // same float.
    s.soundVolume = 1.0f / 3.0f;
    s.lastLevel = 8;
    s.levelsUnlocked = 7;
    s.timesOpened = 123456;
    s.introComplete = s.sharingExplained = s.hasShared = s.sketchbookCollected = true;
    s.friendSaved = s.evilDefeated = s.collectionsComplete = true;
    s.sketchbookTutorialShown = true;
    s.lastCheckedForAchievements = Date(2024, 2, 29, 23, 59, 59, 999);
    s.currentLanguage = 3;
    std::string text = JsonConvert::SerializeObject(s);
    SaveData r = JsonConvert::Parse<SaveData>(text);
    // Comparing the two texts covers all written fields at once, but says nothing of a field that
    // is not written, hence the separate check below.
    EXPECT_EQ(JsonConvert::SerializeObject(r), text);
    EXPECT_FALSE(r.sketchbookTutorialShown);  // never saved
    EXPECT_EQ(r.selectedTool, ToolType::Sword);
    EXPECT_EQ(r.graphicsLevel, GraphicsLevel::High);
    EXPECT_EQ(r.cutscenesSeen, s.cutscenesSeen);
    EXPECT_EQ(r.lastCheckedForAchievements, s.lastCheckedForAchievements);

    SkarrowData k;
    k.collectedPencils = {DrawingType::Egg};
    k.collectedHeartCrystals = {LevelID::Level3};
    k.roomsVisited = {std::string("Room0"), std::string("Room4")};
    k.completedPuzzles = {std::string("lever")};
    k.lastRoom = "Room4";
    k.lastHealth = 2.5f;
    k.lastSpawn = {1, -2, 3.25f};
    k.isHardCore = true;
    k.gameTimeSeconds = 1234.5f;
    DrawingData empty;  // no name and no strokes
    empty.lastModified = Date(2020, 1, 1);
    // Room4 is saved before Room1 so that the key list shows the order of insertion, not of name.
    // Each room's list then follows under the member name roomDrawings plus the room's name.
    k.SaveRoomDrawings("Room4", std::vector<DrawingData>{TwoStrokeDrawing(), empty});
    k.SaveRoomDrawings("Room1", std::vector<DrawingData>{});
    text = JsonConvert::SerializeObject(k);
    EXPECT_NE(text.find(R"("roomDrawingKeys":["Room4","Room1"],"roomDrawingsRoom4":[{"type":6,)"),
              std::string::npos);
    EXPECT_NE(text.find(R"("roomDrawingsRoom1":[]})"), std::string::npos);
    SkarrowData kr = JsonConvert::Parse<SkarrowData>(text);
    EXPECT_EQ(JsonConvert::SerializeObject(kr), text);
    ASSERT_EQ(kr.roomDrawings.size(), 2u);
    // TryGet gives a pointer to an optional list, since a room can be known and still have no
    // list.
    EXPECT_EQ(kr.roomDrawings.TryGet("Room4")->value()[0], TwoStrokeDrawing());
    EXPECT_EQ(kr.lastRoom, "Room4");
    EXPECT_TRUE(kr.isHardCore);

    DrawingSaveData d;
    d.stickmen->Set(7, TwoStrokeDrawing());
    // A negative slot is valid, and it comes second here to show that the set keeps insertion
    // order in the text.
    d.stickmen->Set(-1, empty);
    d.keys->Set(0, TwoStrokeDrawing());
    text = JsonConvert::SerializeObject(d);
    EXPECT_NE(text.find(R"({"stickmen":{"7":{"type":6,)"), std::string::npos);
    EXPECT_NE(text.find(R"(},"-1":{"type":0,"name":null,"lines":null,)"), std::string::npos);
    DrawingSaveData dr = JsonConvert::Parse<DrawingSaveData>(text);
    EXPECT_EQ(JsonConvert::SerializeObject(dr), text);
    EXPECT_EQ(*dr.stickmen->TryGet(7), TwoStrokeDrawing());

    // The braces fill version, crc, data and url in that order, whereas the text starts with url.
    // The crc is the largest unsigned 32-bit value and must not come out as -1; the three bytes of
    // "Man" become the Base64 text TWFu.
    AssetBundleInfo b{"1.3.0", 4294967295u, std::vector<uint8_t>{'M', 'a', 'n'}, "https://host/b"};
    EXPECT_EQ(JsonConvert::SerializeObject(b),
              R"({"url":"https://host/b","version":"1.3.0","crc":4294967295,"data":"TWFu"})");
    AssetBundleInfo br = JsonConvert::Parse<AssetBundleInfo>(JsonConvert::SerializeObject(b));
    EXPECT_EQ(br.url, b.url);
    EXPECT_EQ(br.version, b.version);
    EXPECT_EQ(br.crc, b.crc);
    EXPECT_FALSE(br.data);  // never read back
    // Reading back what the writer produced must not log anything; a line here would mean that the
    // two sides disagree on a format.
    EXPECT_TRUE(log.lines().empty()) << log.Dump();
}

// An unset date is written as year 1, which the reader treats as no date and replaces with a
// random one. The volume and level keep their constructor values only because they were written
// out.
TEST_F(JsonConvertTest, YearOneDatesComeBackRandom) {
    SaveData r = JsonConvert::Parse<SaveData>(JsonConvert::SerializeObject(SaveData{}));
    EXPECT_EQ(r.lastCheckedForAchievements, Random());
    EXPECT_FLOAT_EQ(r.musicVolume, 0.75f);
    EXPECT_EQ(r.lastLevel, 1);
}

// Two kinds of default must be kept apart. An object that lacks a key gets the reader's default,
// such as volume 0, while a text that is no object gives a freshly constructed record with volume
// 0.75.
TEST_F(JsonConvertTest, ReaderDefaultsForMissingKeysAndForTextThatIsNoObject) {
    SaveData s = JsonConvert::Parse<SaveData>("{}");
    EXPECT_EQ(s.musicVolume, 0.0f);  // the reader's default, not the constructor's
    EXPECT_EQ(s.soundVolume, 0.0f);
    EXPECT_EQ(s.lastLevel, 0);
    EXPECT_TRUE(s.collectedPencils.empty());
    EXPECT_EQ(s.lastCheckedForAchievements, Random());

    SkarrowData k = JsonConvert::Parse<SkarrowData>("{}");
    EXPECT_TRUE(k.roomsVisited.empty());  // no "Room0" either
    EXPECT_FALSE(k.lastRoom);

    DrawingSaveData d = JsonConvert::Parse<DrawingSaveData>("{}");
    EXPECT_FALSE(d.stickmen || d.friends || d.pickaxes || d.swords || d.keys);  // absent, not empty
    EXPECT_TRUE(log.lines().empty());

    // A drawing with only a type is a valid record: the name and the strokes stay absent instead
    // of becoming empty, and the date is filled in.
    DrawingData drawing = JsonConvert::Parse<DrawingData>(R"({"type":9})");
    EXPECT_EQ(drawing.type, DrawingType::Friend);
    EXPECT_FALSE(drawing.name);
    EXPECT_FALSE(drawing.lines);
    EXPECT_EQ(drawing.lastModified, Random());

    // Malformed, truncated or a list: fresh records without a log, except the drawing record.
    for (const char* text : {"[]", "{\"musicVolume\":0.5", "not json", "42"}) {
        log.Clear();
        // The cut-off text already held 0.5 for this member, yet 0.75 is expected: nothing read
        // before the break is kept.
        EXPECT_EQ(JsonConvert::Parse<SaveData>(text).musicVolume, 0.75f) << text;
        EXPECT_EQ(JsonConvert::Parse<SkarrowData>(text).roomsVisited.size(), 1u) << text;
        EXPECT_EQ(JsonConvert::Parse<DrawingData>(text), DrawingData{}) << text;
        EXPECT_EQ(JsonConvert::Parse<AssetBundleInfo>(text).crc, 0u) << text;
        // Has to come before the drawing record is parsed, because that one logs an error for the
        // same text.
        EXPECT_TRUE(log.lines().empty()) << text;
        // For this record a text without an object is an error, which Parse catches, logs and
        // answers with a fresh record. That is why the sets exist here but are absent after "{}".
        DrawingSaveData fresh = JsonConvert::Parse<DrawingSaveData>(text);
        EXPECT_TRUE(fresh.stickmen && fresh.stickmen->empty() && fresh.keys && fresh.keys->empty());
        EXPECT_EQ(log.Count("Error parsing json: "), 1) << text;
    }
    log.Clear();
    EXPECT_EQ(JsonConvert::Parse<SaveData>("").lastLevel, 1);  // empty text: fresh, no log
    EXPECT_TRUE(JsonConvert::Parse<DrawingSaveData>("").stickmen);
    EXPECT_TRUE(log.lines().empty());
}

// The kind of a number goes by its spelling: 2 is an integer and 2.0 a float, and neither is
// accepted for the other. One such member discards the whole record, not just its own value.
TEST_F(JsonConvertTest, AValueOfTheWrongKindStartsTheRecordAfresh) {
    struct Case {
        const char* text;
        const char* reason;  // part of the logged failure
    } saves[] = {
        {R"({"musicVolume":2})", "musicVolume"},  // a float written without a point
        {R"({"lastLevel":2.0})", "lastLevel"},    // an integer written with one
        {R"({"timesOpened":"3"})", "timesOpened"},
        {R"({"introComplete":null})", "introComplete"},  // null where a boolean belongs
        {R"({"introComplete":1})", "introComplete"},
        {R"({"collectedPencils":[1,"2"]})", "collectedPencils"},
        {R"({"collectedAchievements":[1.0]})", "collectedAchievements"},
        {R"({"lastCheckedForAchievements":"yesterday"})", "yesterday"},
    };
    for (const Case& c : saves) {
        log.Clear();
        SaveData s = JsonConvert::Parse<SaveData>(c.text);
        // Both fields are checked for every text, so a fault in one member is seen to bring back
        // the constructor's values in the others too.
        EXPECT_EQ(s.musicVolume, 0.75f) << c.text;
        EXPECT_EQ(s.lastLevel, 1) << c.text;
        ASSERT_EQ(log.lines().size(), 1u) << c.text;
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
        // A search that starts and ends at position 0, so the message must begin with this prefix
        // and not merely contain it.
        EXPECT_EQ(log.lines()[0].text.rfind("Error parsing json: ", 0), 0u) << log.Dump();
        EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.Dump();
    }
    // Faults inside a stroke, a color or a point reach the top as well and reset the entire
    // drawing. Note that an item of "lines" that is no object fails the read, while such an item
    // in "points" is skipped further down.
    for (const char* drawing : {R"({"lines":[{"thickness":1}]})", R"({"lines":[5]})", R"({"type":"Key"})",
                                R"({"lines":[{"points":[{"x":1}]}]})", R"({"lines":[{"color":{"w":0}}]})"}) {
        log.Clear();
        EXPECT_EQ(JsonConvert::Parse<DrawingData>(drawing), DrawingData{}) << drawing;
        EXPECT_EQ(log.Count("Error parsing json: "), 1) << drawing;
    }
    // Wrong kinds that are tolerated: strings, vectors and lists of another kind read as defaults, and
    // each such member is logged by its key.
    log.Clear();
    SkarrowData k = JsonConvert::Parse<SkarrowData>(
        R"({"lastRoom":5,"lastSpawn":[1],"roomsVisited":"Room0","completedPuzzles":[1,"a"],"lastHealth":1.5})");
    EXPECT_FALSE(k.lastRoom);
    EXPECT_EQ(k.lastSpawn, Vector3Data{});
    EXPECT_TRUE(k.roomsVisited.empty());
    // The integer becomes an absent entry instead of being dropped, so the strings after it keep
    // their positions.
    EXPECT_EQ(k.completedPuzzles, (StringList{std::nullopt, std::string("a")}));
    EXPECT_EQ(k.lastHealth, 1.5f);
    DrawingData d = JsonConvert::Parse<DrawingData>(
        R"({"name":1,"lines":[{"points":[1,{"x":1.0},null],"color":"red"}],"lastModified":7})");
    EXPECT_FALSE(d.name);
    ASSERT_EQ(d.lines->size(), 1u);
    EXPECT_EQ(d.lines->at(0).points, (std::vector<Vector3Data>{{1, 0, 0}}));  // non-objects skipped
    EXPECT_EQ(d.lines->at(0).color, Vector4Data{});
    // A date of the wrong kind counts as missing and gets the random date; only a string that
    // cannot be understood as a date is an error.
    EXPECT_EQ(d.lastModified, Random());
    for (const char* key : {"lastRoom", "lastSpawn", "roomsVisited", "completedPuzzles", "name", "points",
                            "color", "lastModified"})
        EXPECT_TRUE(log.Contains("JSON member not read as stored: \"" + std::string(key) + "\" should be"))
            << key << log.Dump();
    // Four notes come from the expansion record and five from the drawing. The list of points
    // gives two of those, one for the 1 and one for the null.
    EXPECT_EQ(log.Count("JSON member not read as stored: "), 9) << log.Dump();  // "points" twice
    EXPECT_EQ(log.Count("Error parsing json"), 0) << log.Dump();
}

// Integers too large for their field wrap instead of failing. 70000 in 16 bits is 70000 - 65536 =
// 4464, 4294967297 in 32 bits is 1, and 4294967299 is 3, which as an achievement is BeatFirstBoss.
// A crc of -1 turns into the largest unsigned value.
TEST_F(JsonConvertTest, IntegersKeepTheirLowBits) {
    SaveData s = JsonConvert::Parse<SaveData>(
        R"({"selectedStickman":70000,"lastLevel":4294967297,"graphicsLevel":0,"selectedTool":2,)"
        R"("collectedAchievements":[4294967299]})");
    EXPECT_EQ(s.selectedStickman, 4464);
    EXPECT_EQ(s.lastLevel, 1);
    EXPECT_EQ(s.graphicsLevel, GraphicsLevel::Auto);
    EXPECT_EQ(s.selectedTool, ToolType::Sword);
    EXPECT_EQ(s.collectedAchievements, std::vector<GameAchievement>{GameAchievement::BeatFirstBoss});
    AssetBundleInfo b = JsonConvert::Parse<AssetBundleInfo>(R"({"crc":-1})");
    EXPECT_EQ(b.crc, 4294967295u);
}

// Slot keys are strings that must read as 16-bit integers. Surrounding spaces, a plus sign and
// leading zeros are accepted; an empty key, a fraction, letters or a number out of range fail the
// whole record. Unlike integer values, a key that is too large does not wrap.
TEST_F(JsonConvertTest, SlotNames) {
    struct Case {
        const char* sets;
        std::vector<int16_t> slots;  // of "stickmen", in order; empty with fails = true
        bool fails;
    } cases[] = {
        {R"("stickmen":{"0":{},"7":{},"-1":{}})", {0, 7, -1}, false},
        {R"("stickmen":{" 12 ":{},"+3":{},"-32768":{},"32767":{}})", {12, 3, -32768, 32767}, false},
        {R"("stickmen":{"5":{"name":"a"},"05":{"name":"b"},"6":{}})", {5, 6}, false},  // later one wins
        {R"("stickmen":{"x":5,"1":[],"2":{}})", {2}, false},  // members that are no object are skipped
        {R"("stickmen":{"abc":{}})", {}, true},
        {R"("stickmen":{"32768":{}})", {}, true},
        {R"("stickmen":{"-32769":{}})", {}, true},
        {R"("stickmen":{"":{}})", {}, true},
        {R"("stickmen":{"1.0":{}})", {}, true},
        {R"("stickmen":{"99999999999":{}})", {}, true},
    };
    for (const Case& c : cases) {
        log.Clear();
        // In the case with "x":5 the key is no number either, but it does no harm: a member whose
        // value is no object is skipped before its key can fail the read.
        DrawingSaveData d = JsonConvert::Parse<DrawingSaveData>(std::string("{") + c.sets + "}");
        ASSERT_TRUE(d.stickmen) << c.sets;
        std::vector<int16_t> slots;
        // Collects the slots in the set's own order, which the comparison relies on. "5" and "05"
        // are the same slot, so the second replaces the drawing and leaves the slot in first
        // place, giving 5, 6.
        for (const auto& [slot, drawing] : *d.stickmen) slots.push_back(slot);
        EXPECT_EQ(slots, c.slots) << c.sets;
        EXPECT_EQ(log.Count("Error parsing json: "), c.fails ? 1 : 0) << c.sets;
        if (c.fails) {
            EXPECT_TRUE(d.friends && d.friends->empty());  // five empty sets
        }
    }
    // The loop above compares only slot numbers, so the drawing that remains in slot 5 is checked
    // by its name here.
    DrawingSaveData d =
        JsonConvert::Parse<DrawingSaveData>(R"({"stickmen":{"5":{"name":"a"},"05":{"name":"b"}}})");
    EXPECT_EQ(d.stickmen->TryGet(5)->name, "b");
}

// Date strings fall into three groups: those understood, those taken as no date and given the
// random one, and those that fail the record. A zone offset is subtracted to reach UTC, so 09:05
// at +01:00 is 08:05, and 23:30 at -01:30 is 01:00 on the next day. A text without a zone is taken
// as it stands.
TEST_F(JsonConvertTest, Dates) {
    struct Case {
        const char* text;              // the "lastModified" value as JSON
        std::optional<DateTime> date;  // nullopt: the read fails
    } cases[] = {
        {R"("2015-08-12T09:05:07.042Z")", Date(2015, 8, 12, 9, 5, 7, 42)},
        {R"("2015-08-12T09:05:07.0420000Z")", Date(2015, 8, 12, 9, 5, 7, 42)},
        {R"("2015-08-12T09:05:07.0420000+01:00")", Date(2015, 8, 12, 8, 5, 7, 42)},  // zone to UTC
        {R"("2015-08-12T23:30:00-0130")", Date(2015, 8, 13, 1, 0, 0)},
        {R"("2015-08-12T09:05:07")", Date(2015, 8, 12, 9, 5, 7)},  // as written
        {R"("2015-08-12 09:05")", Date(2015, 8, 12, 9, 5)},
        {R"("2015/08/12")", Date(2015, 8, 12)},
        {R"("08/12/2015 09:05:07")", Date(2015, 8, 12, 9, 5, 7)},
        {R"(" 2015-8-2T9:05:07Z ")", Date(2015, 8, 2, 9, 5, 7)},
        {R"("0001-01-01T00:00:00.000Z")", Random()},  // year 1: random
        {R"("")", Random()},
        {"null", Random()},
        {"12", Random()},
        {R"("/Date(1000+0100)/")", Date(1970, 1, 1, 0, 0, 1)},  // the zone is dropped
        {R"("/Date(1439370307042)/")", Date(2015, 8, 12, 9, 5, 7, 42)},
        {R"("/Date(0)/")", Random()},
        {R"("/Date(-1000)/")", Random()},
        {R"("/Date(abc)/")", Random()},
        {R"("/Date(99999999999999999)/")", std::nullopt},  // past year 9999
        {R"("2015-02-29T00:00:00Z")", std::nullopt},
        {R"("2015-08-12T25:00:00Z")", std::nullopt},
        {R"("12 August 2015")", std::nullopt},
        {R"("2015-08-12T09:05:07+15:00")", std::nullopt},
        {R"("0001-01-01T00:30:00+01:00")", std::nullopt},  // before year 1 in UTC
    };
    for (const Case& c : cases) {
        log.Clear();
        // The type is 1 because a fresh drawing has type 0: it tells a record that was really read
        // from one that was started afresh.
        std::string text = std::string(R"({"type":1,"lastModified":)") + c.text + "}";
        DrawingData d = JsonConvert::Parse<DrawingData>(text);
        if (c.date) {
            EXPECT_EQ(d.lastModified, *c.date) << c.text << " read as " << d.lastModified.ToJsonText();
            EXPECT_EQ(d.type, DrawingType::Leaf) << c.text;
        } else {
            // A date that cannot be read costs the whole drawing, including the type that came
            // before it in the text.
            EXPECT_EQ(d, DrawingData{}) << c.text;
            EXPECT_EQ(log.Count("Error parsing json: "), 1) << c.text;
        }
    }
    EXPECT_EQ(Date(2015, 8, 12, 9, 5, 7, 42).ToJsonText(), "2015-08-12T09:05:07.042Z");
    // Milliseconds are truncated, not rounded.
    EXPECT_EQ(DateTime::FromTicks(Date(1999, 12, 31, 23, 59, 59, 999).ticks() + 9999)->ToJsonText(),
              "1999-12-31T23:59:59.999Z");
}

// Runs without the fixture because it sets the source itself, so it must also reset it. The number
// is reduced to the range 0 to 2147483646 and added to the epoch as milliseconds; the largest is
// 24 days, 20:31:23.646, and one more wraps to the epoch.
TEST(JsonRandomDate, LiesInJanuary1970AndFollowsTheSource) {
    JsonConvert::SetRandomSource([] { return uint64_t{2147483646}; });
    EXPECT_EQ(JsonConvert::RandomDate().ToJsonText(), "1970-01-25T20:31:23.646Z");
    JsonConvert::SetRandomSource([] { return uint64_t{2147483647}; });  // wraps to the start
    EXPECT_EQ(JsonConvert::RandomDate(), DateTime::UnixEpoch());
    // Returns to the default source, which has to give different dates on successive calls, and
    // leaves nothing set for later tests.
    JsonConvert::SetRandomSource(nullptr);
    DateTime a = JsonConvert::RandomDate(), b = JsonConvert::RandomDate();
    EXPECT_NE(a, b);
    for (DateTime d : {a, b}) {
        EXPECT_GE(d, DateTime::UnixEpoch());
        // The upper bound is exclusive, matching the wrap at 2147483647 above.
        EXPECT_LT(d, *DateTime::UnixEpoch().AddMilliseconds(2147483647));
    }
}

TEST_F(JsonConvertTest, EscapedNamesRoundTrip) {
    DrawingData d;
    d.name = "Ren\xc3\xa9\nline";
    std::string text = JsonConvert::SerializeObject(d);
    EXPECT_NE(text.find(R"("name":"Ren\u00e9\nline")"), std::string::npos) << text;
    EXPECT_EQ(JsonConvert::Parse<DrawingData>(text).name, d.name);
}

// The key list decides which rooms exist, and each name in it is then looked up as a member of its
// own. A repeated name gives one room, so three keys make two rooms.
TEST_F(JsonConvertTest, ExpansionRoomsFollowTheKeyList) {
    std::string text =
        R"({"roomDrawingKeys":["Room4","Room9","Room4"],"roomDrawingsRoom4":[{"type":2},5,{"type":3}]})";
    SkarrowData k = JsonConvert::Parse<SkarrowData>(text);
    ASSERT_EQ(k.roomDrawings.size(), 2u);
    const auto& room4 = *k.roomDrawings.TryGet("Room4");
    ASSERT_TRUE(room4);
    ASSERT_EQ(room4->size(), 2u);  // the item that is no object is skipped
    EXPECT_EQ((*room4)[1].type, DrawingType::Egg);
    // TryGet finds the room, but its list is absent. This difference is lost on saving, because
    // the writer puts an empty list in its place.
    EXPECT_FALSE(*k.roomDrawings.TryGet("Room9"));  // no list for it: absent
    // An absent list is written as an empty one.
    EXPECT_NE(JsonConvert::SerializeObject(k).find(R"("roomDrawingsRoom9":[])"), std::string::npos);

    log.Clear();
    // A key that is no string cannot name a room, so it fails the record instead of being skipped
    // like the stray drawing item above.
    JsonConvert::Parse<SkarrowData>(R"({"roomDrawingKeys":["Room1",3]})");
    EXPECT_EQ(log.Count("Error parsing json: "), 1);
}

// Parse is the recovering form; DeserializeObject lets the error through to a caller that wants to
// handle it. A missing object passed to a getter is reported by the same exception type.
TEST_F(JsonConvertTest, DeserializeObjectThrowsWhereParseRecovers) {
    EXPECT_THROW(JsonConvert::DeserializeObject<DrawingSaveData>("[]"), JsonReadError);
    EXPECT_THROW(JsonConvert::DeserializeObject<SaveData>(R"({"musicVolume":1})"), JsonReadError);
    EXPECT_THROW(JsonConvert::SafeGetInt(nullptr, "a"), JsonReadError);

    JsonSerializer serializer;
    std::stringstream stream;
    serializer.Serialize(stream, TwoStrokeDrawing());
    EXPECT_EQ(stream.str(), JsonConvert::SerializeObject(TwoStrokeDrawing()));
    // Reading str() above only copied the buffer, so the stream still stands at its start and the
    // same text can be read from it.
    EXPECT_EQ(serializer.Deserialize<DrawingData>(stream), TwoStrokeDrawing());
}

}  // namespace
}  // namespace game
