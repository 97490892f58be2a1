/*
 * Answers geometric questions about strokes, rectangles and point sets with functions that keep no
 * state between calls. Stroke crossings are filtered by mesh bounds first, then pairs of
 * consecutive sample points go through SegmentIntersect2D, which makes the final decision. The
 * hull functions share one pattern: sort by SortVector3, split the points by the line between the
 * two extremes, then walk a side and drop points by the sign of a cross product. Stroke thinning
 * applies ShouldMergeOnLine to the points it has kept so far.
 */
#include "game/drawing/geometry/drawing_utilities.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.hpp"
#include "game/core/extensions.hpp"
#include "game/drawing/geometry/line.hpp"

namespace game {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kDegToRad = 0.017453292f;

// Crossings of every segment of `a` with every segment of `b`, in that loop order; stops at the first
// when `firstOnly`.
void CollectCrossings(const Line& a, const Line& b, bool useZ, bool firstOnly, std::vector<Vector3>* out,
                      bool& any) {
    const auto& pa = a.abstractPoints;
    const auto& pb = b.abstractPoints;
    Vector3 hit;
    // A stroke with fewer than two points has no segments; starting at 1 makes both loops skip it
    // without a size check.
    for (size_t k = 1; k < pa.size(); ++k) {
        LineSegment s{&a, pa[k - 1], pa[k]};
        for (size_t m = 1; m < pb.size(); ++m) {
            LineSegment t{&b, pb[m - 1], pb[m]};
            if (!DrawingUtilities::SegmentIntersect2D(s, t, hit, useZ)) continue;
            any = true;
            // `any` is already set here, so a caller that wants a plain yes or no can pass a null
            // `out`.
            if (firstOnly) return;
            if (out) out->push_back(hit);
        }
    }
}

}  // namespace

// z counts here, and the root is left out, so compare the result with squared lengths: a gap of
// (3, 4, 0) gives 25.
float DrawingUtilities::DistanceSquared(const Vector3& point1, const Vector3& point2) {
    return engine::SqrMagnitude(point1 - point2);
}

Vector3 DrawingUtilities::RotateAround(const Vector3& point, const Vector3& pivot,
                                       const engine::Quaternion& angle) {
    return angle * (point - pivot) + pivot;
}

// Equal points give 0, the same result as a direction along +x.
float DrawingUtilities::AngleBetweenPoints(const Vector2& point1, const Vector2& point2) {
    return std::atan2(point2.y - point1.y, point2.x - point1.x);
}

float DrawingUtilities::AngleBetweenPoints(const Vector3& point1, const Vector3& point2) {
    return std::atan2(point2.y - point1.y, point2.x - point1.x);
}

bool DrawingUtilities::ShouldMergeOnLine(const Vector3& pointMin, const Vector3& pointMid,
                                         const Vector3& pointMax, float intolerance) {
    // Both directions end at pointMax. For (0,0), (1,0), (2,0.05) they are about 2.86 and 1.43
    // degrees; the difference of 1.43 merges at an intolerance of 2.
    float a1 = AngleBetweenPoints(pointMid, pointMax);
    float a2 = AngleBetweenPoints(pointMin, pointMax);
    return std::fabs(a1 - a2) < intolerance * kDegToRad;
}

Rect DrawingUtilities::MergeRectangle(const Rect& rectangle1, const Rect& rectangle2) {
    return Rect::MinMaxRect(
        std::min(rectangle1.xMin(), rectangle2.xMin()), std::min(rectangle1.yMin(), rectangle2.yMin()),
        std::max(rectangle1.xMax(), rectangle2.xMax()), std::max(rectangle1.yMax(), rectangle2.yMax()));
}

void DrawingUtilities::MergeRectangles(std::vector<Rect>& rectangles) {
    bool mergedAny = true;
    // A merged rectangle can grow over one that this pass has already compared, so passes repeat
    // until one ends without a merge. Each merge removes a rectangle, so the loop terminates.
    while (mergedAny) {
        mergedAny = false;
        for (size_t i = 0; i < rectangles.size(); ++i) {
            Rect current = rectangles[i];
            size_t j = 0;
            while (j < rectangles.size()) {
                if (j != i && current.Overlaps(rectangles[j])) {
                    current = MergeRectangle(current, rectangles[j]);
                    rectangles[i] = current;
                    // The erase slides the next rectangle into slot j, so j stays put and that one
                    // is compared next, against the grown `current`. With i = 2 and j = 0 the
                    // merged rectangle ends up at index 1.
                    rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(j));
                    if (j < i) --i;  // i must still name the merged rectangle
                    mergedAny = true;
                } else {
                    ++j;
                }
            }
        }
    }
}

