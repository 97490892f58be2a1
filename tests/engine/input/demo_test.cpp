/*
 * Checks the text form of recorded input and its replay through a running world. The first tests
 * take entries through ToText and Parse, then feed Parse hand-written text, good and damaged, and
 * look at the entries or the error that comes back. The last test records a short touch script
 * with DemoRecorder in one world and hands the result to DemoPlayer in a second world. In both
 * worlds the demo call comes before StepFrame with the same frame number, and that order is what
 * makes the frames line up.
 */
#include "engine/input/demo.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/graphics.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

// Leaves kind, width and height at Entry's own defaults, so a plain input entry differs from a
// screen entry in kind as well as in content.
Demo::Entry At(int frame, InputEvent e) {
    Demo::Entry entry;
    entry.frame = frame;
    entry.input = std::move(e);
    return entry;
}

Demo::Entry ScreenAt(int frame, int w, int h) {
    Demo::Entry entry;
    entry.frame = frame;
    entry.kind = Demo::Entry::Kind::Screen;
    entry.width = w;
    entry.height = h;
    return entry;
}

using K = InputEvent::Kind;

// Every kind of event, with positions that need all their digits and text that needs its escapes.
TEST(Demo, EveryEventReadsBackAsWritten) {
    Demo demo;
    // Several rows share a frame (3, 4 and 9), so the order of events inside one frame has to
    // survive as well as the frame numbers. The text row starts with two spaces and ends with one,
    // which a parser that trims or splits on blanks would lose. Fields an event has no use for are
    // filled in alike: finger 0, Key::Escape, empty text.
    demo.entries = {ScreenAt(0, 1280, 720),
                    At(3, {K::TouchBegan, 0, {640.25f, 0.1f}, Key::Escape, {}}),
                    At(3, {K::TouchMoved, 0, {1e-3f, 719.99994f}, Key::Escape, {}}),
                    At(4, {K::TouchEnded, 0, {12345.678f, -0.5f}, Key::Escape, {}}),
                    At(4, {K::TouchCanceled, 2, {}, Key::Escape, {}}),
                    At(9, {K::KeyDown, 0, {}, Key::F11, {}}),
                    At(9, {K::KeyUp, 0, {}, Key::Backspace, {}}),
                    At(10, {K::Text, 0, {}, Key::Escape, "  two\\ lines\nand héllo "}),
                    ScreenAt(11, 2560, 1080)};
    // One past the last entry's frame, 11: this is a length, not the number of the last frame.
    demo.frames = 12;
    std::string error;
    auto back = Demo::Parse(demo.ToText(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->entries, demo.entries);
    EXPECT_EQ(back->frames, 12);
    // Writing the parsed demo again must give the same text, so the format has one spelling for a
    // given demo.
    EXPECT_EQ(back->ToText(), demo.ToText());
}

TEST(Demo, CommentsBlankLinesAndWindowsLineEndsAreSkipped) {
    std::string error;
    // The header may come after comments and blank lines, and a comment may be indented. If the
    // carriage return stayed on the event line, the key would read as "escape\r" and match no
    // name. The last line ends in a bare newline, so both line ends are met in one text.
    auto demo = Demo::Parse(
        "# a bug report\r\n\r\nolvex-demo 1\r\n  # the first touch\n7 key-down escape\r\n8 end\n", error);
    ASSERT_TRUE(demo) << error;
    ASSERT_EQ(demo->entries.size(), 1u);
    EXPECT_EQ(demo->entries[0].frame, 7);
    EXPECT_EQ(demo->entries[0].input.key, Key::Escape);
    EXPECT_EQ(demo->frames, 8);
}

// A damaged demo is refused with the line at fault.
TEST(Demo, DamagedDemosAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"empty", "", "line 1: not a demo (the file is empty)"},
        {"other file", "P6 1 1 255\n", "line 1: not a demo (the first line is \"olvex-demo 1\")"},
        {"later version", "olvex-demo 2\n", "line 1: demo version 2 is not known"},
        {"unknown event", "olvex-demo 1\n1 touch-began 0 1 2\n2 swipe 0 1 2\n3 end\n",
         "line 3: unknown event 'swipe'"},
        {"unknown key", "olvex-demo 1\n1 key-down f12\n2 end\n", "line 2: unknown key 'f12'"},
        {"missing y", "olvex-demo 1\n1 touch-moved 0 10\n2 end\n",
         "line 2: touch-moved takes a finger and a position (x y)"},
        {"extra word", "olvex-demo 1\n1 touch-canceled 0 0\n2 end\n",
         "line 2: touch-canceled takes a finger"},
        {"not a number", "olvex-demo 1\n1 touch-began 0 ten 2\n2 end\n",
         "line 2: touch-began takes a finger and a position (x y)"},
        {"infinite position", "olvex-demo 1\n1 touch-began 0 1e999 2\n2 end\n",
         "line 2: touch-began takes a finger and a position (x y)"},
        {"negative finger", "olvex-demo 1\n1 touch-began -1 1 2\n2 end\n",
         "line 2: touch-began takes a finger and a position (x y)"},
        {"bad frame", "olvex-demo 1\nx1 key-up tab\n2 end\n", "line 2: 'x1' is not a frame"},
        {"frame past int", "olvex-demo 1\n99999999999 key-up tab\n", "line 2: '99999999999' is not a frame"},
        {"going back", "olvex-demo 1\n5 key-up tab\n4 key-up tab\n6 end\n",
         "line 3: frame 4 goes back in time"},
        {"no text", "olvex-demo 1\n5 text\n6 end\n",
         "line 2: text takes the typed text (\\\\ and \\n are the only escapes)"},
        {"bad escape", "olvex-demo 1\n5 text a\\tb\n6 end\n",
         "line 2: text takes the typed text (\\\\ and \\n are the only escapes)"},
        {"zero screen", "olvex-demo 1\n0 screen 0 720\n6 end\n",
         "line 2: screen takes a width and a height in pixels"},
        {"cut short", "olvex-demo 1\n1 touch-began 0 1 2\n",
         "line 2: the demo has no end line (was it cut short?)"},
        {"after the end", "olvex-demo 1\n2 end\n3 key-up tab\n", "line 3: nothing may follow the end line"},
        {"lone frame", "olvex-demo 1\n2\n3 end\n", "line 2: an event line is \"FRAME EVENT ...\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Demo::Parse(c.text, error)) << c.name;
        // The whole message is compared, so a change of wording in the parser needs the same
        // change in this table.
        EXPECT_EQ(error, c.error) << c.name;
    }
}

