/*
 * Checks the JSON writer and reader against fixed texts and against each other. The writer tests
 * append through JsonWriter and compare the exact characters, the round-trip tests hand that text
 * to JsonText::Read and compare values, and the reader tests feed literal text and look at the
 * kind, value or error. Both sides rest on one rule: a number is a float only if its text has a
 * point, so the writer has to put one in each float.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/core/json/json_value.hpp"
#include "game/core/json/json_writer.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

// The expectation on the return value is non-fatal, so the text still reaches the caller's own
// comparison when it fails.
std::string FloatText(float v) {
    std::string s;
    EXPECT_TRUE(JsonWriter::AppendFloat(s, v));
    return s;
}

TEST(JsonFloatText, SevenDigitsWhenExactElseNineAlwaysWithAPoint) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0.75f, "0.75"},
        {1.0f, "1.0"},
        {0.0f, "0.0"},
        {-3.0f, "-3.0"},
        {2.0f, "2.0"},
        {0.2f, "0.2"},
        {100.0f, "100.0"},
        {123456.7f, "123456.7"},
        {0.0001f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {1e-5f, "1.0E-05"},  // exponent form below 0.0001, with a point so it reads as a float
        {1.5e-5f, "1.5E-05"},
        {1e7f, "1.0E+07"},
        {9999999.0f, "9999999.0"},
        {12345678.0f, "12345678.0"},  // needs nine digits, so plain up to 1e9
        {1e9f, "1.0E+09"},
        {92.0f / 255.0f, "0.360784322"},
        {1.0f / 3.0f, "0.333333343"},
        {3.4028235e38f, "3.40282347E+38"},
        {-1.17549435e-38f, "-1.17549435E-38"},
        {1.4e-45f, "1.401298E-45"},
        {-0.0f, "-0.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatText(c.value), c.text) << c.value;
}

TEST(JsonFloatText, EveryTextReadsBackAsAFloatOfTheSameValue) {
    // Sweep magnitudes across both notations, including values that need nine digits.
    for (float v = 1.1e-7f; v < 3e10f; v *= 1.37f) {
        // nextafter gives the adjacent float toward zero. Two neighbours have to get different
        // texts, or one would read back as the other.
        for (float x : {v, -v, std::nextafter(v, 0.0f)}) {
            std::string text = FloatText(x);
            auto read = JsonText::Read(text);
            ASSERT_TRUE(read) << text;
            // Fails if the text lost its point, since the reader would then call it an integer.
            ASSERT_TRUE(read->AsFloat()) << text;
            // The reader holds a double, so the value is narrowed before the exact comparison.
            EXPECT_EQ(static_cast<float>(*read->AsFloat()), x) << text;
        }
    }
}

TEST(JsonFloatText, NonFiniteValuesAreWrittenAsZeroWithAWarning) {
    // The capture spans the whole loop: 3 means one warning for each non-finite value and none for
    // the 1.5 written after it. Writing 0.0 instead of nothing keeps the later items at their
    // positions in the list.
    engine::LogCapture log;
    for (float v : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()}) {
        JsonWriter w;
        w.BeginList();
        w.Float(v);
        w.Float(1.5f);
        w.EndList();
        EXPECT_EQ(w.text(), "[0.0,1.5]");
    }
    EXPECT_EQ(log.Count("not a finite number"), 3);
}

// Inputs with an explicit length would otherwise be at risk of ending at a zero byte. The 0xff
// literal is split before the "a" because a hex escape swallows each hex digit that follows. For
// the four-byte case, U+1F600 less 0x10000 is 0xF600; its top ten bits give d83d and its low ten
// give de00.
TEST(JsonStringText, EscapesEverythingOutsidePrintableAscii) {
    struct Case {
        std::string in;
        const char* out;
    } cases[] = {
        {"plain / text ~", "\"plain / text ~\""},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001f\u007f")"},
        {"Caf\xc3\xa9", R"("Caf\u00e9")"},          // e with acute accent, 233
        {"\xe2\x82\xac", R"("\u20ac")"},            // lowercase hex
        {"\xf0\x9f\x98\x80", R"("\ud83d\ude00")"},  // outside the BMP: two UTF-16 units
        {std::string("\xff"
                     "a",
                     2),
         R"("\ufffda")"},  // a byte that is not UTF-8
        {std::string("\0", 1), R"("\u0000")"},
    };
    for (const Case& c : cases) {
        std::string s;
        JsonWriter::AppendString(s, c.in);
        EXPECT_EQ(s, c.out);
    }
}

// Complements the fixed texts above: whatever form the escapes take, the reader has to restore the
// original UTF-8 bytes.
TEST(JsonStringText, ReadsBackWhatWasWritten) {
    for (const std::string& in :
         {std::string("Caf\xc3\xa9\n\"x\"\\"), std::string("\xf0\x9f\x98\x80 \xe2\x82\xac"),
          std::string("\x01\x7f", 2), std::string()}) {
        std::string text;
        JsonWriter::AppendString(text, in);
        auto read = JsonText::Read(text);
        ASSERT_TRUE(read && read->AsString()) << text;
        EXPECT_EQ(*read->AsString(), in);
    }
}

// The point alone decides the kind, so 1e5 is an integer despite its exponent, and then 0 because
// its text is no integer. Numbers that do not fit still read successfully, as 0.
TEST(JsonReader, NumberKindFollowsThePoint) {
    struct Case {
        const char* text;
        JsonValue::Kind kind;
        double value;
    } cases[] = {
        {"2", JsonValue::Kind::Integer, 2},
        {"-17", JsonValue::Kind::Integer, -17},
        {"1e5", JsonValue::Kind::Integer, 0},  // not an integer text: 0
        {"1E+2", JsonValue::Kind::Integer, 0},
        {"9223372036854775807", JsonValue::Kind::Integer, 9223372036854775807.0},
        {"9223372036854775808", JsonValue::Kind::Integer, 0},  // past 64 bits: 0
        {"2.0", JsonValue::Kind::Float, 2},
        {"1.0E-05", JsonValue::Kind::Float, 1e-5},
        {"-0.5e1", JsonValue::Kind::Float, -5},
        {"1.0e400", JsonValue::Kind::Float, 0},  // out of range: 0
    };
    for (const Case& c : cases) {
        auto v = JsonText::Read(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(v->kind(), c.kind) << c.text;
        if (c.kind == JsonValue::Kind::Integer) {
            // Compared as doubles: the largest 64-bit integer rounds to 2^63 on both sides.
            EXPECT_EQ(static_cast<double>(*v->AsInteger()), c.value) << c.text;
        } else {
            EXPECT_EQ(*v->AsFloat(), c.value) << c.text;
        }
    }
}

TEST(JsonReader, ObjectsListsAndDuplicateKeys) {
    auto v = JsonText::Read(R"( {"a":1,"b":[true,false,null,"s",{}],"a":2.5} trailing text is ignored)");
    ASSERT_TRUE(v && v->AsObject());
    const JsonObject& o = *v->AsObject();
    EXPECT_EQ(*o.Find("a")->AsFloat(), 2.5);  // the last value of a repeated key
    const JsonList& list = *o.Find("b")->AsList();
    // Fatal, because the lines below index the list.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_TRUE(*list[0].AsBool());
    EXPECT_FALSE(*list[1].AsBool());
    EXPECT_TRUE(list[2].IsNull());
    EXPECT_EQ(*list[3].AsString(), "s");
    EXPECT_TRUE(list[4].AsObject()->members.empty());
    EXPECT_EQ(o.Find("missing"), nullptr);
}

TEST(JsonReader, MalformedTextGivesNothing) {
    for (const char* text : {"", "   ", "{", "{\"a\":}", "{\"a\" 1}", "[1,]", "{,}", "{\"a\":1,}", "tru",
                             "nul", "\"open", "\"bad \\x escape\"", "\"\\u12g4\"", "-", "1.", ".5", "+1",
                             "{\"a\":\"raw\ncontrol\"}", "{'a':1}"}) {
        // Declared inside the loop so that a message left by an earlier text cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(JsonText::Read(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(JsonReader, NestingAndSizeAreBounded) {
    // Pins the limit from both sides: 64 open lists are accepted and the 65th is refused.
    std::string ok = std::string(64, '[') + std::string(64, ']');
    EXPECT_TRUE(JsonText::Read(ok));
    std::string deep = std::string(65, '[') + std::string(65, ']');
    std::string error;
    EXPECT_FALSE(JsonText::Read(deep, &error));
    EXPECT_NE(error.find("deeper than 64"), std::string::npos);
    // Deep enough to overflow the stack if nesting were followed: must simply fail.
    EXPECT_FALSE(JsonText::Read(std::string(1'000'000, '[')));
    EXPECT_FALSE(JsonText::Read(std::string(500'000, '{') + "\"a\":"));

    // The two quotes push the text two bytes past the limit, so size alone makes it fail.
    std::string big = "\"" + std::string(JsonText::kMaxTextBytes, 'a') + "\"";
    EXPECT_FALSE(JsonText::Read(big, &error));
    EXPECT_NE(error.find("256 MiB"), std::string::npos);
}

// Bad input is repaired, not refused, and only the bad part is replaced. In c3 28 the lead byte
// lacks its continuation, so it becomes U+FFFD (ef bf bd) and the 28 survives as "(". A truncated
// e2 82 gives one replacement for each byte, hence two.
TEST(JsonReader, EscapesAndBrokenUnicode) {
    struct Case {
        const char* text;
        std::string value;
    } cases[] = {
        {R"("\u00e9\u00C9")", "\xc3\xa9\xc3\x89"},
        {R"("\ud83d\ude00")", "\xf0\x9f\x98\x80"},
        {R"("\ud83dx")", "\xef\xbf\xbdx"},  // unpaired surrogate: replacement character
        {R"("\ude00\ud83d\ude00")", "\xef\xbf\xbd\xf0\x9f\x98\x80"},
        {R"("\/")", "/"},
        {"\"\xc3\x28\"", "\xef\xbf\xbd("},             // invalid UTF-8 byte
        {"\"\xe2\x82\"", "\xef\xbf\xbd\xef\xbf\xbd"},  // truncated sequence
    };
    for (const Case& c : cases) {
        auto v = JsonText::Read(c.text);
        ASSERT_TRUE(v && v->AsString()) << c.text;
        EXPECT_EQ(*v->AsString(), c.value) << c.text;
    }
}

}  // namespace
}  // namespace game