bool DrawingUtilities::SegmentIntersect2D(const LineSegment& segment1, const LineSegment& segment2,
                                          Vector3& intersection, bool useZ) {
    // Cleared first, so a false return leaves the zero vector and not an earlier crossing.
    intersection = Vector3(0.0f);
    const Vector3& p1 = segment1.point1;
    const Vector3& p2 = segment1.point2;
    const Vector3& p3 = segment2.point1;
    const Vector3& p4 = segment2.point2;
    float x1 = p1.x, x2 = p2.x, x3 = p3.x, x4 = p4.x;
    float y1 = useZ ? p1.z : p1.y, y2 = useZ ? p2.z : p2.y;
    float y3 = useZ ? p3.z : p3.y, y4 = useZ ? p4.z : p4.y;

    // Bounding-box rejection on each axis.
    float ax = x2 - x1, bx = x3 - x4;
    float lo = std::min(x1, x2), hi = std::max(x1, x2);
    // The sign of bx tells which end of segment2 has the smaller x. The comparisons are strict, so
    // boxes that only touch go on to the exact test.
    if (bx > 0) {
        if (hi < x4 || x3 < lo) return false;
    } else if (hi < x3 || x4 < lo) {
        return false;
    }
    float ay = y2 - y1, by = y3 - y4;
    lo = std::min(y1, y2);
    hi = std::max(y1, y2);
    if (by > 0) {
        if (hi < y4 || y3 < lo) return false;
    } else if (hi < y3 || y4 < lo) {
        return false;
    }

    // f is the determinant of the two directions; d / f and e / f place the crossing along
    // segment1 and segment2, from 0 to 1. For (0,0)-(2,2) against (0,2)-(2,0), f is -8 and d and e
    // are -4, so the crossing lies halfway, at (1,1).
    float f = ay * bx - ax * by;
    if (f == 0) return false;  // parallel or collinear
    float cx = x1 - x3, cy = y1 - y3;
    float d = by * cx - bx * cy;
    float e = ax * cy - ay * cx;
    // d and e are checked against the range between 0 and f, mirrored for a negative f, so nothing
    // is divided until a crossing is certain.
    if (f > 0) {
        if (d < 0 || d > f || e < 0 || e > f) return false;
    } else if (d > 0 || d < f || e > 0 || e < f) {
        return false;
    }

    float x = x1 + (ax * d) / f;
    float w = y1 + (ay * d) / f;
    intersection = useZ ? Vector3(x, p1.y, w) : Vector3(x, w, p1.z);
    return true;
}

bool DrawingUtilities::SegmentIntersect2D(const LineSegment& segment1, const LineSegment& segment2,
                                          bool useZ) {
    Vector3 ignored;
    return SegmentIntersect2D(segment1, segment2, ignored, useZ);
}

bool DrawingUtilities::Intesects2d(const Line& line1, const Line& line2, bool useZ) {
    // The overlap is strict, so strokes whose bounds merely touch return false before a segment is
    // looked at.
    if (!line1.meshBounds2d.Overlaps(line2.meshBounds2d)) return false;
    bool any = false;
    CollectCrossings(line1, line2, useZ, true, nullptr, any);
    return any;
}

std::optional<std::vector<Vector3>> DrawingUtilities::FindIntersectionPoints2D(const Line& line1,
                                                                               const Line& line2, bool useZ) {
    // nullopt means the bounds are apart; an empty list means they overlap but no segments cross.
    if (!line1.meshBounds2d.Overlaps(line2.meshBounds2d)) return std::nullopt;
    std::vector<Vector3> points;
    bool any = false;
    CollectCrossings(line1, line2, useZ, false, &points, any);
    return points;
}

