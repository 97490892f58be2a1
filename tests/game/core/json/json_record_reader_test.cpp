// The record readers pull the text member by member; these are the places where that could part from
// reading the whole text first and then looking fields up: members skipped unread, texts that break
// off after some members were already taken, members named twice, several faults in one text, and
// numbers read by the short path far from the text's end.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "game/core/json/json_convert.hpp"
#include "game/core/json/json_value.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

class JsonRecordReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        JsonConvert::SetRandomSource([] { return uint64_t{1000}; });
    }
    void TearDown() override { JsonConvert::SetRandomSource(nullptr); }
    engine::LogCapture log;
};

DrawingData Drawing(DrawingType type, const char* name, int points) {
    DrawingData d;
    d.type = type;
    d.name = name;
    d.lastModified = *DateTime::FromFields({2021, 5, 4, 3, 2, 1, 0});
    LineData line;
    line.color = {1, 0.5f, 0.25f, 1};
    line.thickness = 0.125f;
    line.zIndex = 2;
    line.points.emplace();
    for (int i = 0; i < points; ++i) line.points->emplace_back(0.1f * i, -1.5f * i, 0);
    d.lines = std::vector<LineData>{line};
    return d;
}

TEST_F(JsonRecordReaderTest, UnknownMembersAreSkippedAtAnyDepthButStillChecked) {
    std::string deep = std::string(60, '[') + "{\"k\":\"\\u00e9\"}" + std::string(60, ']');
    std::string text = R"({"extra":{"a":[1,{"b":[{"c":null,"d":[true,false]}]}],"e":"x\"y"},"lastLevel":3,)"
                       R"("more":)" +
                       deep + R"(,"musicVolume":0.5})";
    SaveData s = JsonConvert::Parse<SaveData>(text);
    EXPECT_EQ(s.lastLevel, 3);
    EXPECT_EQ(s.musicVolume, 0.5f);
    EXPECT_TRUE(log.lines().empty()) << log.Dump();

    // Malformed inside a skipped member, or nested past the limit there: the whole text is malformed.
    for (const std::string& bad :
         {std::string(R"({"extra":{"a":[1,}],"lastLevel":3})"),
          std::string(R"({"extra":"bad \x escape","lastLevel":3})"),
          std::string(R"({"lastLevel":3,"extra":[nul]})"),
          R"({"lastLevel":3,"extra":)" + std::string(64, '[') + std::string(64, ']') + "}"}) {
        log.Clear();
        EXPECT_EQ(JsonConvert::Parse<SaveData>(bad).lastLevel, 1) << bad;  // a fresh record
        EXPECT_TRUE(log.lines().empty()) << log.Dump();
        DrawingSaveData d = JsonConvert::Parse<DrawingSaveData>(bad);
        EXPECT_TRUE(d.stickmen && d.stickmen->empty());
        EXPECT_EQ(log.Count("Error parsing json: the drawing record is not a JSON object: "), 1)
            << log.Dump();
    }
}

TEST_F(JsonRecordReaderTest, ATextCutOffAnywhereGivesAFreshRecordAndNoNotes) {
    DrawingSaveData full;
    full.stickmen->Set(3, Drawing(DrawingType::Stickman, "Ada", 4));
    full.keys->Set(0, Drawing(DrawingType::Key, "K\xc3\xa9y", 2));
    // A member of the wrong kind before the cut would be noted if the text were whole.
    std::string text = JsonConvert::SerializeObject(full);
    text.insert(text.find("\"stickmen\":{") + 12, R"("9":5,)");
    {
        JsonReadNotes notes;
        DrawingSaveData whole = JsonConvert::DeserializeObject<DrawingSaveData>(text);
        EXPECT_EQ(whole.stickmen->TryGet(3)->name, "Ada");
        EXPECT_EQ(notes.members().size(), 1u);
        EXPECT_FALSE(notes.noObject());
    }
    for (size_t cut = 0; cut < text.size(); ++cut) {
        std::string part = text.substr(0, cut);
        log.Clear();
        JsonReadNotes notes;
        EXPECT_THROW(JsonConvert::DeserializeObject<DrawingSaveData>(part), JsonReadError) << part;
        EXPECT_TRUE(notes.members().empty()) << part;
        EXPECT_TRUE(notes.noObject()) << part;
        DrawingData drawing = JsonConvert::DeserializeObject<DrawingData>(part);
        EXPECT_EQ(drawing, DrawingData{}) << part;  // nothing of what was read before the cut
        EXPECT_TRUE(log.lines().empty()) << part << log.Dump();
    }
    std::string save = JsonConvert::SerializeObject(SaveData{});
    for (size_t cut = 0; cut < save.size(); cut += 7) {
        SaveData s = JsonConvert::Parse<SaveData>(save.substr(0, cut));
        EXPECT_EQ(s.musicVolume, 0.75f) << cut;  // the constructor's, not the reader's defaults
        EXPECT_EQ(s.lastCheckedForAchievements, DateTime{}) << cut;
    }
}

