#pragma once
// The program's road headless with injected touches: strokes on the canvas, taps on buttons and on
// points of the world.
#include <cmath>
#include <vector>

#include "content/content.hpp"
#include "content/scenes/level_kit.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_widget.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/records/date_time.hpp"
#include "game/startup/startup.hpp"
#include "tests/game/startup/road_fixture.hpp"

namespace content_test {

class RoadPlay : public game::RoadFixture {
protected:
    engine::Input& input = world.system<engine::Input>();
    engine::Graphics& graphics = world.system<engine::Graphics>();

    RoadPlay() {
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
    // A figure of six strokes: a round head, a body, two arms and two legs.
    void DrawFigure() {
        std::vector<engine::Vector2> head;
        for (int i = 0; i <= 24; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 24.0f;
            head.push_back(At(0.7f * std::cos(a), 2.3f + 0.7f * std::sin(a)));
        }
        Stroke(head);
        Line(0, 1.6f, 0, -0.6f);
        Line(0, 1.0f, -1.2f, 0.4f);
        Line(0, 1.0f, 1.2f, 0.4f);
        Line(0, -0.6f, -0.8f, -2.2f);
        Line(0, -0.6f, 0.8f, -2.2f);
    }
    void TapScreen(engine::Vector2 p) {
        input.InjectTouchBegan(0, p);
        world.StepFrame();
        input.InjectTouchEnded(0, p);
        world.StepFrame();
    }
    void Tap(const char* objectName) {
        engine::SceneObject* object = world.Find(objectName);
        ASSERT_NE(object, nullptr) << objectName;
        TapScreen(object->Get<engine::UIWidget>()->screenRect().center());
    }
    // After the intro's figure is done, as the intro asks: its name, then a friend drawn and named.
    void NameItAndDrawTheFriend() {
        world.StepSeconds(0.5f);  // the naming drop-down slides in
        Tap("NameDone");
        world.StepSeconds(1.0f);  // the friend's canvas
        DrawFigure();
        world.StepSeconds(0.6f);
        Tap("Done");
        world.StepSeconds(0.5f);
        Tap("NameDone");
    }
    // A save with the intro done and the built-in figure drawn.
    void SaveIntroDoneWithTheBuiltInFigure() {
        game::SaveGameManager& save = game::SaveGameManager::instance();
        save.saveData.introComplete = true;
        game::DrawingData figure = content::FigureRecord();
        figure.lastModified = *game::DateTime::FromFields({2026, 1, 2, 3, 4, 5, 0});
        save.SaveDrawingToFirstAvailable(figure, false);
    }
    // The first level opened straight from that save.
    void OpenLevelOne() {
        SaveIntroDoneWithTheBuiltInFigure();
        world.scenes().LoadScene("Level 1");
        ASSERT_TRUE(StepUntilActive("Level 1"));
    }
    // Taps the world point where the main camera shows it.
    void TapWorld(engine::Vector3 point) {
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 s = camera->WorldToScreenPoint(point);
        TapScreen({s.x, s.y});
    }
};

}  // namespace content_test