std::vector<Vector3> DrawingUtilities::FindIntersectionPoints2D(
    const std::vector<std::shared_ptr<Line>>& lines, bool useZ) {
    std::vector<Vector3> points;
    Vector3 hit;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Starting at i tests each pair of strokes once and also pairs a stroke with itself.
        for (size_t j = i; j < lines.size(); ++j) {
            const Line& a = *lines[i];
            const Line& b = *lines[j];
            if (!a.meshBounds2d.Overlaps(b.meshBounds2d)) continue;
            const auto& pa = a.abstractPoints;
            const auto& pb = b.abstractPoints;
            for (size_t k = 1; k < pa.size(); ++k) {
                LineSegment s{&a, pa[k - 1], pa[k]};
                // s runs from point k - 1 to k, so within one stroke t starts at point k, the next
                // segment. No segment meets itself and no pair is tested twice.
                for (size_t m = (i == j ? k : 0); m + 1 < pb.size(); ++m) {
                    LineSegment t{&b, pb[m], pb[m + 1]};
                    // This also skips the meeting of the first and last segments of a stroke that
                    // closes on its own start. Between different strokes, shared ends do count.
                    if (i == j && (engine::Approximately(s.point1, t.point1) ||
                                   engine::Approximately(s.point1, t.point2) ||
                                   engine::Approximately(s.point2, t.point1) ||
                                   engine::Approximately(s.point2, t.point2))) {
                        continue;  // neighbouring segments of one stroke always touch
                    }
                    if (SegmentIntersect2D(s, t, hit, useZ)) points.push_back(hit);
                }
            }
        }
    }
    return points;
}

bool DrawingUtilities::RectangleOverlapLineSegment(const Rect& rectangle, const Vector2& point1,
                                                   const Vector2& point2) {
    if (point1.x > rectangle.xMax() && point2.x > rectangle.xMax()) return false;
    if (point1.x < rectangle.xMin() && point2.x < rectangle.xMin()) return false;
    if (point1.y > rectangle.yMax() && point2.y > rectangle.yMax()) return false;
    if (point1.y < rectangle.yMin() && point2.y < rectangle.yMin()) return false;
    // g is 0 on the line through both points, and its sign tells the side a corner lies on. For
    // the square 0..1 and (0,3)-(3,0) the corners give 9, 6, 6, 3: all on one side, no overlap. If
    // the points are equal, g is 0 everywhere and the result is true, as the tests above let
    // through only a point inside or on the edge.
    auto g = [&](float x, float y) {
        return (point2.y - point1.y) * x + (point1.x - point2.x) * y +
               (point1.y * point2.x - point1.x * point2.y);
    };
    float corners[4] = {g(rectangle.xMin(), rectangle.yMin()), g(rectangle.xMax(), rectangle.yMin()),
                        g(rectangle.xMin(), rectangle.yMax()), g(rectangle.xMax(), rectangle.yMax())};
    bool allAbove = true, allBelow = true;
    for (float v : corners) {
        allAbove = allAbove && v > 0;
        allBelow = allBelow && v < 0;
    }
    return !(allAbove || allBelow);
}

// z takes no part, so points that differ only in depth compare equal and the stable sorts keep
// their input order.
int DrawingUtilities::SortVector3(const Vector3& a, const Vector3& b) {
    if (a.x > b.x) return 1;
    if (a.x < b.x) return -1;
    if (a.y < b.y) return 1;
    if (a.y > b.y) return -1;
    return 0;
}

void DrawingUtilities::ConvexHull2d(std::vector<Vector3>& hullNodes) {
    std::stable_sort(hullNodes.begin(), hullNodes.end(),
                     [](const Vector3& a, const Vector3& b) { return SortVector3(a, b) < 0; });
    // Up to three points come back sorted but not closed into a loop.
    if (hullNodes.size() < 4) return;

    Vector3 left = hullNodes.front();
    Vector3 right = hullNodes.back();
    std::vector<Vector3> above, below;
    for (size_t i = 1; i + 1 < hullNodes.size(); ++i) {
        const Vector3& p = hullNodes[i];
        // s is negative under the line: left (0,0), right (2,0) and p (1,-1) give -2. With y up,
        // `above` therefore gathers the lower side, and `below` the upper side plus points on the
        // line.
        float s = (left.x - p.x) * (right.y - p.y) - (right.x - p.x) * (left.y - p.y);
        (s < 0 ? above : below).push_back(p);
    }
    hullNodes.clear();

    // One monotone chain from L to R; `removeWhile` says when the middle of the last three is dropped.
    auto chain = [&](std::vector<Vector3>& side, auto removeWhile) {
        side.push_back(right);
        std::vector<Vector3> c{left};
        for (const Vector3& next : side) {
            c.push_back(next);
            while (c.size() >= 3) {
                const Vector3& cc = c[c.size() - 1];
                const Vector3& b = c[c.size() - 2];
                const Vector3& a = c[c.size() - 3];
                float t = (cc.y - b.y) * (a.x - b.x) - (cc.x - b.x) * (a.y - b.y);
                if (!removeWhile(t)) break;
                // Dropping the middle point can expose a wrong turn further back, so the loop
                // tests the new last three. Both predicates accept 0, which removes points on
                // straight runs too.
                c.erase(c.end() - 2);
            }
        }
        return c;
    };
    std::vector<Vector3> chain1 = chain(above, [](float t) { return t >= 0; });
    std::vector<Vector3> chain2 = chain(below, [](float t) { return t <= 0; });

    // The upper outline runs left to right, then the lower one follows reversed. `right` is popped
    // because chain2 already ends with it; `left` stays and closes the loop. A unit square's
    // corners become (0,1), (1,1), (1,0), (0,0), (0,1).
    hullNodes = chain2;
    chain1.pop_back();
    hullNodes.insert(hullNodes.end(), chain1.rbegin(), chain1.rend());
}

