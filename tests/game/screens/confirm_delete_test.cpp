// The sketchbook's confirm-delete question: the drawing and its name shown, time left alone, and one
// hide however often it is asked for.
#include <gtest/gtest.h>

#include "content/scenes/level_kit.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_root.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/records/drawing_data.hpp"
#include "game/screens/drop_downs/ui_confirm_delete_drop_down.hpp"
#include "tests/game/screens/screen_fixture.hpp"

namespace {

using game::UIConfirmDeleteDropDown;
using Played = std::vector<std::string>;

class ConfirmDelete : public screen_test::ScreenFixture {
protected:
    UIConfirmDeleteDropDown* panel = nullptr;
    game::UIDrawing* preview = nullptr;
    engine::UILabel* label = nullptr;

    void BuildPanel() {
        engine::Localization::Of(world).AddLanguage(
            "English", {{"SketchbookDeleteConfirm", "Delete <DRAWING> for good?"}});
        Build();
        auto& root = world.CreateObject("UI Root");
        root.Add<engine::UIRoot>();
        auto& object = Child(root, "ConfirmDelete");
        object.AddWith<engine::TweenPosition>([](engine::TweenPosition& t) {
            t.duration = 0.25f;
            t.to = engine::Vector3(0, -200, 0);
        });
        label = &Child(object, "Question").Add<engine::UILabel>();
        preview = &Child(object, "Preview").Add<game::UIDrawing>();
        panel = &object.AddWith<UIConfirmDeleteDropDown>(
            [&](UIConfirmDeleteDropDown& d) { d.drawing = preview; });
        world.StepFrame();
    }

    game::DrawingData Drawing(const char* name) {
        game::DrawingData record = content::FigureRecord();
        record.type = game::DrawingType::Sword;
        record.name = name;
        return record;
    }
};

TEST_F(ConfirmDelete, ShowsTheDrawingAndItsNameInUpperCaseWithoutTouchingTime) {
    BuildPanel();
    EXPECT_FALSE(panel->sceneObject().activeSelf());  // off after its first frame
    world.time().timeScale = 0.5f;                    // whatever the sketchbook left

    panel->Show(Drawing("Pointy <b>Stick</b> \xc3\xa9p\xc3\xa9"));
    EXPECT_TRUE(panel->visible);
    EXPECT_TRUE(panel->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    EXPECT_FALSE(preview->lines.empty());
    // Upper-cased by the invariant rules (accents too), and the player's name never read as markup.
    EXPECT_EQ(label->text,
              engine::UILabel::EscapeMarkup("DELETE POINTY <B>STICK</B> \xc3\x89P\xc3\x89 FOR GOOD?"));

    panel->Show(Drawing(""));
    EXPECT_EQ(label->text, "DELETE  FOR GOOD?");
}

TEST_F(ConfirmDelete, AHideAskedForTwiceRunsOnceAndTheSoundsFollowTheSlide) {
    BuildPanel();
    auto& sounds = ReadySounds();
    panel->Show(Drawing("Blade"));
    EXPECT_EQ(sounds.played(), (Played{"MenuShow"}));
    world.StepSeconds(0.3f);
    ASSERT_FLOAT_EQ(panel->factor(), 1.0f);
    panel->Show(Drawing("Blade"));  // already in: silent
    EXPECT_EQ(sounds.played().size(), 1u);

    panel->Hide();
    world.StepSeconds(0.1f);
    const float midway = panel->factor();
    panel->Hide();  // ignored: the slide goes on, no second sound
    EXPECT_FALSE(panel->visible);
    world.StepSeconds(0.35f);
    EXPECT_LT(panel->factor(), midway);
    EXPECT_EQ(sounds.played(), (Played{"MenuShow"}));  // the hide sound comes half a second late
    world.StepSeconds(0.1f);
    EXPECT_EQ(sounds.played(), (Played{"MenuShow", "MenuHide"}));
    EXPECT_FALSE(panel->sceneObject().activeSelf());
    world.StepSeconds(1.0f);
    EXPECT_EQ(sounds.played().size(), 2u);

    // A panel mostly out when asked to hide slides away silently.
    panel->Show(Drawing("Blade"));
    panel->Hide();
    world.StepSeconds(1.0f);
    EXPECT_EQ(sounds.played(), (Played{"MenuShow", "MenuHide", "MenuShow"}));
    EXPECT_FALSE(panel->sceneObject().activeSelf());
}

}  // namespace
