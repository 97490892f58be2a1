/*
 * Checks the bar with Done and Undo together with the smaller canvas controls: thickness buttons
 * and slider, pencil bar, draw bar and line buttons. After Load() a test acts as a user would,
 * with strokes, presses or direct calls on a control, and steps the world so that tweens and
 * delayed shows can run. Results are read from the bar's position tween, where factor 1 is fully
 * in and 0 fully out, from the manager's current drawing and selected thickness, and from the
 * active flags of the buttons.
 */
#include "game/drawing/canvas/ui_draw_controls.hpp"

#include <gtest/gtest.h>

#include "engine/anim/tween_position.hpp"
#include "engine/anim/tween_scale.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "engine/ui/ui_widget.hpp"
#include "game/drawing/canvas/thickness_button.hpp"
#include "game/drawing/canvas/thickness_button_panel.hpp"
#include "game/drawing/canvas/ui_draw_bar.hpp"
#include "game/drawing/canvas/ui_line_button.hpp"
#include "game/drawing/canvas/ui_name_drop_down.hpp"
#include "game/drawing/canvas/ui_pencil_bar.hpp"
#include "game/drawn_items/power/wire_drawing.hpp"
#include "tests/game/drawing/canvas_fixture.hpp"

namespace {

using game::DrawingType;
using game::UIDrawControls;

class Controls : public canvas_test::CanvasScene {
protected:
    UIDrawControls& bar() { return *UIDrawControls::instance; }
    engine::TweenPosition& tween() { return *bar().GetComponent<engine::TweenPosition>(); }
};

TEST_F(Controls, AShowWithinTheHoldOffWaitsForItOnRealTimeAndANewHideCancelsIt) {
    Load();
    // With the time scale at 0, game time stands still, so a slide or hold-off that still advances
    // in the steps below must be running on real time.
    world.time().timeScale = 0;
    bar().Show();
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(tween().factor(), 1);

    bar().Hide();
    world.StepSeconds(0.1f);
    // This Show comes 0.1 seconds after the Hide, inside the hold-off, so it is only remembered in
    // needToShow. After 0.2 seconds more, 0.3 since the Hide, the remembered show has been carried
    // out and the flag is down.
    bar().Show();
    EXPECT_TRUE(bar().needToShow());
    EXPECT_FALSE(tween().playingForward());
    world.StepSeconds(0.2f);  // the hold-off has run out: it slides in once
    EXPECT_FALSE(bar().needToShow());
    EXPECT_TRUE(tween().playingForward());
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(tween().factor(), 1);

    bar().Hide();
    bar().Show();
    // The second Hide drops the show remembered by the call before it. Waiting 0.6 seconds, well
    // past the hold-off, proves that nothing brings the bar back.
    bar().Hide();
    world.StepSeconds(0.6f);
    EXPECT_FALSE(bar().needToShow());
    EXPECT_FLOAT_EQ(tween().factor(), 0);
}

TEST_F(Controls, TheDrawnStrokeShowsTheBarAndUndoOfTheLastStrokeHidesIt) {
    Load();
    Stroke({OnCanvas(0, 0), OnCanvas(1, 0), OnCanvas(2, 0)});
    world.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(tween().factor(), 1);
    Stroke({OnCanvas(0, 1), OnCanvas(1, 1), OnCanvas(2, 1)});
    world.StepSeconds(0.6f);
    bar().Undo();
    EXPECT_EQ(current()->lines.size(), 1u);
    // One stroke is still left, so the bar stays in; the next Undo empties the drawing and sends
    // the bar out.
    EXPECT_TRUE(tween().playingForward());
    bar().Undo();
    EXPECT_TRUE(current()->lines.empty());
    EXPECT_FALSE(tween().playingForward());
}

struct DoneCase {
    DrawingType kind;
    // Also decides who opens the drawing: in the intro Load() has already opened the stickman,
    // otherwise the test starts the kind itself.
    bool intro;
    bool names;      // the naming drop-down opens
    bool completes;  // the drawing is completed at once (the intro's figure is named afterwards)
};

class DoneTable : public Controls, public ::testing::WithParamInterface<DoneCase> {};

TEST_P(DoneTable, DoneNamesOrCompletesByKind) {
    const DoneCase c = GetParam();
    intro = c.intro;
    Load();
    // A wire is drawn in the world and not in the sketchbook, so it has its own start call and is
    // the one case that finishes without a name.
    if (c.kind == DrawingType::Wire) {
        world.components().Add<game::WireDrawing>();  // the wire kind is made by its registered name
        manager().StartWire(nullptr);
    } else if (!c.intro) {
        manager().NewSketchbookDrawing(c.kind, 0, true);
    }
    world.StepFrame();
    ASSERT_NE(current(), nullptr);
    ASSERT_EQ(current()->drawingType, c.kind);
    Stroke({OnCanvas(-1, 0), OnCanvas(0, 1), OnCanvas(1, 0)});
    bar().Complete();
    EXPECT_EQ(game::UINameDropDown::instance->sceneObject().activeSelf(), c.names);
    EXPECT_EQ(current() == nullptr, c.completes);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DoneTable,
                         ::testing::Values(DoneCase{DrawingType::Stickman, true, true, true},
                                           DoneCase{DrawingType::Stickman, false, true, false},
                                           DoneCase{DrawingType::Friend, false, true, false},
                                           DoneCase{DrawingType::Pickaxe, false, true, false},
                                           DoneCase{DrawingType::Key, false, true, false},
                                           DoneCase{DrawingType::Wire, false, false, true}),
                         [](const ::testing::TestParamInfo<DoneCase>& info) {
                             // The suffix keeps the two Stickman rows apart, since GoogleTest
                             // needs a unique name for each parameter.
                             return game::ToString(info.param.kind) + (info.param.intro ? "InTheIntro" : "");
                         });

TEST_F(Controls, DoneWithNoDrawingDoesNothing) {
    intro = false;
    Load();
    ASSERT_EQ(current(), nullptr);
    bar().Complete();
    EXPECT_FALSE(game::UINameDropDown::instance->sceneObject().activeSelf());
}

TEST_F(Controls, ThicknessButtonsMarkTheChosenThicknessAndGiveItToTheDrawing) {
    Load();
    auto buttons = world.FindObjectsOfType<game::ThicknessButton>();
    ASSERT_EQ(buttons.size(), 3u);
    // The thickness chosen at the start is 0.2, so just the button carrying exactly that value is
    // marked before any click.
    for (auto* b : buttons) EXPECT_EQ(b->selected->activeSelf(), b->thickness == 0.2f) << b->thickness;

    // Index 2 relies on the order in which the buttons are found; the assertion that follows stops
    // the test if that order changes.
    game::ThicknessButton* thick = buttons[2];
    ASSERT_FLOAT_EQ(thick->thickness, 0.4f);
    thick->SetThickness();
    EXPECT_FLOAT_EQ(manager().selectedThickness, 0.4f);
    EXPECT_FLOAT_EQ(current()->thickness, 0.4f);
    for (auto* b : buttons) EXPECT_EQ(b->selected->activeSelf(), b == thick);
}

TEST_F(Controls, TheSliderMapsItsValueOntoTheThicknessRange) {
    Load();
    auto& object = world.CreateObject("Slider");
    auto& slider = object.Add<engine::UISlider>();
    auto& chooser = object.Add<game::UIThicknessSlider>();
    // The range runs from 0.1 to 1.0, so a slider value v gives 0.1 + 0.9 * v; for 0.5 that is 0.1
    // + 0.45 = 0.55.
    for (auto [value, thickness] : {std::pair{0.0f, 0.1f}, {0.5f, 0.55f}, {1.0f, 1.0f}}) {
        slider.SetValue(value);
        chooser.UpdateThickness();
        EXPECT_NEAR(manager().selectedThickness, thickness, 1e-6f);
        EXPECT_NEAR(current()->thickness, thickness, 1e-6f);
    }
}

TEST_F(Controls, OnlyCollectedPencilsShow) {
    intro = false;
    game::SaveGameManager::instance().saveData.collectedPencils = {DrawingType::Leaf, DrawingType::Ice};
    Load();
    // This local hides the fixture's bar() for the rest of the test.
    auto* bar = world.FindObjectOfType<game::UIPencilBar>();
    bar->RefreshButtons();
    EXPECT_TRUE(bar->leafPencil->activeSelf());
    EXPECT_TRUE(bar->icePencil->activeSelf());
    EXPECT_FALSE(bar->wirePencil->activeSelf());
    EXPECT_FALSE(bar->rainPencil->activeSelf());
    EXPECT_FALSE(bar->eggPencil->activeSelf());
}

TEST_F(Controls, TheDrawBarNamesTheKindAndItsBackButtonCancels) {
    intro = false;
    Load();
    manager().StartLeaf(nullptr);
    auto* drawBar = world.FindObjectOfType<game::UIDrawBar>();
    ASSERT_NE(drawBar, nullptr);
    EXPECT_EQ(drawBar->label()->text, "Draw a Leaf");
    world.StepSeconds(0.5f);
    engine::SceneObject* back = world.Find("DrawBar/Back");
    ASSERT_NE(back, nullptr);
    // The position is read after the half-second step, so the press lands where the button has
    // come to rest. Press and release use the same point, which makes them a click.
    const engine::Vector2 p = back->Get<engine::UIWidget>()->screenRect().center();
    Press(p);
    Release(p);
    EXPECT_EQ(current(), nullptr);
}

TEST_F(Controls, ALineButtonPulsesUntilAnotherIsChosen) {
    Load();
    auto make = [&](float t) -> game::UILineButton& {
        auto& o = world.CreateObject("line");
        // The tween goes on before the button, which exposes it later as tweenScale.
        o.Add<engine::TweenScale>();
        return o.AddWith<game::UILineButton>([&](game::UILineButton& b) { b.thickness = t; });
    };
    game::UILineButton& thin = make(0.3f);
    game::UILineButton& thick = make(0.8f);
    world.StepFrame();
    thin.OnClick();
    EXPECT_FLOAT_EQ(manager().selectedThickness, 0.3f);
    EXPECT_TRUE(thin.tweenScale->enabled());
    // Sets the scale by hand as if the pulse had been caught halfway; choosing the other button
    // must put it back to 1 as well as stop the tween.
    thin.transform().SetLocalScale({1.2f, 1.2f, 1});
    thick.OnClick();
    EXPECT_FLOAT_EQ(current()->thickness, 0.8f);
    EXPECT_FALSE(thin.tweenScale->enabled());
    EXPECT_EQ(thin.transform().localScale(), engine::Vector3(1, 1, 1));
    EXPECT_TRUE(thick.tweenScale->enabled());
}

}  // namespace
