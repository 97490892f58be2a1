#pragma once
// Drawing: the base component of every drawing kind. It owns its strokes (points in its local space);
// while open it turns the held pointer into strokes, one sample a frame; every frame it advances and
// draws its stroke meshes directly; it keeps strokes of one colour on one depth layer, undoes the last
// stroke, is completed (and then only draws), removes itself once every stroke has died, and converts
// itself to and from the drawing record.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/drawing/geometry/drawing_mesh.hpp"
#include "game/records/date_time.hpp"
#include "game/records/drawing_data.hpp"

namespace engine {
class Camera;
class Material;
class Shader;
}  // namespace engine

namespace game {

class CombinedMesh;
class Line;

// How completion cuts a drawing into pieces.
enum class DrawingSplitMode : int32_t {
    None = 0,
    ByInteractable = 1,
    LineAABB = 2,
    PerLine = 3,
    ByIntersection = 4
};

// What an undo removed.
enum class UndoResult : int32_t { UndoFailed = 0, LineRemoved = 1, FinalLineRemoved = 2 };

class Drawing : public engine::Component {
public:
    static constexpr int kMaxVerts = 30000;
    // A stroke from a record (a save, a received drawing) keeps at most this many points: more could
    // never fit under the vertex cap, and building them first would let one hostile stroke exhaust
    // memory before the cap is checked.
    static constexpr size_t kMaxStrokePoints = kMaxVerts;

    float _minDrawDelta = 3;  // pixels the pointer must travel between two samples
    LineMeshType _lineMeshType = LineMeshType::XY;
    float zSpacing = 0.01f;  // depth between two colour layers
    std::vector<std::shared_ptr<Line>> lines;
    DrawingType drawingType = DrawingType::Stickman;
    float thickness = 0.2f;  // width of the next stroke
    bool completed = false;
    DrawingSplitMode splitMode = DrawingSplitMode::None;
    bool wasSplit = false;  // split already, or a piece of a split
    bool drawn = false;
    std::shared_ptr<engine::Material> materialOverride;
    float xMax = 0, xMin = 0, yMax = 0, yMin = 0, zMax = 0, zMin = 0;
    float width = 0, height = 0, depth = 0;
    engine::Vector3 center{0.0f};
    bool useCombinedMesh = false;
    std::shared_ptr<CombinedMesh> combinedMesh;
    std::optional<DateTime> lastModified;

    Drawing();
    ~Drawing() override;

    const engine::Color& lineColor() const { return _lineColor; }
    int nextZIndex() const { return _zIndex; }
    bool lineStarted() const { return _lineStarted; }
    bool maxVertsReached() const { return _maxVertsReached; }
    const std::shared_ptr<Line>& currentLine() const { return _currentLine; }
    const std::shared_ptr<engine::Shader>& lineShader() const { return _lineShader; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    virtual void UpdateLines();
    virtual bool CreateNewLine(bool showUI);
    virtual void DrawNewLine();
    virtual void CompleteCurrentLine();
    virtual void SplitLinePerLine();
    virtual void SplitLinesByAABB();
    virtual void SplitLinesByInteractable();
    virtual void SplitLinesByIntersection();
    virtual engine::Ref<Drawing> NewDrawingOfThisType();
    virtual void Complete();
    virtual void FindExtents();
    virtual bool GetNewPoint();
    virtual void SetColor(const engine::Color& color);
    virtual UndoResult Undo();
    virtual void Remove();
    virtual DrawingData GetDrawingData();
    virtual bool LoadDrawing(const DrawingData& drawingData, bool skipComplete);
    virtual void LineFromData();
    // Whether restored strokes take the kind's own colour and thickness, not the saved ones; not here.
    virtual bool KeepsOwnLineLook() const { return false; }

    // Sums the vertices of every stroke; true (and remembered) above the cap.
    bool TooManyVerts();

protected:
    std::vector<std::shared_ptr<Line>> _linesToRemove;
    bool _lineStarted = false;
    bool _drawingStarted = false;
    std::shared_ptr<engine::Shader> _lineShader;
    std::shared_ptr<Line> _currentLine;
    engine::Color _lineColor;
    int _zIndex = 1;
    std::optional<engine::Vector3> _lastInputPoint;
    std::optional<engine::Vector2> _lastScreenInput;
    engine::Vector3 _inputPoint{0.0f};
    bool destroy = false;
    engine::Ref<engine::Camera> mainCamera;

    // The input half of the frame step: samples, stroke ends, the cap's error sound.
    void HandleInput();
    // Draws `drawingMesh` this frame with the drawing's matrix and layer, in `materialOverride` when set.
    void DrawMesh(const DrawingMesh& drawingMesh);
    void DrawMesh(const DrawingMesh& drawingMesh, const std::shared_ptr<engine::Material>& material);
    // Moves `moved` out of this drawing's list into `piece`, pointing each stroke at the piece.
    void MoveLinesInto(Drawing& piece, const std::vector<std::shared_ptr<Line>>& moved, bool takeOut);

private:
    bool _maxVertsReached = false;

    engine::Routine FindCameraAtEndOfFrame();
};

}  // namespace game
