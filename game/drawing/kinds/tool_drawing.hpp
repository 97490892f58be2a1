#pragma once
// ToolDrawing: a tool drawn on the canvas (pickaxe, sword, key). The kinds differ by their drawing
// kind here; what each tool does in the world belongs to the figures that hold it.
#include "game/drawing/kinds/canvas_drawing.hpp"

namespace game {

class ToolDrawing : public CanvasDrawing {};

class PickaxeDrawing : public ToolDrawing {
public:
    PickaxeDrawing() { drawingType = DrawingType::Pickaxe; }
};

class SwordDrawing : public ToolDrawing {
public:
    SwordDrawing() { drawingType = DrawingType::Sword; }
};

class KeyDrawing : public ToolDrawing {
public:
    KeyDrawing() { drawingType = DrawingType::Key; }
};

}  // namespace game
