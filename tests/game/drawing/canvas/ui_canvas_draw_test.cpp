/*
 * Checks the canvas panel's title, its guide and back buttons and its slide in and out. Language
 * and intro settings are put in place first, then Load() builds the scene and steps half a second
 * so that the panels have slid in; the panel is a singleton used only after that. From there the
 * tests drive it directly with Show, Hide and ToggleGuide, or through the drawing manager and the
 * Escape key, and read back label text, active flags and the slide tween.
 */
#include "game/drawing/canvas/ui_canvas_draw.hpp"

#include <gtest/gtest.h>

#include "engine/anim/tween_position.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/screens/ui_sketchbook.hpp"
#include "tests/game/drawing/canvas_fixture.hpp"

namespace {

using game::DrawingType;
using game::UICanvasDraw;

class CanvasPanel : public canvas_test::CanvasScene {
protected:
    UICanvasDraw& panel() { return *UICanvasDraw::instance; }
};

TEST_F(CanvasPanel, TheEnglishTitleIsThreeLabelsEndingInTheKindInLowerCase) {
    Load();
    EXPECT_EQ(panel().headerDraw->text, "Draw");
    EXPECT_EQ(panel().headerA->text, "a");
    EXPECT_EQ(panel().headerDrawing->text, "stickman");
    panel().Show(DrawingType::Pickaxe, true);
    EXPECT_EQ(panel().headerDrawing->text, "pickaxe");
    // Whole letters change case, not the bytes of each one.
    engine::Localization::Of(world).Set("English", "Sword", "ÉPÉE");
    panel().Show(DrawingType::Sword, true);
    EXPECT_EQ(panel().headerDrawing->text, "épée");
}

// The language must be chosen before Load(), because the first title is read without another Show.
// RegisterAll runs here and again inside Load(), so the added language also has to survive the
// second registration.
TEST_F(CanvasPanel, AnotherLanguageTitlesWithTheDrawKeyInOneLabel) {
    auto& loc = engine::Localization::Of(world);
    content::RegisterAll(world);
    loc.AddLanguage("Deutsch",
                    {{"DrawStickman", "Zeichne ein Strichmännchen"}, {"DrawKey", "Zeichne einen Schlüssel"}});
    loc.SetLanguage("Deutsch");
    Load();
    EXPECT_EQ(panel().headerDraw->text, "Zeichne ein Strichmännchen");
    EXPECT_EQ(panel().headerA->text, "");
    EXPECT_EQ(panel().headerDrawing->text, "");
    panel().Show(DrawingType::Key, true);
    EXPECT_EQ(panel().headerDraw->text, "Zeichne einen Schlüssel");
}

TEST_F(CanvasPanel, TheGuideButtonShowsForToolsOnlyAndTheGuideOfTheKindDrawn) {
    intro = false;
    Load();
    auto sprite = [&](const char* name) {
        auto& o = world.CreateObject(name);
        o.transform().SetParent(&panel().transform(), false);
        return engine::Ref<engine::UISprite>(o.Add<engine::UISprite>());
    };
    panel().keyGuideSprite = sprite("KeyGuide");
    panel().pickaxeGuideSprite = sprite("PickaxeGuide");
    panel().swordGuideSprite = sprite("SwordGuide");
    panel().keySprite = sprite("Key");
    panel().swordSprite = sprite("Sword");

    manager().NewSketchbookDrawing(DrawingType::Key, 0, true);
    world.StepSeconds(0.5f);
    EXPECT_TRUE(panel().guideButton->activeSelf());
    EXPECT_TRUE(panel().keySprite->sceneObject().activeSelf());
    EXPECT_FALSE(panel().swordSprite->sceneObject().activeSelf());
    EXPECT_TRUE(panel().backButton->activeSelf());
    panel().ToggleGuide();
    EXPECT_TRUE(panel().keyGuideSprite->sceneObject().activeSelf());
    EXPECT_FALSE(panel().pickaxeGuideSprite->sceneObject().activeSelf());
    EXPECT_FALSE(panel().swordGuideSprite->sceneObject().activeSelf());

    // The open key drawing is cancelled before the next one starts. The last argument is false
    // this time, which is what keeps the back button off; the guide opened for the key must be
    // closed again too.
    manager().CancelCurrentDrawing(nullptr);
    manager().NewSketchbookDrawing(DrawingType::Stickman, 0, false);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(panel().guideButton->activeSelf());
    EXPECT_FALSE(panel().backButton->activeSelf());
    EXPECT_FALSE(panel().keyGuideSprite->sceneObject().activeSelf());
}

TEST_F(CanvasPanel, TheBackKeyCancelsOnlyWhenBackIsAllowed) {
    Load();  // the intro's stickman: no way back
    input().InjectKey(engine::Key::Escape, true);
    world.StepFrame();
    // Press and release each get their own frame, so the press further down starts from a released
    // key.
    input().InjectKey(engine::Key::Escape, false);
    world.StepFrame();
    EXPECT_NE(current(), nullptr);

    manager().CancelCurrentDrawing(nullptr);
    manager().NewSketchbookDrawing(DrawingType::Sword, 0, true);
    world.StepSeconds(0.5f);
    input().InjectKey(engine::Key::Escape, true);
    world.StepFrame();
    EXPECT_EQ(current(), nullptr);
    // A sketchbook need not exist in this scene; if one does, cancelling must have left it on the
    // tab of the cancelled kind.
    ASSERT_TRUE(game::UISketchbook::instance == nullptr ||
                game::UISketchbook::instance->currentTab == DrawingType::Sword);
}

TEST_F(CanvasPanel, HidingTwiceSlidesOutOnceAndShowingTurnsItAround) {
    Load();
    auto* tween = panel().GetComponent<engine::TweenPosition>();
    panel().Hide();
    EXPECT_TRUE(panel().hiding());
    world.StepSeconds(0.1f);
    // Taken 0.1 seconds into the slide out; a value above 0 shows that the panel was still on its
    // way when Show turned it round.
    const float partway = tween->factor();
    panel().Hide();  // ignored while sliding out
    EXPECT_FALSE(tween->playingForward());
    panel().Show(DrawingType::Stickman, false);
    EXPECT_FALSE(panel().hiding());
    EXPECT_TRUE(tween->playingForward());
    EXPECT_GT(partway, 0);
    panel().Hide();
    // Half a second lets the slide out run to its end before the panel is expected to be switched
    // off.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(panel().visible());
    EXPECT_FALSE(panel().sceneObject().activeSelf());
}

}  // namespace
