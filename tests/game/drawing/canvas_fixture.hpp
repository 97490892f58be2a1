#pragma once
// A scene with the drawing canvas and its screen, as the content builds them: the canvas camera 72
// pixels to a unit around the canvas, the colour strip along the bottom of the screen, the Done/Undo
// bar, the naming drop-down and the drawing manager (in the intro or not). The save manager starts
// fresh for each test.
#include <gtest/gtest.h>

#include <functional>

#include "content/content.hpp"
#include "content/scenes/canvas_screen.hpp"
#include "content/scenes/scene_kit.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/screens/game_screen.hpp"
#include "tests/support/test_world.hpp"

namespace canvas_test {

inline constexpr engine::Vector2 kMiddle{640, 360};
inline constexpr engine::Vector2 kStrip{640, 60};

class CanvasScene : public ::testing::Test {
protected:
    engine::TestWorld world;
    bool intro = true;
    // Runs on the scene after it is built, before it starts (extra objects, manager settings).
    std::function<void(engine::Scene&, game::DrawingManager&)> extra;

    CanvasScene() { game::SaveGameManager::ResetForTests(); }
    ~CanvasScene() override { game::SaveGameManager::ResetForTests(); }

    void Load() {
        content::RegisterAll(world);
        world.scenes().Register("CanvasTest", 99, [this](engine::Scene& scene) {
            content::AddMainCamera(scene, engine::Color::white());
            game::DrawingManager& manager = content::AddDrawingCanvas(scene, intro);
            auto& ui = content::AddInterfaceRoot(scene, "GameScreen");
            scene.world().Instantiate("Interface/CanvasScreen", &ui.transform());
            ui.Add<game::GameScreen>();
            if (extra) extra(scene, manager);
        });
        world.scenes().LoadScene("CanvasTest");
        world.StepSeconds(0.5f);  // the panels slide in on real time
    }

    engine::Input& input() { return world.system<engine::Input>(); }
    game::DrawingManager& manager() { return *game::DrawingManager::instance; }
    game::Drawing* current() { return manager().currentDrawing.get(); }

    void Press(engine::Vector2 p) {
        input().InjectTouchBegan(0, p);
        world.StepFrame();
    }
    void Move(engine::Vector2 p) {
        input().InjectTouchMoved(0, p);
        world.StepFrame();
    }
    void Release(engine::Vector2 p) {
        input().InjectTouchEnded(0, p);
        world.StepFrame();
    }
    // A stroke through the points, one frame each, released at the last.
    void Stroke(std::initializer_list<engine::Vector2> points) {
        bool first = true;
        engine::Vector2 last{0, 0};
        for (engine::Vector2 p : points) {
            if (first) {
                Press(p);
            } else {
                Move(p);
            }
            first = false;
            last = p;
        }
        Release(last);
    }
    // Screen pixel of a point on the canvas, in units from its centre.
    static engine::Vector2 OnCanvas(float x, float y) { return {640 + 72 * x, 360 + 72 * y}; }
};

}  // namespace canvas_test