float DrawingUtilities::SideOfEnds(const Vector3& l, const Vector3& r, const Vector3& p) {
    return (l.x - p.x) * (r.y - p.y) - (r.x - p.x) * (l.y - p.y);
}

std::vector<Vector3> DrawingUtilities::HullChain(const Vector3& left, const std::vector<Vector3>& points,
                                                 const Vector3& right, bool lower) {
    auto turn = [](const Vector3& a, const Vector3& b, const Vector3& c) {
        return (c.y - b.y) * (a.x - b.x) - (c.x - b.x) * (a.y - b.y);
    };
    std::vector<Vector3> chain{left};
    auto append = [&](const Vector3& p) {
        chain.push_back(p);
        // The ends survive because just the middle of the last three is erased, and with no points
        // between them the chain is `left`, `right`. A turn of 0 does not break the loop, so
        // collinear points go.
        while (chain.size() > 2) {
            const float t = turn(chain[chain.size() - 3], chain[chain.size() - 2], chain.back());
            if (lower ? t < 0 : t > 0) break;
            chain.erase(chain.end() - 2);
        }
    };
    for (const Vector3& p : points) append(p);
    append(right);
    return chain;
}

std::vector<Vector3> DrawingUtilities::LowerHull2d(std::vector<Vector3> points) {
    std::stable_sort(points.begin(), points.end(),
                     [](const Vector3& a, const Vector3& b) { return SortVector3(a, b) < 0; });
    if (points.size() <= 3) return points;
    const Vector3 left = points.front();
    const Vector3 right = points.back();
    std::vector<Vector3> below;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        // Points exactly on the line are left out; the chain's two ends already span it.
        if (SideOfEnds(left, right, points[i]) < 0) below.push_back(points[i]);
    }
    return HullChain(left, below, right, true);
}

std::shared_ptr<engine::Mesh> DrawingUtilities::MeshFromPoints(const Vector3& center,
                                                               const std::vector<Vector3>& points,
                                                               const Vector3& offset) {
    auto mesh = std::make_shared<engine::Mesh>();
    const uint32_t n = static_cast<uint32_t>(points.size());
    std::vector<Vector3> vertices;
    vertices.reserve(n + 1);
    vertices.push_back(center + offset);
    for (const Vector3& p : points) vertices.push_back(p + offset);
    std::vector<uint32_t> triangles;
    // Vertex 0 is the centre and point k has index k, so three points give (0,1,2), (0,2,3),
    // (0,3,1). If the last point repeats the first, as in a closed hull, the final triangle has no
    // area. With fewer than two points the mesh has vertices but no triangles.
    if (n >= 2) {
        triangles.reserve(3 * static_cast<size_t>(n));
        for (uint32_t k = 1; k < n; ++k) triangles.insert(triangles.end(), {0u, k, k + 1});
        triangles.insert(triangles.end(), {0u, n, 1u});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

LineData DrawingUtilities::SimplifyLineData(LineData lineData) {
    if (lineData.points) {
        std::vector<Vector3Data> thinned;
        thinned.reserve(lineData.points->size());
        for (const Vector3Data& p : *lineData.points) {
            // The test uses the last two kept points, not the original neighbours. From (0,0),
            // (1,0), (2,0), (2,1), the third replaces the second, and the fourth, at 90 against
            // about 27 degrees, is appended. The first and last points survive.
            if (thinned.size() >= 2 &&
                ShouldMergeOnLine(Extensions::ToVector3(thinned[thinned.size() - 2]),
                                  Extensions::ToVector3(thinned.back()), Extensions::ToVector3(p), 2)) {
                thinned.back() = p;
            } else {
                thinned.push_back(p);
            }
        }
        lineData.points = std::move(thinned);
    }
    // Set even when the record holds no points.
    lineData.simplified = true;
    return lineData;
}

}  // namespace game
