// The device's yes-or-no question: the localised title and message, the platform's own button texts
// in the device's language, each button's own action, a button without one only closing the dialog,
// and the back key closing it without either.
#include "game/core/yes_no_question.hpp"

#include <gtest/gtest.h>

#include "engine/platform/recording_fakes.hpp"
#include "engine/ui/localization.hpp"
#include "tests/support/test_world.hpp"

namespace {

struct QuestionRig {
    engine::TestWorld world;
    engine::FakePlatform fakes{world};
    int yes = 0, no = 0;

    QuestionRig() {
        auto& text = engine::Localization::Of(world);
        text.Set("English", "QuitQuestion", "Quit the game?");
        text.Set("English", "AreYouSure", "Your drawings are kept.");
        text.SetLanguage("English");
    }
    void Ask(bool withYes, bool withNo) {
        game::AskYesNo(world, "QuitQuestion", "AreYouSure",
                       withYes ? std::function<void()>([this] { ++yes; }) : nullptr,
                       withNo ? std::function<void()>([this] { ++no; }) : nullptr);
    }
};

TEST(AskYesNo, ShowsTheTextsInTheirPlacesWithThePlatformsButtons) {
    QuestionRig rig;
    rig.fakes.hostActivity.stringResources = {{"yes", "Ja"}, {"no", "Nein"}};
    rig.Ask(true, true);
    ASSERT_EQ(rig.fakes.hostActivity.dialogs.size(), 1u);
    const auto& d = rig.fakes.hostActivity.dialogs[0];
    EXPECT_EQ(d.title, "Quit the game?");
    EXPECT_EQ(d.message, "Your drawings are kept.");
    EXPECT_EQ(d.positiveText, "Ja");
    EXPECT_EQ(d.negativeText, "Nein");
    EXPECT_TRUE(d.cancelable);
}

TEST(AskYesNo, EachAnswerRunsOnlyItsOwnAction) {
    struct Case {
        const char* name;
        bool withYes, withNo;
        int answer;  // 1 yes, 0 no, -1 the back key
        int yes, no;
    };
    const Case cases[] = {
        {"yes", true, true, 1, 1, 0},
        {"no", true, true, 0, 0, 1},
        {"the back key runs neither", true, true, -1, 0, 0},
        {"no without an action only closes", true, false, 0, 0, 0},
        {"yes without an action only closes", false, true, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestionRig rig;
        rig.Ask(c.withYes, c.withNo);
        auto& host = rig.fakes.hostActivity;
        ASSERT_TRUE(c.answer == 1   ? host.PressPositive()
                    : c.answer == 0 ? host.PressNegative()
                                    : host.Dismiss());
        EXPECT_FALSE(host.dialogOpen());
        EXPECT_EQ(rig.yes, c.yes);
        EXPECT_EQ(rig.no, c.no);
    }
}

}  // namespace