// The recorder notes the queue before each frame; the player hands it back in the same frames.
TEST(Demo, APlayedRecordingFeedsTheSameEventsInTheSameFrames) {
    // Declared outside the block because the recording is read after the world it came from is
    // gone.
    DemoRecorder recorder;
    {
        TestWorld world;
        Input& input = world.system<Input>();
        for (int frame = 0; frame < 6; ++frame) {
            if (frame == 1) input.InjectTouchBegan(0, {10, 20});
            if (frame == 3) {
                input.InjectTouchMoved(0, {15, 25});
                input.InjectText("hi");
                world.system<Graphics>().SetScreenSize(1024, 768);
            }
            if (frame == 4) input.InjectTouchEnded(0, {15, 25});
            // Runs after the injections and before the step, so what was queued for this frame is
            // noted under this frame's number.
            recorder.Capture(frame, world);
            world.StepFrame();
        }
        recorder.Finish(6);
    }
    const auto& entries = recorder.demo().entries;
    // One starting screen size, one touch at frame 1, three entries at frame 3 and one at frame 4
    // make six. Frames 0, 2 and 5 add no input entries of their own.
    ASSERT_EQ(entries.size(), 6u);
    // The script sets no size before frame 0, so this is the size the test world starts with, and
    // it is recorded without any change having happened.
    EXPECT_EQ(entries[0], ScreenAt(0, 1280, 720));
    // SetScreenSize was called last in frame 3, yet its entry stands ahead of the move and the
    // text of that frame.
    EXPECT_EQ(entries[2], ScreenAt(3, 1024, 768));

    TestWorld world;
    DemoPlayer player(recorder.demo());
    std::vector<std::string> seen;
    for (int frame = 0; frame < 6; ++frame) {
        // Takes the place that Capture had in the recording loop; after the step, the events would
        // show up one frame late.
        player.Feed(frame, world);
        world.StepFrame();
        const Input& input = world.system<Input>();
        std::string line = std::to_string(frame) + ":";
        for (const Touch& t : input.touches())
            line +=
                " touch " + std::to_string(static_cast<int>(t.phase)) + " " + std::to_string(t.position.x);
        line += " text '" + input.inputString() + "' screen " +
                std::to_string(world.system<Graphics>().screenWidth());
        seen.push_back(line);
    }
    // Phases are printed as numbers, so the order of the TouchPhase enumerators matters here.
    // Frame 2 has no event and shows the held touch as 2 at its old place. Frame 4 still lists the
    // ended touch, and frame 5 no longer does. The text lasts for frame 3 alone, while the new
    // screen width stays.
    const std::vector<std::string> expected = {
        "0: text '' screen 1280",
        "1: touch 0 10.000000 text '' screen 1280",
        "2: touch 2 10.000000 text '' screen 1280",
        "3: touch 1 15.000000 text 'hi' screen 1024",
        "4: touch 3 15.000000 text '' screen 1024",
        "5: text '' screen 1024",
    };
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace engine
