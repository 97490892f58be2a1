/*
 * Sends presses, moves and releases to a loaded canvas and counts the lines the current drawing
 * gained, showing where a stroke may begin, what blocks it and where it ends. A last test builds
 * its own small world instead and checks when the overlay camera takes its projection from the
 * game camera. In the canvas tests a press decides the fate of the whole stroke, so the order of
 * press, move and release matters as much as the positions.
 */
#include "game/drawing/canvas/draw_canvas.hpp"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/drawing/geometry/line.hpp"
#include "tests/game/drawing/canvas_fixture.hpp"

namespace {

using canvas_test::kStrip;

class Canvas : public canvas_test::CanvasScene {};

TEST_F(Canvas, APressOnTheCanvasDrawsAndAPressOutsideDoesNot) {
    Load();
    ASSERT_NE(current(), nullptr);
    Stroke({OnCanvas(-1, 0), OnCanvas(0, 0.5f), OnCanvas(1, 1)});
    EXPECT_EQ(current()->lines.size(), 1u);

    // Below the canvas's collider (where the colour strip's screen row is, but off its swatches).
    Stroke({{40, 20}, {80, 20}, {120, 20}});
    EXPECT_EQ(current()->lines.size(), 1u);
}

TEST_F(Canvas, APressThatBeginsOnTheColourPickerNeverDrawsUntilTheNextPress) {
    Load();
    Press(kStrip);
    Move(OnCanvas(0, 0));
    Move(OnCanvas(1, 1));
    Move(OnCanvas(2, 1));
    Release(OnCanvas(2, 1));
    EXPECT_TRUE(current()->lines.empty());

    // The same sort of path draws once the press itself lands on the canvas, so it was the
    // starting point that ruled out the first stroke.
    Stroke({OnCanvas(0, 0), OnCanvas(1, 1), OnCanvas(2, 1)});
    EXPECT_EQ(current()->lines.size(), 1u);
}

TEST_F(Canvas, AColliderBetweenTheCanvasCameraAndTheCanvasBlocksDrawing) {
    // Set before Load, so that the blocker is part of the scene being loaded.
    extra = [](engine::Scene& scene, game::DrawingManager&) {
        auto& blocker = scene.Create("Blocker");
        blocker.transform().SetPosition({2, content::kCanvasY, -5});
        // Centred at x 2 and two units wide, the box spans x 1 to 3. The first stroke, from 1.6 to
        // 2.4, lies behind it; the second, from -2 to -1.2, is clear of it.
        blocker.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({2, 2, 1}); });
    };
    Load();
    Stroke({OnCanvas(1.6f, 0), OnCanvas(2, 0.3f), OnCanvas(2.4f, 0.6f)});
    EXPECT_TRUE(current()->lines.empty());
    Stroke({OnCanvas(-2, 0), OnCanvas(-1.6f, 0.3f), OnCanvas(-1.2f, 0.6f)});
    EXPECT_EQ(current()->lines.size(), 1u);
}

TEST_F(Canvas, AStrokeLeavingTheCanvasEndsThereAndIsThinnedOnTheRig) {
    Load();
    Press(OnCanvas(0, 0));
    Move(OnCanvas(0.5f, 0));
    Move(OnCanvas(1, 0));
    Move({640, 10});  // off the canvas, still held
    ASSERT_EQ(current()->lines.size(), 1u);
    const auto& line = current()->lines[0];
    EXPECT_TRUE(line->complete);
    EXPECT_TRUE(line->needSimplified);
    EXPECT_TRUE(line->distortion);
    // Released only after the checks, so it was leaving the canvas that completed the line.
    Release({640, 10});
}

TEST(DrawOnTopCamera, FollowsTheGameCamerasProjectionOnlyWhenItChanged) {
    engine::TestWorld world;
    auto& mainObject = world.CreateObject("Main");
    mainObject.tag = "MainCamera";
    auto& main = mainObject.Add<engine::Camera>();
    auto& game = mainObject.Add<game::MainCamera>();
    auto& topObject = world.CreateObject("Top");
    topObject.Add<engine::Camera>();
    auto& top = topObject.Add<game::DrawOnTopCamera>();
    main.fieldOfView = 35;
    main.nearClipPlane = 1;
    main.farClipPlane = 50;
    world.StepFrame();
    // The main camera is already at 35 here, yet the overlay keeps its own 60 because the game
    // camera has raised no change.
    EXPECT_FLOAT_EQ(top.camera->fieldOfView, 60) << "nothing changed the projection yet";
    game.SetPreset(1);  // the level's perspective: the game camera's own field of view
    world.StepFrame();
    EXPECT_FLOAT_EQ(top.camera->fieldOfView, game.mainFOV);
    EXPECT_FLOAT_EQ(top.camera->nearClipPlane, main.nearClipPlane);
    EXPECT_FLOAT_EQ(top.camera->farClipPlane, main.farClipPlane);
    EXPECT_FALSE(game.updateDrawOnTop) << "copied once, the change is taken";
    // A direct write leaves updateDrawOnTop down, so the overlay stays at mainFOV instead of going
    // to 70.
    main.fieldOfView = 70;  // not through the game camera: not followed
    world.StepFrame();
    EXPECT_FLOAT_EQ(top.camera->fieldOfView, game.mainFOV);
}

}  // namespace
