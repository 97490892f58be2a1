// The road as the program runs it, headless: from launch to the intro, a stick figure drawn on the
// canvas with injected touches, Done, and the figure stored in its slot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "content/content.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_widget.hpp"
#include "game/drawing/canvas/ui_canvas_draw.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "game/screens/menus/ui_pause_menu.hpp"
#include "game/screens/ui_sketchbook.hpp"
#include "tests/content/road_play_fixture.hpp"

namespace {

class IntroCanvas : public content_test::RoadPlay {
protected:
    // The intro with a figure drawn: the canvas, its controls, the Done/Undo bar and the hearts show.
    void DrawAFigureInTheIntro() {
        world.scenes().LoadScene("StartUp");  // past the storage permission, which has its own tests
        ASSERT_TRUE(StepUntilActive("Intro", 1200)) << ActiveScene();
        world.StepSeconds(1.5f);  // the in-level screen loads beside it and the canvas panel slides in
        Line(0, 1.6f, 0, -0.6f);
        world.StepSeconds(0.6f);  // the Done/Undo bar slides in after the last stroke
    }
};

TEST_F(IntroCanvas, AFigureDrawnInTheIntroIsSavedInItsSlotWhenDone) {
    world.scenes().LoadScene("StartUp");  // past the storage permission, which has its own tests
    ASSERT_TRUE(StepUntilActive("Intro", 1200)) << ActiveScene();
    world.StepSeconds(1.5f);  // the in-level screen loads beside it and the canvas panel slides in
    ASSERT_TRUE(game::DrawingManager::instance);
    auto* figure = dynamic_cast<game::StickmanDrawing*>(game::DrawingManager::instance->currentDrawing.get());
    ASSERT_NE(figure, nullptr);
    ASSERT_TRUE(game::UICanvasDraw::instance && game::UICanvasDraw::instance->visible());

    DrawFigure();
    ASSERT_EQ(figure->lines.size(), 6u);
    world.StepSeconds(0.6f);  // the Done/Undo bar slides in after the last stroke

    const char* dir = std::getenv("OLVEX_TEST_TMP");
    const std::filesystem::path shot = std::filesystem::path(dir ? dir : "/tmp") / "intro_canvas.png";
    std::filesystem::create_directories(shot.parent_path());
    EXPECT_TRUE(graphics.SaveScreenshot(shot.string()));

    Tap("Done");
    auto& save = game::SaveGameManager::instance();
    ASSERT_TRUE(save.stickmen() && save.stickmen()->Contains(0));
    EXPECT_EQ(save.GetData(game::DrawingType::Stickman, 0).lines->size(), 6u);
    EXPECT_EQ(game::DrawingManager::instance->currentDrawing, nullptr);
    EXPECT_TRUE(figure->completed);
}

// The first canvas has no way back: the back key, before the first stroke and after one, opens
// neither the sketchbook nor the pause menu and leaves the figure being drawn where it is.
TEST_F(IntroCanvas, TheBackKeyOnTheFirstCanvasOpensNothing) {
    world.scenes().LoadScene("StartUp");  // past the storage permission, which has its own tests
    ASSERT_TRUE(StepUntilActive("Intro", 1200)) << ActiveScene();
    world.StepSeconds(1.5f);
    ASSERT_TRUE(game::DrawingManager::instance);
    const auto figure = game::DrawingManager::instance->currentDrawing;
    ASSERT_TRUE(figure);
    auto* pause = world.FindObjectOfType<game::UIPauseMenu>(true);
    for (int strokes : {0, 1}) {
        SCOPED_TRACE(strokes);
        if (strokes) Line(0, 1.6f, 0, -0.6f);
        const float scale = world.time().timeScale;
        input.InjectKey(engine::Key::Escape, true);
        world.StepFrame();
        input.InjectKey(engine::Key::Escape, false);
        world.StepSeconds(1.0f);
        ASSERT_TRUE(figure) << "the figure was cancelled";
        EXPECT_EQ(game::DrawingManager::instance->currentDrawing, figure);
        EXPECT_EQ(figure->lines.size(), static_cast<size_t>(strokes));
        EXPECT_TRUE(game::UICanvasDraw::instance->visible());
        EXPECT_FALSE(game::UISketchbook::instance && game::UISketchbook::instance->visible());
        EXPECT_FALSE(pause && pause->visible);
        EXPECT_FLOAT_EQ(world.time().timeScale, scale);
    }
    DrawFigure();
    world.StepSeconds(0.6f);
    Tap("Done");
    EXPECT_TRUE(game::SaveGameManager::instance().stickmen()->Contains(0))
        << "the figure is still the one drawn";
}

// Where a label's text lies inside its box on screen.
engine::Rect TextExtent(const engine::UILabel& label, const engine::Rect& box, float textWidth) {
    float x = box.center().x - textWidth / 2;
    if (label.alignment == engine::UILabelAlignment::Left) x = box.xMin();
    if (label.alignment == engine::UILabelAlignment::Right) x = box.xMax() - textWidth;
    return {x, box.yMin(), textWidth, box.height};
}

// From a tablet's 4:3 to 21:9, in a window of any size: every control is whole on screen, and no
// text is smaller than 18 pixels on a screen of the reference height or more.
TEST_F(IntroCanvas, EveryControlIsWholeAndLegibleOnEveryScreenShape) {
    DrawAFigureInTheIntro();
    auto& ui = engine::UISystem::Of(world);
    struct Shape {
        int width, height;
    };
    for (Shape shape : {Shape{1024, 768}, Shape{1600, 1000}, Shape{1280, 720}, Shape{2560, 1080},
                        Shape{800, 600}, Shape{3440, 1440}}) {
        graphics.SetScreenSize(shape.width, shape.height);
        world.StepFrame();
        const std::string name = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        const engine::Rect screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
        int checked = 0;
        for (engine::UIWidget* w : ui.widgets()) {
            if (!w->isVisible() || w->finalAlpha() <= 0.001f) continue;
            auto* label = dynamic_cast<engine::UILabel*>(w);
            if (label && label->text.find_first_not_of(' ') == std::string::npos) continue;
            // Inside a clipped strip only what the clip shows counts; the clip itself must be whole.
            engine::Rect r = w->screenRect();
            const float scale = r.height / static_cast<float>(std::max(1, w->height));
            if (label) r = TextExtent(*label, r, ui.MeasureText(label->text, label->fontSize) * scale);
            if (engine::UIPanel* panel = w->panel()) {
                bool clips = false;
                engine::Rect clip = panel->visibleScreenRect(clips);
                if (clips) r = clip;
            }
            // Panels slid out of sight are not shown; what is partly on screen must be wholly on it.
            if (r.xMax() <= 0 || r.yMax() <= 0 || r.xMin() >= screen.xMax() || r.yMin() >= screen.yMax())
                continue;
            const float slack = 0.5f;
            EXPECT_TRUE(r.xMin() >= -slack && r.yMin() >= -slack && r.xMax() <= screen.xMax() + slack &&
                        r.yMax() <= screen.yMax() + slack)
                << name << ": " << w->sceneObject().name << " at " << r.xMin() << "," << r.yMin() << " to "
                << r.xMax() << "," << r.yMax();
            // Text scales with the window; from the reference height up it is never below 18 pixels.
            if (label && shape.height >= 720) {
                EXPECT_GE(static_cast<float>(label->fontSize) * scale, 18.0f)
                    << name << ": " << label->sceneObject().name << " '" << label->text << "'";
            }
            ++checked;
        }
        EXPECT_GE(checked, 10) << name;
        // The hearts go with the rest of the game interface while the canvas is up.
        for (const char* control : {"Done", "Undo", "Thickness 0", "Thickness 2"}) {
            engine::SceneObject* object = world.Find(control);
            ASSERT_NE(object, nullptr) << control;
            EXPECT_TRUE(object->Get<engine::UIWidget>()->isVisible()) << name << ": " << control;
        }
    }
}

}  // namespace
