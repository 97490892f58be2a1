/*
 * Checks how a label turns its text into printed lines, styled runs and draw items, and how the
 * overflow mode trades the box against the font size. MakeLabel hangs a new label under the
 * fixture's root for a test or a case. Printed text can be read straight after a field changes,
 * while sizes and draw items are read after a stepped frame. Tests that loop over cases destroy
 * their label at the end of a pass, so the next pass starts with only its own.
 */
#include "engine/ui/ui_label.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace engine::uitest {
namespace {

// Without a font the system measures every character as half the font size wide.
class Labels : public UIFixture {
protected:
    UILabel& MakeLabel(const std::string& text, int w, int h, UILabelOverflow overflow, int fontSize = 20) {
        auto& o = world.CreateObject("label");
        o.transform().SetParent(&root.transform(), false);
        return o.AddWith<UILabel>([&](UILabel& l) {
            l.text = text;
            l.width = w;
            l.height = h;
            l.overflow = overflow;
            l.fontSize = fontSize;
        });
    }
};

TEST_F(Labels, MarkupColoursAndStylesTheTextAndIsNotPrinted) {
    // A doubled bracket prints as one, so "[[x]" shows "[x]", and a tag that is not known, such as
    // "[nope]", stays in the text as written.
    auto& l = MakeLabel("Hi [ff0000]red[-] [b]bold[/b] [[x] [nope]", 1000, 40, UILabelOverflow::ClampContent);
    EXPECT_EQ(l.printedText(), "Hi red bold [x] [nope]");
    const auto& runs = l.lines().at(0).runs;
    // A run ends where the style changes: "Hi ", "red", " ", "bold" and the rest, which puts the
    // styled words at 1 and 3. The assert stops the test before those indexes could go out of
    // range.
    ASSERT_GE(runs.size(), 4u);
    EXPECT_EQ(runs[1].text, "red");
    EXPECT_TRUE(Approximately(runs[1].color, Color::red()));
    EXPECT_EQ(runs[3].text, "bold");
    EXPECT_TRUE(runs[3].bold);
    // With encoding off the tags are ordinary characters. No frame is stepped, so the printed text
    // has to follow the flag at once.
    l.supportEncoding = false;
    EXPECT_EQ(l.printedText(), "Hi [ff0000]red[-] [b]bold[/b] [[x] [nope]");
    // Escaped text shows exactly as written, whatever brackets it holds.
    l.supportEncoding = true;
    for (const char* raw : {"[ff0000]Bob", "[[", "a[-]b[", "[b]"}) {
        l.text = UILabel::EscapeMarkup(raw);
        EXPECT_EQ(l.printedText(), raw);
    }
}

TEST_F(Labels, OverflowModes) {
    // "aaaa bbbb cccc" at size 20 is 10 px a character: 140 px on one line, words of 40 px.
    const std::string text = "aaaa bbbb cccc";
    struct Case {
        UILabelOverflow overflow;
        int width, height;
        const char* printed;
        int fontSize, finalWidth, finalHeight;
    };
    for (Case c : {
             // ResizeFreely ignores its 10 x 10 box. At 95 px "aaaa bbbb" takes 90, so "cccc"
             // wraps: ResizeHeight grows to two lines of 20, and ClampContent, with 30 px of
             // height, drops the second. ShrinkContent stops at 13, where 14 characters of 6.5 px
             // take 91; at 14 they would need 98.
             Case{UILabelOverflow::ResizeFreely, 10, 10, "aaaa bbbb cccc", 20, 140, 20},
             Case{UILabelOverflow::ResizeHeight, 95, 10, "aaaa bbbb\ncccc", 20, 95, 40},
             Case{UILabelOverflow::ClampContent, 95, 30, "aaaa bbbb", 20, 95, 30},
             Case{UILabelOverflow::ShrinkContent, 95, 20, "aaaa bbbb cccc", 13, 95, 20},
         }) {
        SCOPED_TRACE(static_cast<int>(c.overflow));
        auto& l = MakeLabel(text, c.width, c.height, c.overflow);
        world.StepFrame();
        EXPECT_EQ(l.printedText(), c.printed);
        EXPECT_EQ(l.finalFontSize(), c.fontSize);
        EXPECT_EQ(l.width, c.finalWidth);
        EXPECT_EQ(l.height, c.finalHeight);
        world.DestroyImmediate(&l.sceneObject());
    }
}

TEST_F(Labels, AWordWiderThanTheLineBreaksBetweenCharacters) {
    auto& l = MakeLabel("abcdefghij", 40, 200, UILabelOverflow::ResizeHeight);
    // There is no space to break at, and 40 px hold four characters of 10.
    EXPECT_EQ(l.printedText(), "abcd\nefgh\nij");
}

TEST_F(Labels, AlignmentPlacesEachLineInTheDrawList) {
    struct Case {
        UILabelAlignment align;
        float x;
    };
    // The label is 200 px wide around x = 640 and "abcd" takes 40, so the text starts at 540, 620
    // or 700. Its 20 px of height around y = 360 puts the bottom at 350.
    for (Case c : {Case{UILabelAlignment::Left, 640 - 100}, Case{UILabelAlignment::Center, 640 - 20},
                   Case{UILabelAlignment::Right, 640 + 100 - 40}}) {
        auto& l = MakeLabel("abcd", 200, 20, UILabelOverflow::ClampContent);
        l.alignment = c.align;
        world.StepFrame();
        ASSERT_EQ(ui.drawList().size(), 1u);
        const UIDrawItem& item = ui.drawList()[0];
        EXPECT_EQ(item.kind, UIDrawItem::Kind::Text);
        EXPECT_EQ(item.text, "abcd");
        EXPECT_EQ(item.fontSize, 20);
        EXPECT_NEAR(item.rect.xMin(), c.x, 0.01);
        EXPECT_NEAR(item.rect.yMin(), 350, 0.01);
        // Without this the next case would find two items in the draw list.
        world.DestroyImmediate(&l.sceneObject());
    }
}

}  // namespace
}  // namespace engine::uitest
