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
#include "engine/ui/ui_widget.hpp"
#include "game/drawing/canvas/ui_canvas_draw.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "tests/game/startup/road_fixture.hpp"

namespace {

constexpr float kPi = 3.14159265f;

class IntroCanvas : public game::RoadFixture {
protected:
    engine::Input& input = world.system<engine::Input>();
    engine::Graphics& graphics = world.system<engine::Graphics>();

    IntroCanvas() {
        graphics.SetCaptureScreen(true);
        content::RegisterAll(world);
    }

    // Canvas pixels: the canvas camera shows 72 pixels to a unit around the screen's middle.
    static engine::Vector2 At(float x, float y) { return {640 + 72 * x, 360 + 72 * y}; }

    void Stroke(const std::vector<engine::Vector2>& points) {
        input.InjectTouchBegan(0, points.front());
        world.StepFrame();
        for (size_t i = 1; i < points.size(); ++i) {
            input.InjectTouchMoved(0, points[i]);
            world.StepFrame();
        }
        input.InjectTouchEnded(0, points.back());
        world.StepFrame();
    }
    void Line(float x0, float y0, float x1, float y1) {
        std::vector<engine::Vector2> pts;
        for (int i = 0; i <= 10; ++i) {
            const float t = static_cast<float>(i) / 10.0f;
            pts.push_back(At(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t));
        }
        Stroke(pts);
    }
    void Tap(const char* objectName) {
        engine::SceneObject* object = world.Find(objectName);
        ASSERT_NE(object, nullptr) << objectName;
        const engine::Vector2 p = object->Get<engine::UIWidget>()->screenRect().center();
        input.InjectTouchBegan(0, p);
        world.StepFrame();
        input.InjectTouchEnded(0, p);
        world.StepFrame();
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

    std::vector<engine::Vector2> head;
    for (int i = 0; i <= 24; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 24.0f;
        head.push_back(At(0.7f * std::cos(a), 2.3f + 0.7f * std::sin(a)));
    }
    Stroke(head);
    Line(0, 1.6f, 0, -0.6f);
    Line(0, 1.0f, -1.2f, 0.4f);
    Line(0, 1.0f, 1.2f, 0.4f);
    Line(0, -0.6f, -0.8f, -2.2f);
    Line(0, -0.6f, 0.8f, -2.2f);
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

}  // namespace
