/*
 * Adapts the steps of Drawing to the canvas: it finds the canvas and its camera, turns the pointer
 * into local points and hangs one shared rig on every new stroke. OnCreate has to run first, since
 * sampling yields nothing until canvas and camera are found.
 */
#include "game/drawing/kinds/canvas_drawing.hpp"

#include "engine/input/input.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/canvas/color_picker.hpp"
#include "game/drawing/canvas/draw_canvas.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/drawing/geometry/line.hpp"

namespace game {

void CanvasDrawing::OnCreate() {
    Drawing::OnCreate();
    _canvas = world().FindObjectOfType<DrawCanvas>(true);
    if (engine::SceneObject* cam = world().FindWithTag("CanvasCamera"))
        _canvasCamera = cam->Get<engine::Camera>();
    LoadDistortion();
    useCombinedMesh = true;
    if (DrawingManager::instance) sceneObject().layer = DrawingManager::instance->drawingLayer;
}

// The rig becomes a child of this drawing. Without a template, distortion stays unset and strokes
// are made without a rig.
void CanvasDrawing::LoadDistortion() {
    engine::SceneObject* rig = world().Instantiate(kDistortionPath, &transform());
    if (!rig) {
        engine::Log::Warning("No rig template at " + std::string(kDistortionPath));
        return;
    }
    rig->transform().SetLocalPosition({0, 0, 0});
    distortion = rig->Get<Distortion>();
}

bool CanvasDrawing::CreateNewLine(bool showUI) {
    // The base call comes first because the settings below go to the stroke it makes current.
    if (!Drawing::CreateNewLine(showUI)) return false;
    _currentLine->needSimplified = true;
    _currentLine->distortion = distortion;
    return true;
}

bool CanvasDrawing::GetNewPoint() {
    if (!_canvas || !_canvas->MousePresent() || !_canvasCamera) return false;
    const engine::Vector2 screen = world().system<engine::Input>().pointerPosition();
    // Higher layers land nearer the camera: with the camera at z -10, zSpacing 0.01 and _zIndex 3,
    // d is 9.97 instead of 10.
    const float d = -_canvasCamera->transform().position().z - zSpacing * static_cast<float>(_zIndex);
    const engine::Vector3 worldPoint =
        _canvasCamera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, d));
    _inputPoint = transform().InverseTransformPoint(worldPoint);
    return true;
}

void CanvasDrawing::DrawNewLine() {
    // The first sample of a stroke brings the strip back to the colour in use (it may rest on a locked one).
    if (!_lineStarted && ColorPicker::instance) ColorPicker::instance->CheckColor();
    Drawing::DrawNewLine();
}

void CanvasDrawing::Complete() {
    Drawing::Complete();
    if (distortion) distortion->transform().SetLocalPosition({0, 0, 0});
}

// The position is reset and the extents are measured before the record is taken, and the drawing
// is removed only after it was handed over for saving.
void CanvasDrawing::SaveAndRemove(int16_t index) {
    transform().SetLocalPosition({0, 0, 0});
    FindExtents();
    SaveGameManager::instance().SaveDrawing(GetDrawingData(), index);
    Remove();
}

}  // namespace game
