#pragma once
// The drawings made in the level with a world pencil. Each kind is cut into pieces its own way when
// completed: leaves by the object drawn on, wires where strokes cross, eggs and rain by the boxes of
// their strokes, ice not at all.
#include "game/drawing/drawing.hpp"

namespace game {

class WorldDrawing : public Drawing {};

class LeafDrawing : public WorldDrawing {
public:
    LeafDrawing() {
        drawingType = DrawingType::Leaf;
        splitMode = DrawingSplitMode::ByInteractable;
    }
    engine::Ref<Drawing> NewDrawingOfThisType() override;
};

class WireDrawing : public WorldDrawing {
public:
    WireDrawing() {
        drawingType = DrawingType::Wire;
        splitMode = DrawingSplitMode::ByIntersection;
    }
    engine::Ref<Drawing> NewDrawingOfThisType() override;
};

class IceDrawing : public WorldDrawing {
public:
    IceDrawing() { drawingType = DrawingType::Ice; }
    engine::Ref<Drawing> NewDrawingOfThisType() override;
};

class AdaptiveDrawing : public Drawing {
public:
    AdaptiveDrawing() { splitMode = DrawingSplitMode::LineAABB; }
};

class EggDrawing : public AdaptiveDrawing {
public:
    EggDrawing() { drawingType = DrawingType::Egg; }
    engine::Ref<Drawing> NewDrawingOfThisType() override;
};

class RainDrawing : public AdaptiveDrawing {
public:
    RainDrawing() { drawingType = DrawingType::Rain; }
    engine::Ref<Drawing> NewDrawingOfThisType() override;
};

}  // namespace game
