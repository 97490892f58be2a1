#pragma once
// CanvasDrawing: a drawing made on the drawing screen's canvas (the figure, the friend, the tools).
// It samples the pointer through the canvas camera, only while the pointer is held on the canvas;
// every stroke carries the drawing's four-corner rig so animations can bend the finished drawing; its
// strokes are thinned; it is shown as one merged mesh once complete, and it can save itself into a
// sketchbook slot and go.
#include <cstdint>

#include "engine/object/ref.hpp"
#include "game/drawing/drawing.hpp"

namespace game {

class DrawCanvas;
class Distortion;

class CanvasDrawing : public Drawing {
public:
    static constexpr const char* kDistortionPath = "Prefabs/Distortion";

    engine::Ref<Distortion> distortion;

    void OnCreate() override;
    bool CreateNewLine(bool showUI) override;
    void DrawNewLine() override;
    void Complete() override;
    bool GetNewPoint() override;

    virtual void LoadDistortion();
    // Stores the drawing into sketchbook slot `index` of its kind and removes it.
    virtual void SaveAndRemove(int16_t index);

protected:
    engine::Ref<DrawCanvas> _canvas;
    engine::Ref<engine::Camera> _canvasCamera;
};

}  // namespace game
