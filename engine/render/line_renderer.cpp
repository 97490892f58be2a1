/*
 * Turns a list of points into a triangle band turned toward the camera. The setters change only
 * the stored points; GetGeometry rebuilds the band from them on each call. It places the points,
 * measures the length run along them, then writes two vertices per point and two triangles per
 * segment. The mesh it returns is a member, so the next call overwrites it.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/object/log.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"

namespace engine {

void LineRenderer::OnCreate() {
    // A material set earlier is kept. The fallback reads vertex colours because the blend from
    // start to end exists only there.
    if (sharedMaterials().empty()) SetSharedMaterial(Material::Create("Engine/VertexColor"));
}

void LineRenderer::SetPositionCount(int count) {
    _points.resize(static_cast<size_t>(count < 0 ? 0 : count), Vector3(0.0f));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer '" + name() + "': no point " + std::to_string(index));
        // An index out of range yields the origin, which only the warning tells apart from a real
        // point there.
        return Vector3(0.0f);
    }
    return _points[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer '" + name() + "': no point " + std::to_string(index) + " to set (" +
                     std::to_string(positionCount()) + " points)");
        return;
    }
    _points[static_cast<size_t>(index)] = p;
}

void LineRenderer::SetPositions(const std::vector<Vector3>& points) { _points = points; }

const Mesh* LineRenderer::GetGeometry(const Camera* camera, Matrix4x4& matrix) {
    // The points are put in world space below, so the object's transform must not be applied
    // again.
    matrix = Matrix4x4(1.0f);
    std::vector<Vector3>& pts = _placed;
    pts.clear();
    for (const Vector3& p : _points) pts.push_back(useWorldSpace ? p : transform().TransformPoint(p));
    // Closing takes three points; with two it would only retrace the one segment.
    if (loop && pts.size() > 2) pts.push_back(pts.front());
    if (pts.size() < 2) return nullptr;

    std::vector<float>& along = _along;
    along.assign(pts.size(), 0.0f);
    // Points at x = 0, 3 and 10 give 0, 3 and 10, so t below becomes 0, 0.3 and 1.
    for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Distance(pts[i - 1], pts[i]);
    const float total = along.back();

    const Vector3 camPos = camera ? camera->transform().position() : Vector3(0, 0, -1e6f);
    const Vector3 camFwd = camera ? camera->transform().forward() : Vec::forward;
    const bool ortho = !camera || camera->orthographic;

    // Filled in place, so a line drawn frame after frame allocates nothing.
    std::vector<Vector3>& verts = _band.editVertices();
    std::vector<Color>& cols = _band.editColors();
    std::vector<Vector2>& uv = _band.editUV();
    verts.clear();
    cols.clear();
    uv.clear();
    for (size_t i = 0; i < pts.size(); ++i) {
        Vector3 tangent = i + 1 < pts.size() ? pts[i + 1] - pts[i] : pts[i] - pts[i - 1];
        // Inner points add unit directions, so a long segment does not outweigh a short one at the
        // bend.
        if (i > 0 && i + 1 < pts.size())
            tangent = Normalized(pts[i + 1] - pts[i]) + Normalized(pts[i] - pts[i - 1]);
        Vector3 view = ortho ? camFwd : pts[i] - camPos;
        Vector3 side = Normalized(Cross(view, tangent));  // left of the direction of travel, as seen
        // The cross product vanishes for a line seen end on, for coinciding points or for a full
        // reversal; up then keeps the band's width.
        if (SqrMagnitude(side) < 1e-10f) side = Vec::up;
        float t = total > 0 ? along[i] / total : 0.0f;
        // Widths 1 to 3 with multiplier 2 give half = 2 at t = 0.5, a band 4 wide.
        float half = 0.5f * widthMultiplier * (startWidth + (endWidth - startWidth) * t);
        verts.push_back(pts[i] + side * half);
        verts.push_back(pts[i] - side * half);
        Color c = Lerp(startColor, endColor, t);
        cols.push_back(c);
        cols.push_back(c);
        float u = textureMode == LineTextureMode::Tile ? along[i] : t;
        uv.push_back({u, 1.0f});
        uv.push_back({u, 0.0f});
    }
    // The triangles depend on the number of points only.
    const size_t quads = pts.size() - 1;
    if (_band.triangles().size() != quads * 6) {
        std::vector<uint32_t> tris;
        tris.reserve(quads * 6);
        for (size_t i = 0; i < quads; ++i) {
            // Point i owns vertices 2i and 2i + 1, so segment 1 makes triangles 2, 3, 4 and 4, 3,
            // 5.
            auto b = static_cast<uint32_t>(2 * i);
            tris.insert(tris.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
        }
        _band.SetTriangles(std::move(tris));
    }
    return &_band;
}

}  // namespace engine
