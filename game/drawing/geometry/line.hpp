#pragma once
// Line: one stroke: the points the finger passed through and the round-ended band mesh that shows
// them in the stroke's thickness and colour. It grows while drawn (a cap at the first point, a quad
// per further point, a cap at the last) or is rebuilt in one pass from a record or a point list.
// Coordinates are in the owning drawing's local space.
#include <memory>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "game/drawing/geometry/drawing_mesh.hpp"
#include "game/records/drawing_data.hpp"

namespace engine {
class SceneObject;
class Shader;
class Transform;
}  // namespace engine

namespace game {

class Line : public DrawingMesh {
public:
    engine::Ref<engine::SceneObject> interactionObject;  // the world object the stroke was drawn onto
    float length = 0;                                    // grown by each quad's diagonal
    int zIndex = 0;                                      // colour layer
    bool simplified = false;                             // sample points thinned by the 2-degree rule
    bool needSimplified = false;                         // thin on completion and on load

    Line(std::shared_ptr<engine::Shader> lineShader, const engine::Color& color, float thickness,
         LineMeshType meshType, engine::Transform& transform);

    float thickness() const { return _thickness; }
    int pointVertexResolution() const { return _pointVertexResolution; }

    // A round cap at `point`, which joins the sample points.
    void AddSinglePoint(const engine::Vector3& point);
    // The band between two consecutive samples.
    void AddSegment(const engine::Vector3& start, const engine::Vector3& end);
    // Records come from saves, received drawings and bundles, so they are checked before use: the
    // colour layer is clamped to +-kZIndexLimit, leaving room for the layers counted on from it, and
    // points beyond kCoordinateLimit (or not finite) refuse the whole stroke. Past that limit the
    // float steps grow towards a band's width and the crossing quads' products overflow.
    static constexpr int kZIndexLimit = 1'000'000;
    static constexpr float kCoordinateLimit = 1e6f;
    // Whether every point of the record is finite and within the limit; a refusal is logged.
    static bool RecordInBounds(const LineData& lineData);
    // Start cap and whole band from a record in one pass; Complete adds the end cap.
    void LoadLineData(const LineData& lineData);
    // The same from a plain point list, always built flat.
    void LoadVector3List(const std::vector<engine::Vector3>& points);
    // End cap, rest vertices, 2D bounds and thinning.
    void Complete();
    // Recentres the finished stroke on the drawing's rectangle and scales it into the rig's rectangle,
    // or into a 7 by 7 box when `normalize`.
    void Stretch(float x, float y, float width, float height, float left, float bottom, bool normalize);
    void SimplifyAbstractPoints();

private:
    struct Quad {
        engine::Vector3 corner[4];  // start plus, start minus, end plus, end minus
    };

    engine::Vector3 _lastQuad1{0.0f};
    engine::Vector3 _lastQuad2{0.0f};
    engine::Vector3 _lastQuadPerp1{0.0f};
    engine::Vector3 _lastQuadPerp2{0.0f};
    float _thickness = 0;
    int _pointVertexResolution = 13;

    Quad MakeQuad(const engine::Vector3& start, const engine::Vector3& end, bool perpindicular);
    // Appends the cap disc's vertices and triangles at `c` to the given arrays.
    enum class Disc { XY, XZ, YZ };
    void AppendDisc(std::vector<engine::Vector3>& vertices, std::vector<uint32_t>& triangles,
                    const engine::Vector3& centre, Disc disc) const;
    // The quad vertices and triangles of one segment, as AddSegment lays them out.
    void AppendSegment(std::vector<engine::Vector3>& vertices, std::vector<uint32_t>& triangles,
                       const engine::Vector3& start, const engine::Vector3& end, bool firstSegment,
                       bool flatOnly);
    void AssignMesh(std::vector<engine::Vector3> vertices, std::vector<uint32_t> triangles);
    // Appends to the mesh in place while drawing: `build` adds vertices and triangles, the bounds widen.
    template <class Build>
    void Grow(Build&& build);

    std::vector<uint32_t> _newTriangles;  // the indices one sample adds, reused from sample to sample
};

}  // namespace game
