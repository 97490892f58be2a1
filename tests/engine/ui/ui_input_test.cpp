/*
 * Types into a text field through injected touches, text and keys, and checks its value, its label
 * and its events. Label and input sit on the same object, so what the input holds can be read back
 * from the label. Text reaches the field while it is selected, which is why tests tap it before
 * they type.
 */
#include "engine/ui/ui_input.hpp"

#include <gtest/gtest.h>

#include "engine/ui/ui_label.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine::uitest {
namespace {

class ChangeCounter : public Component {
public:
    int changes = 0, submits = 0;
    void Changed() { ++changes; }
    void Submitted() { ++submits; }
};

class TextInput : public UIFixture {
protected:
    SceneObject& field = Sprite("field", {0, 0}, 300, 60);
    UILabel& label = field.AddWith<UILabel>([](UILabel& l) {
        l.width = 300;
        l.height = 60;
    });
    // The input and the label are both added to field, which must be declared before them.
    UIInput& in = field.AddWith<UIInput>([](UIInput& i) {
        i.characterLimit = 12;
        i.defaultText = "Tap to name";
    });
    ChangeCounter& counter = world.CreateObject("counter").Add<ChangeCounter>();

    void SetUp() override {
        in.onChange.AddListener(Delegate<>(&counter, &ChangeCounter::Changed));
        in.onSubmit.AddListener(Delegate<>(&counter, &ChangeCounter::Submitted));
        world.StepFrame();
    }
    void Type(const std::string& text) {
        input.InjectText(text);
        world.StepFrame();
    }
    // The parameter type is qualified because this method hides the enum's name inside the class.
    // Key::Return still works in the tests, as a name before :: is looked up among types and
    // namespaces.
    void Key(engine::Key k) {
        input.InjectKey(k, true);
        input.InjectKey(k, false);
        world.StepFrame();
    }
};

TEST_F(TextInput, ATapSelectsTheFieldAndTypingFillsItUpToTheLimit) {
    Type("ignored");  // not selected yet
    EXPECT_EQ(in.value(), "");
    EXPECT_EQ(label.text, "Tap to name");
    Tap(kCenter);
    ASSERT_TRUE(in.isSelected());
    Type("Sir Scribble");  // exactly 12 characters
    Type("s");             // the 13th is refused
    EXPECT_EQ(in.value(), "Sir Scribble");
    // The 12 characters arrived as one piece and count as one change; the refused letter adds
    // none.
    EXPECT_EQ(counter.changes, 1);
    Key(Key::Backspace);
    EXPECT_EQ(in.value(), "Sir Scribbl");
    // The limit counts characters: multi-byte ones fit as one each.
    Type("\xC3\xA9\xC3\xA9");  // "éé": only one more fits
    // Eleven characters leave room for one: the value now has 12 characters in 13 bytes. The
    // backspace that follows must take off both bytes of the last one.
    EXPECT_EQ(in.value(), "Sir Scribbl\xC3\xA9");
    Key(Key::Backspace);
    EXPECT_EQ(in.value(), "Sir Scribbl");
}

TEST_F(TextInput, ReturnSubmitsOnceAndATapElsewhereLetsGo) {
    Tap(kCenter);
    Type("Bob");
    Key(Key::Return);
    EXPECT_EQ(counter.submits, 1);
    EXPECT_FALSE(in.isSelected());
    Tap(kCenter);
    EXPECT_TRUE(in.isSelected());
    // The field reaches 150 from its centre, so a tap at 400 misses it and ends the selection
    // without touching the value.
    Tap(kCenter + Vector2(400, 0));
    EXPECT_FALSE(in.isSelected());
    Type("x");
    EXPECT_EQ(in.value(), "Bob");
}

TEST_F(TextInput, SettingTheValueRunsChangesOnlyWhenItChangesAndKeepsTheLimit) {
    in.SetValue("TapToName");
    in.SetValue("");
    in.SetValue("");
    // Setting and clearing make two changes; the second clearing finds the value already empty and
    // makes none.
    EXPECT_EQ(counter.changes, 2);
    in.SetValue("A name far longer than twelve");
    // The text is cut after 12 characters, spaces included, and the cut still counts as a single
    // change.
    EXPECT_EQ(in.value(), "A name far l");
    EXPECT_EQ(counter.changes, 3);
}

TEST_F(TextInput, ThePlayersTextShowsLiterally) {
    in.SetValue("[ff0000]Red");
    // The text has the form of a colour tag, which the label must print and not interpret. At 11
    // characters it stays under the limit, so nothing is cut.
    EXPECT_EQ(label.printedText(), "[ff0000]Red");
    EXPECT_EQ(in.value(), "[ff0000]Red");
}

}  // namespace
}  // namespace engine::uitest