TEST_F(JsonRecordReaderTest, AMemberNamedTwiceReadsAsItsLastValueAndOnlyThatOneCounts) {
    struct Case {
        const char* text;
        const char* name;  // of the drawing in slot 1 of "stickmen"; null: that set is absent
        int notes;
    } cases[] = {
        // An earlier value's failure or note does not count...
        {R"({"stickmen":{"1":{"type":"x"}},"stickmen":{"1":{"name":"b"}}})", "b", 0},
        {R"({"stickmen":{"1":{"name":5,"name":"a"}}})", "a", 0},
        {R"({"stickmen":{"1":{"lines":[{"points":[{"x":1,"x":1.0}]}]}}})", nullptr, 0},
        {R"({"stickmen":{"1":{"lines":[{"points":[1],"points":[]}]}}})", nullptr, 0},
        {R"({"stickmen":{"1":{"lastModified":"soon","lastModified":null}}})", nullptr, 0},
        // ...a later one's does, and the earlier value is gone.
        {R"({"stickmen":{"1":{"name":"a"}},"stickmen":{"2":{}}})", nullptr, 0},
        {R"({"stickmen":{"1":{"name":"a","name":5}}})", nullptr, 1},
        {R"({"stickmen":{"1":{"name":"a"}},"stickmen":[]})", nullptr, 1},
    };
    for (const Case& c : cases) {
        log.Clear();
        JsonReadNotes notes;
        DrawingSaveData d = JsonConvert::DeserializeObject<DrawingSaveData>(c.text);
        EXPECT_EQ(static_cast<int>(notes.members().size()), c.notes) << c.text;
        const DrawingData* slot = d.stickmen ? d.stickmen->TryGet(1) : nullptr;
        if (c.name) {
            ASSERT_TRUE(slot) << c.text;
            EXPECT_EQ(slot->name, c.name) << c.text;
        } else if (slot) {
            EXPECT_FALSE(slot->name) << c.text;
        }
    }
    // The point kept its later x, the set its later drawing.
    DrawingSaveData d =
        JsonConvert::Parse<DrawingSaveData>(R"({"stickmen":{"1":{"lines":[{"points":[{"x":1,"x":1.0}]}]}}})");
    EXPECT_EQ(d.stickmen->TryGet(1)->lines->at(0).points->at(0).x, 1.0f);
    d = JsonConvert::Parse<DrawingSaveData>(R"({"stickmen":{"1":{"name":"a"}},"stickmen":{"2":{}}})");
    EXPECT_EQ(d.stickmen->size(), 1u);
    EXPECT_TRUE(d.stickmen->TryGet(2));

    // A room's list named twice: the later one, and only its items, count.
    SkarrowData k = JsonConvert::Parse<SkarrowData>(
        R"({"roomDrawingsRoom4":[{"type":"a"}],"roomDrawingsRoom4":[{"type":3}],"roomDrawingKeys":["Room4"]})");
    ASSERT_EQ(k.roomDrawings.size(), 1u);
    EXPECT_EQ(k.roomDrawings.TryGet("Room4")->value()[0].type, DrawingType::Egg);
    EXPECT_TRUE(log.lines().empty()) << log.Dump();
}

