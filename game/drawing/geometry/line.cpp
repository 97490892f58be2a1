/*
 * Turns a stroke's sample points into a band mesh with round caps. Live drawing goes through
 * AddSinglePoint and AddSegment, which append to the mesh in place, while LoadLineData and
 * LoadVector3List extend copies of its arrays and assign them once. Both paths share AppendDisc
 * and AppendSegment; abstractPoints, the kept quad corners and the tail of the vertex array carry
 * the state from one segment to the next. Complete closes the stroke and takes the rest vertices
 * that Stretch scales, so it has to run before Stretch.
 */
#include "game/drawing/geometry/line.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "game/core/extensions.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/drawing/geometry/drawing_utilities.hpp"

namespace game {

using engine::Vector3;

namespace {

// Tells whether a kept quad corner is unset, as zero stands for "no previous quad". The limit is
// on the squared length, so it means about 1e-5 units from the local origin.
bool IsZero(const Vector3& v) { return engine::SqrMagnitude(v) < 1e-10f; }

}  // namespace

Line::Line(std::shared_ptr<engine::Shader> lineShader, const engine::Color& color, float thickness,
           LineMeshType meshType, engine::Transform& transform) {
    mesh = std::make_shared<engine::Mesh>();
    material = std::make_shared<engine::Material>(std::move(lineShader));
    material->SetColor(color);
    _originalColor = color;
    _thickness = thickness;
    _meshType = meshType;
    _parentTransform = engine::Ref<engine::Transform>(transform);
    _parentDrawing = engine::Ref<Drawing>(transform.sceneObject().Get<Drawing>());
    // The count includes the cap's centre: 13 gives 12 rim points 30 degrees apart, 25 gives 24
    // rim points 15 degrees apart.
    _pointVertexResolution = thickness < 0.5f ? 13 : 25;
}

void Line::AppendDisc(std::vector<Vector3>& vertices, std::vector<uint32_t>& triangles, const Vector3& centre,
                      Disc disc) const {
    const float h = _thickness / 2;
    const int r = _pointVertexResolution;
    const float step = 360.0f / static_cast<float>(r - 1);
    // Triangle indices count from the start of the whole array, so the centre's index is taken
    // before anything is pushed.
    const auto c = static_cast<uint32_t>(vertices.size());
    vertices.push_back(centre);
    for (int k = 1; k < r; ++k) {
        float a = glm::radians(static_cast<float>(k - 1) * step);
        float s = std::sin(a), co = std::cos(a);
        switch (disc) {
            case Disc::XY:
                vertices.push_back(centre + Vector3(h * s, h * co, 0));
                break;
            case Disc::XZ:
                vertices.push_back(centre + Vector3(-h * s, 0, -h * co));
                break;
            case Disc::YZ:
                vertices.push_back(centre + Vector3(0, h * co, h * s));
                break;
        }
    }
    const auto last = c + static_cast<uint32_t>(r - 1);
    for (uint32_t k = 2; k < static_cast<uint32_t>(r); ++k)
        triangles.insert(triangles.end(), {c, c + k - 1, c + k});
    // The loop joins each rim point to the one before it; this triangle closes the fan from the
    // last rim point to the first. With 13 vertices that makes 11 + 1 = 12 triangles.
    triangles.insert(triangles.end(), {c, last, c + 1});
}

// Builds one segment's corners and remembers its end pair for the next call. The flat and the
// perpendicular band keep separate pairs, so the two quads of an XYZ segment never continue from
// each other.
Line::Quad Line::MakeQuad(const Vector3& start, const Vector3& end, bool perpindicular) {
    Vector3 d = end - start;
    Vector3 s;
    if (_meshType == LineMeshType::XYZ) {
        // Lies in the plane through the local origin, start and end, at right angles to the
        // segment, so the side direction follows the stroke's position around the origin.
        s = engine::Cross(engine::Cross(end, start), d);
    } else {
        Vector3 forward = _parentTransform ? _parentTransform->forward() : engine::Vec::forward;
        // With forward (0, 0, 1) and a segment running along +x this gives +y, so the plus corners
        // lie above the stroke and the minus corners below it.
        s = engine::Cross(d, -forward);
    }
    const float h = _thickness / 2;
    Vector3 n = perpindicular ? engine::Normalized(engine::Cross(s, d)) : engine::Normalized(s);
    Vector3& kept1 = perpindicular ? _lastQuadPerp1 : _lastQuad1;
    Vector3& kept2 = perpindicular ? _lastQuadPerp2 : _lastQuad2;
    Quad q;
    if (!IsZero(kept1) && !IsZero(kept2)) {
        q.corner[0] = kept1;  // the band continues from the previous quad's end
        q.corner[1] = kept2;
    } else {
        q.corner[0] = start + n * h;
        q.corner[1] = start - n * h;
    }
    q.corner[2] = end + n * h;
    q.corner[3] = end - n * h;
    kept1 = q.corner[2];
    kept2 = q.corner[3];
    return q;
}

// Adds 8 vertices per segment for XYZ. The other types add 4 for the first segment and 2 for later
// ones, which share the previous end corners by index; there the kept corners from MakeQuad only
// enter the length.
void Line::AppendSegment(std::vector<Vector3>& vertices, std::vector<uint32_t>& triangles,
                         const Vector3& start, const Vector3& end, bool firstSegment, bool flatOnly) {
    auto quadTriangles = [&](uint32_t b) {
        triangles.insert(triangles.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
    };
    // Records and point lists are built flat first; live strokes follow their mesh type.
    Quad q = MakeQuad(start, end, flatOnly ? false : _meshType != LineMeshType::XY);
    if (_meshType == LineMeshType::XYZ) {
        // The flag is the opposite of the one used for q, so the pair is always one flat and one
        // perpendicular quad, whichever comes first.
        Quad q2 = MakeQuad(start, end, flatOnly);
        const auto b = static_cast<uint32_t>(vertices.size());
        for (const Vector3& c : q.corner) vertices.push_back(c);
        for (const Vector3& c : q2.corner) vertices.push_back(c);
        quadTriangles(b);
        quadTriangles(b + 4);
    } else if (firstSegment) {
        const auto b = static_cast<uint32_t>(vertices.size());
        for (const Vector3& c : q.corner) vertices.push_back(c);
        quadTriangles(b);
    } else {
        // Relies on the array ending with the previous quad's two end corners. A cap appended in
        // between would put rim points there, which is why the segment after the start cap must
        // count as first.
        const auto b = static_cast<uint32_t>(vertices.size()) - 2;
        vertices.push_back(q.corner[2]);
        vertices.push_back(q.corner[3]);
        quadTriangles(b);
    }
    // Measured from start plus to end minus, so thickness counts too: a straight segment 3 long in
    // a band 4 thick adds 5. The second XYZ quad is not counted.
    length += engine::Distance(q.corner[0], q.corner[3]);
}

void Line::AssignMesh(std::vector<Vector3> vertices, std::vector<uint32_t> triangles) {
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
}

template <class Build>
void Line::Grow(Build&& build) {
    // Every sample of a live stroke comes through here, so nothing is copied: the new indices go into
    // a small scratch list the mesh appends, and the bounds only widen by the new vertices.
    const bool hadVertices = mesh->vertexCount() > 0;
    engine::Bounds bounds = mesh->bounds();
    std::vector<Vector3>& vertices = mesh->growVertices();
    const size_t from = vertices.size();
    _newTriangles.clear();
    build(vertices, _newTriangles);
    if (vertices.size() > from) {
        // An empty mesh has no meaningful bounds to widen, so the box then starts from the first
        // new vertex.
        Vector3 lo = hadVertices ? bounds.min() : vertices[from];
        Vector3 hi = hadVertices ? bounds.max() : vertices[from];
        for (size_t i = from; i < vertices.size(); ++i) {
            lo = glm::min(lo, vertices[i]);
            hi = glm::max(hi, vertices[i]);
        }
        bounds.SetMinMax(lo, hi);
    }
    mesh->AppendTriangles(_newTriangles.data(), _newTriangles.size());
    mesh->SetBounds(bounds);
}

void Line::AddSinglePoint(const Vector3& pointRef) {
    const Vector3 point = pointRef;  // may be one of our own sample points, which the push below moves
    abstractPoints.push_back(point);
    Grow([&](std::vector<Vector3>& vertices, std::vector<uint32_t>& triangles) {
        AppendDisc(vertices, triangles, point, _meshType == LineMeshType::XY ? Disc::XY : Disc::XZ);
        if (_meshType == LineMeshType::XYZ) AppendDisc(vertices, triangles, point, Disc::YZ);
    });
}

void Line::AddSegment(const Vector3& startRef, const Vector3& endRef) {
    const Vector3 start = startRef, end = endRef;  // callers may pass our own sample points
    // Read before the pushes below, which would change the answer. With no points held, both start
    // and end are stored; after a start cap at the same point, only end is.
    const bool first = abstractPoints.size() <= 1;
    if (first) {
        bool held = false;
        for (const Vector3& p : abstractPoints) held = held || p == start;
        if (!held) abstractPoints.push_back(start);
    }
    abstractPoints.push_back(end);
    Grow([&](std::vector<Vector3>& vertices, std::vector<uint32_t>& triangles) {
        AppendSegment(vertices, triangles, start, end, first, false);
    });
}

// Stops at the first bad point; a record with no point list passes. LoadLineData does not test
// coordinates itself, so this check belongs before it.
bool Line::RecordInBounds(const LineData& record) {
    if (!record.points) return true;
    auto inBounds = [](float c) { return std::isfinite(c) && std::fabs(c) <= kCoordinateLimit; };
    for (size_t i = 0; i < record.points->size(); ++i) {
        const Vector3Data& p = (*record.points)[i];
        if (inBounds(p.x) && inBounds(p.y) && inBounds(p.z)) continue;
        engine::Log::Warning("Stroke refused: point " + std::to_string(i) +
                             " is not finite or lies beyond the coordinate limit");
        return false;
    }
    return true;
}

// Expects a line without sample points, since the first segment is recognised by their count. An
// empty record still sets zIndex and simplified but leaves mesh and points alone. A thin XY stroke
// of 3 points gets 13 + 4 + 2 = 19 vertices, and Complete adds 13 more.
void Line::LoadLineData(const LineData& record) {
    zIndex = std::clamp(record.zIndex, -kZIndexLimit, kZIndexLimit);
    const LineData& data =
        (needSimplified && !record.simplified) ? DrawingUtilities::SimplifyLineData(record) : record;
    simplified = data.simplified;
    if (!data.points || data.points->empty()) return;
    const auto& points = *data.points;

    std::vector<Vector3> vertices = mesh->vertices();
    std::vector<uint32_t> triangles = mesh->triangles();
    // Sized once for the whole stroke: a cap and at most 8 vertices per segment.
    vertices.reserve(vertices.size() + static_cast<size_t>(_pointVertexResolution) + 8 * points.size());
    triangles.reserve(triangles.size() + 3 * static_cast<size_t>(_pointVertexResolution) +
                      12 * points.size());

    Vector3 p0 = Extensions::ToVector3(points[0]);
    abstractPoints.push_back(p0);
    AppendDisc(vertices, triangles, p0, _meshType == LineMeshType::XY ? Disc::XY : Disc::XZ);
    for (size_t i = 1; i < points.size(); ++i) {
        Vector3 prev = Extensions::ToVector3(points[i - 1]);
        Vector3 cur = Extensions::ToVector3(points[i]);
        const bool first = abstractPoints.size() < 2;
        abstractPoints.push_back(cur);
        AppendSegment(vertices, triangles, prev, cur, first, false);
    }
    AssignMesh(std::move(vertices), std::move(triangles));
}

// Takes the points as they are, without thinning, and leaves zIndex and simplified untouched. The
// cap is always XY, but an XYZ line still gets both quads per segment.
void Line::LoadVector3List(const std::vector<Vector3>& points) {
    if (points.empty()) return;
    std::vector<Vector3> vertices = mesh->vertices();
    std::vector<uint32_t> triangles = mesh->triangles();
    vertices.reserve(vertices.size() + static_cast<size_t>(_pointVertexResolution) + 8 * points.size());
    triangles.reserve(triangles.size() + 3 * static_cast<size_t>(_pointVertexResolution) +
                      12 * points.size());

    abstractPoints.push_back(points[0]);
    AppendDisc(vertices, triangles, points[0], Disc::XY);
    for (size_t i = 1; i < points.size(); ++i) {
        const bool first = abstractPoints.size() < 2;
        abstractPoints.push_back(points[i]);
        AppendSegment(vertices, triangles, points[i - 1], points[i], first, true);
    }
    AssignMesh(std::move(vertices), std::move(triangles));
}

void Line::Complete() {
    complete = true;
    if (abstractPoints.empty()) {
        // A stroke without samples has no place for an end cap, so it is marked dead as well as
        // complete, and no rest vertices are taken.
        dead = true;
        engine::Log::Warning("Warning! Abstract Points is empty for some stupid reason!?");
        return;
    }
    // Must come before the copy of the rest vertices, or the cap would be missing from them. It
    // also stores the last sample a second time: A, B, C becomes A, B, C, C.
    AddSinglePoint(abstractPoints.back());
    originalVertices = mesh->vertices();
    RecalculateBounds2d();
    _lastQuad1 = _lastQuad2 = _lastQuadPerp1 = _lastQuadPerp2 = Vector3(0.0f);
    newVertices.assign(originalVertices.size(), Vector3(0.0f));
    if (needSimplified && !simplified) SimplifyAbstractPoints();
}

// Scales the rest vertices, not the mesh's current ones, so any deformation in the mesh is
// replaced. The band's width scales along, while _thickness and length keep their values. Width
// and height must not be zero when a scale is derived from them.
void Line::Stretch(float /*x*/, float /*y*/, float width, float height, float left, float bottom,
                   bool normalize) {
    // The smaller ratio keeps the proportions: a 14 by 3.5 drawing gets min(2, 0.5) = 0.5, so x
    // runs from -3.5 to 3.5 and y from -0.875 to 0.875. A rig overrides this with separate scales
    // per axis.
    float sy = normalize ? std::min(7.0f / height, 7.0f / width) : 1.0f;
    float sx = sy;
    if (distortion) {
        sx = distortion->topWidth / width;
        sy = distortion->leftHeight / height;
    }
    auto fit = [&](const Vector3& p) {
        return Vector3(sx * (p.x - left - width / 2), sy * (p.y - bottom - height / 2), p.z);
    };
    std::vector<Vector3> vertices = originalVertices;
    for (Vector3& v : vertices) v = fit(v);
    for (Vector3& p : abstractPoints) p = fit(p);
    mesh->SetVertices(std::move(vertices));
    mesh->RecalculateBounds();
    RecalculateBounds2d();
    // The stretched shape becomes the new rest shape, so a further call needs the box measured
    // again.
    originalVertices = mesh->vertices();
}

// Thins only the sample points; the mesh keeps its full detail. Each point is tested against the
// last two kept ones, not its raw neighbours.
void Line::SimplifyAbstractPoints() {
    simplified = true;
    std::vector<Vector3> thinned;
    thinned.reserve(abstractPoints.size());
    for (const Vector3& p : abstractPoints) {
        if (thinned.size() >= 2 &&
            DrawingUtilities::ShouldMergeOnLine(thinned[thinned.size() - 2], thinned.back(), p, 2)) {
            // Moves the end of the current straight run forward, so the first and the last sample
            // both survive.
            thinned.back() = p;
        } else {
            thinned.push_back(p);
        }
    }
    abstractPoints = std::move(thinned);
}

}  // namespace game
