#pragma once
// The drawings made in the level with a world pencil. Each kind is cut into pieces its own way when
// completed: rain by the boxes of its strokes. Ice, which freezes water and what it covers, lives with
// its receivers; wires, which carry power, live with
// the power boxes; leaves, which feed the trees, with the trees' glow; eggs, which hatch into nests,
// with theirs.

#include "engine/math/vector.hpp"
#include "engine/object/layer_mask.hpp"
#include "game/drawing/drawing.hpp"

namespace engine {
class SceneObject;
}

namespace game {

// Strokes laid on world surfaces by a ray each kind casts, as ribbons seen from any side; a saved
// one is rebuilt flat, in the kind's own colour and thickness.
class WorldDrawing : public Drawing {
public:
    engine::LayerMask _layerMask;  // the surfaces the kind's point ray may hit; set by each kind

    // Strokes become ribbons with a crossing quad, and colour layers lie 0.5 apart.
    void OnCreate() override;
    bool LoadDrawing(const DrawingData& drawingData, bool skipComplete) override;
    bool KeepsOwnLineLook() const override { return true; }
};

// Drawn on a sheet 45 units in front of the camera; completed, each separate blob is dropped onto
// the terrain under its bottom centre, rescaled to keep its width on screen, and turned to the camera.
class AdaptiveDrawing : public Drawing {
public:
    static constexpr float kSheetDepth = 45;

    engine::LayerMask _layerMask;  // the surfaces the drop may land on
    float heightOffset = 0;        // the drop ray is first lifted along the camera's pitch by this much
    float _rayOffset = 0;          // the landing point is pulled back toward the ray's origin by this much
    engine::Vector3 pivotVertex{0.0f};  // bottom centre of the vertices, in the drawing's space
    engine::Vector3 worldPoint{0.0f};   // the pivot in the world before the drop
    float screenWidth = 0;              // pixels across on screen before the drop

    AdaptiveDrawing() { splitMode = DrawingSplitMode::LineAABB; }

    void OnCreate() override;
    void OnStart() override;
    // The pointer on the sheet, in the drawing's own space; every point is taken.
    bool GetNewPoint() override;
    void Complete() override;
    // Moves the pivot to the bottom centre of the strokes, and the drawing with it.
    void CenterTransform();
    // Where a drawing seen at `screenPoint` lands.
    virtual engine::Vector3 GetProjectedPosition(engine::Vector3 screenPoint);

private:
    // The drawing's width on screen between the corners of its extents; 0 when either corner lies
    // behind the camera.
    float ScreenWidthNow() const;
};

}  // namespace game