TEST_F(JsonRecordReaderTest, FaultsAndNotesCountInFieldOrderNotTextOrder) {
    // introComplete is read before lastLevel, so its failure is the one reported.
    JsonConvert::Parse<SaveData>(R"({"lastLevel":2.0,"introComplete":1})");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("\"introComplete\" should be a boolean"), std::string::npos)
        << log.Dump();

    {
        JsonReadNotes notes;
        JsonConvert::DeserializeObject<SkarrowData>(
            R"({"lastSpawn":[1],"lastRoom":5,"completedPuzzles":[1,"a"],"roomsVisited":"Room0"})");
        EXPECT_EQ(notes.members(), (std::vector<std::string>{
                                       "\"completedPuzzles\" should be a list of strings but is an integer",
                                       "\"roomsVisited\" should be a list but is a string",
                                       "\"lastRoom\" should be a string but is an integer",
                                       "\"lastSpawn\" should be an object but is a list",
                                   }));
    }

    // Rooms are taken in the order of their names, once per name; a room list no name points to is
    // never looked at, and the first name that is no name ends the reading.
    {
        JsonReadNotes rooms;
        SkarrowData k = JsonConvert::DeserializeObject<SkarrowData>(
            R"({"roomDrawingsRoom2":[5],"roomDrawingsRoom1":[true],"roomDrawingsRoom3":["x"],)"
            R"("roomDrawingKeys":["Room1","Room2","Room1"]})");
        EXPECT_EQ(rooms.members(), (std::vector<std::string>{
                                       "\"roomDrawingsRoom1\" should be a list of objects but is a boolean",
                                       "\"roomDrawingsRoom2\" should be a list of objects but is an integer",
                                       "\"roomDrawingsRoom1\" should be a list of objects but is a boolean",
                                   }));
        EXPECT_EQ(k.roomDrawings.size(), 2u);
    }
    log.Clear();
    JsonConvert::Parse<SkarrowData>(R"({"roomDrawingsRoom1":[5],"roomDrawingKeys":["Room1",null,"Room2"]})");
    EXPECT_EQ(log.Count("JSON member not read as stored: \"roomDrawingsRoom1\""), 1) << log.Dump();
    EXPECT_EQ(log.Count("Error parsing json: \"roomDrawingKeys\" holds an item that is not a room name"), 1);
}

TEST_F(JsonRecordReaderTest, TextsThatHoldNoObjectAreMarkedForTheCaller) {
    for (const char* text : {"[]", "42", "\"s\"", "null", "{\"a\":", "{\"a\":1,}", "not json"}) {
        JsonReadNotes notes;
        EXPECT_EQ(JsonConvert::DeserializeObject<SaveData>(text).lastLevel, 1) << text;
        EXPECT_TRUE(notes.noObject()) << text;
    }
    JsonReadNotes notes;
    JsonConvert::DeserializeObject<SaveData>("{} trailing text is not read");
    EXPECT_FALSE(notes.noObject());
}

// A value kept other than stored is noted, whichever path read it (the padding puts the number far
// from the end, where the short path reads it); a value stored as it is kept is not.
TEST_F(JsonRecordReaderTest, ValuesKeptOtherThanStoredAreNoted) {
    const std::string pad = ",\"pad\":\"" + std::string(40, 'p') + "\"}";
    struct Case {
        std::string members;
        const char* note;  // null: nothing noted
    } cases[] = {
        {"\"musicVolume\":1.0e400", "\"musicVolume\" holds 1.0e400, past the range of a number: read as 0"},
        {"\"musicVolume\":-1.0e39",
         "\"musicVolume\" holds -1.0e39, past the range of a 32-bit float: read as -infinity"},
        {"\"musicVolume\":3.4028235e38", nullptr},
        {"\"timesOpened\":1e5", "\"timesOpened\" holds 1e5, which is no 64-bit integer: read as 0"},
        {"\"timesOpened\":" + std::string(60, '9'), "which is no 64-bit integer: read as 0"},
        {"\"timesOpened\":2147483648",
         "holds 2147483648, past the range of a 32-bit integer: read as its low bits, -2147483648"},
        {"\"timesOpened\":-2147483648", nullptr},
        {"\"selectedKey\":-32769", "past the range of a 16-bit integer: read as its low bits, 32767"},
        {"\"selectedKey\":32767", nullptr},
        {"\"cutscenesSeen\":[\"ok\",\"\xc3\"]", "\"cutscenesSeen\" holds bytes that are not UTF-8"},
        {"\"cutscenesSeen\":[\"\\ud800x\"]",
         "\"cutscenesSeen\" holds bytes that are not UTF-8 or a lone surrogate"},
        {"\"cutscenesSeen\":[\"\xef\xbf\xbd\\ufffd\\ud83d\\ude00\"]",
         nullptr},  // the character itself, and a pair
    };
    for (const Case& c : cases) {
        for (const std::string& text : {"{" + c.members + "}", "{" + c.members + pad}) {
            SCOPED_TRACE(text);
            JsonReadNotes notes;
            JsonConvert::DeserializeObject<SaveData>(text);
            if (!c.note) {
                EXPECT_TRUE(notes.members().empty()) << notes.members().front();
                continue;
            }
            ASSERT_EQ(notes.members().size(), 1u);
            EXPECT_NE(notes.members().front().find(c.note), std::string::npos) << notes.members().front();
        }
    }
}

