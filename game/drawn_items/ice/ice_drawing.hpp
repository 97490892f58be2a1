#pragma once
// IceDrawing: frost drawn with the ice pencil on world surfaces. Where a stroke passes near water the
// drawing also lays one broad water line flat on the ground, painted into the liquid mask first as
// water and then, over a second, as ice, so the figure can walk over it. On Done it freezes every ice
// receiver its strokes cover on screen, raises steam where a stroke lies on ink, and fades the frost
// out; the water lines stay as long as the drawing does, and only they are saved.
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "game/drawing/kinds/world_drawing.hpp"

namespace engine {
class Material;
struct Ray;
class SceneObject;
}  // namespace engine

namespace game {

class IceDrawing : public WorldDrawing {
public:
    static constexpr float kRayLength = 10000;
    static constexpr float kWaterReach = 0.25f;  // how near water a sample must lie to add water line
    static constexpr float kInkTolerance = 0.7f;
    static constexpr float kSteamSpacing = 2;  // units between two steam puffs along the strokes

    bool _waterLineStarted = false;  // never cleared: one drawing draws at most one water line
    std::shared_ptr<Line> _currentWaterLine;
    float _waterLineThickness = 8;
    std::vector<std::shared_ptr<Line>> _waterLines;
    std::vector<std::shared_ptr<Line>> _waterLinesToRemove;
    std::vector<engine::Ref<engine::SceneObject>> _destroyOnFade;  // steam puffs
    std::shared_ptr<engine::Material> waterMaterial;               // every water line is drawn in it
    float _minWaterDelta = 3;                                      // pixels between two water samples
    float _fadeCounter = 0;
    float _fadeTime = 1.5f;
    bool _fadingIn = false;
    engine::Color waterMaskColor{0, 0, 1, 1};    // reads as water in the mask
    engine::Color iceMaskColor{0.49f, 0, 1, 1};  // reads as ice in the mask
    engine::Color _clearColor;                   // the stroke colour, transparent

    IceDrawing() { drawingType = DrawingType::Ice; }

    // Blizzard-blue ribbons on terrain (a no-draw surface refuses the point), sharing one material
    // so they fade together, drawn on top while open.
    void OnCreate() override;
    void UpdateLines() override;
    void DrawNewLine() override;
    void CompleteCurrentLine() override;
    engine::Ref<Drawing> NewDrawingOfThisType() override;
    void Complete() override;
    bool GetNewPoint() override;
    DrawingData GetDrawingData() override;
    bool LoadDrawing(const DrawingData& drawingData, bool skipComplete) override;

    // A new flat water line in the stroke colour, which receives the segments from now on.
    void CreateNewWaterLine();

private:
    // Every on-screen receiver a stroke covers is iced once.
    void FreezeReceivers();
    // The rays from the camera through each sample and through the middle of each long gap.
    std::vector<engine::Ray> CoverRays() const;
    void RaiseSteam();
    void EndFade();
    void DrawWaterLines();
};

}  // namespace game
