/*
 * Builds three separate objects: a camera, the canvas surface with its collider, and the drawing
 * manager, which is returned to the caller. Camera and canvas take their height from the same
 * constant, so they move together if it changes.
 */
#include "content/scenes/canvas_screen.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "game/drawing/canvas/draw_canvas.hpp"
#include "game/drawing/drawing_manager.hpp"

namespace content {

namespace {
const engine::Color kPaperWhite{0.98f, 0.97f, 0.93f, 1.0f};
}  // namespace

game::DrawingManager& AddDrawingCanvas(engine::Scene& scene, bool intro) {
    auto& cameraObject = scene.Create("Canvas Camera");
    cameraObject.tag = "CanvasCamera";
    cameraObject.transform().SetPosition({0, kCanvasY, -10});
    cameraObject.AddWith<engine::Camera>([](engine::Camera& c) {
        c.orthographic = true;
        c.orthographicSize = 5;
        c.depth = 5;
        c.backgroundColor = kPaperWhite;
    });

    auto& canvas = scene.Create("Canvas");
    canvas.transform().SetPosition({0, kCanvasY, 0});
    canvas.AddWith<engine::BoxCollider>([](engine::BoxCollider& box) {
        // The drawing area: the screen above the colour strip, a little behind the strokes.
        box.SetCenter({0, 0.6f, 0.5f});
        // Relative to the canvas the box runs from -3.2 to 4.4 in height, while the camera sees -5
        // to 5; that leaves 1.8 units at the bottom for the strip. In depth it spans 0.4 to 0.6.
        box.SetSize({17, 7.6f, 0.2f});
    });
    canvas.Add<game::DrawCanvas>();

    auto& manager = scene.Create("DrawingManager");
    return manager.AddWith<game::DrawingManager>([&](game::DrawingManager& m) { m.intro = intro; });
}

}  // namespace content