// The short path reads numbers with room after them in the text; the full conversion those within
// 32 bytes of its end. Both must give the same value and kind for every number.
TEST(JsonNumbers, TheShortPathAgreesWithTheFullConversion) {
    auto read = [](const std::string& number, bool padded) {
        std::string text = "[" + number + (padded ? "," + std::string(40, ' ') + "0]" : "]");
        auto v = JsonText::Read(text);
        if (!v || !v->AsList() || v->AsList()->empty()) return std::string("malformed");
        const JsonValue& item = v->AsList()->front();
        char out[64];
        if (const double* d = item.AsFloat()) {
            auto r = std::to_chars(out, out + sizeof out, *d);
            return "float " + std::string(out, r.ptr) + (std::signbit(*d) ? " negative" : "");
        }
        if (const int64_t* i = item.AsInteger()) return "integer " + std::to_string(*i);
        return std::string("other");
    };
    std::vector<std::string> numbers = {"0.0",
                                        "-0.0",
                                        "1.5",
                                        "-2.13456788",
                                        "0.360784322",
                                        "12345678.0",
                                        "1234567.1234567",
                                        "0.000000000000001",
                                        "9.999999999999999",
                                        "9007199254740992.0",
                                        "9007199254740993.0",
                                        "1234567.123456789012",
                                        "0.1234567890123456789",
                                        "1.0E-05",
                                        "1.5e3",
                                        "2",
                                        "-17",
                                        "0",
                                        "-0",
                                        "1234567",
                                        "12345678",
                                        "123456789012345678",
                                        "9223372036854775807",
                                        "9223372036854775808",
                                        "-9223372036854775808",
                                        "1e5",
                                        "00.5",
                                        "01",
                                        "1.",
                                        ".5",
                                        "-",
                                        "-.5",
                                        "1.e5",
                                        "+1"};
    std::mt19937_64 rng(20240229);
    for (int i = 0; i < 20000; ++i) {
        std::string n = rng() % 2 ? "-" : "";
        int whole = 1 + static_cast<int>(rng() % 9), fraction = static_cast<int>(rng() % 18);
        for (int d = 0; d < whole; ++d)
            n += static_cast<char>('0' + (d == 0 && whole > 1 ? 1 + rng() % 9 : rng() % 10));
        if (fraction) n += '.';
        for (int d = 0; d < fraction; ++d) n += static_cast<char>('0' + rng() % 10);
        numbers.push_back(n);
    }
    for (const std::string& n : numbers) EXPECT_EQ(read(n, true), read(n, false)) << n;
    EXPECT_EQ(read("-0.0", true), "float -0 negative");
    EXPECT_EQ(read("0.360784322", true), "float 0.360784322");
    EXPECT_EQ(read("9007199254740993.0", true), "float 9007199254740992");
    EXPECT_EQ(read("1e5", true), "integer 0");
    EXPECT_EQ(read("00.5", true), "malformed");
}

}  // namespace
}  // namespace game
