#pragma once
// Stateless geometry on sample points, strokes and rectangles: the crossing tests and rectangle
// merging that splitting relies on, the 2-degree thinning of stroke points, the convex hull and fan
// mesh of filled drawings, and small helpers for figures and creatures. Points are 3D; the "2D"
// operations work in the x-y plane, or in x-z when they take useZ. Rectangles are engine::Rect and
// overlap strictly: rectangles that only touch do not overlap.
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"
#include "game/records/drawing_data.hpp"

namespace engine {
class Mesh;
}

namespace game {

class Line;

// Two consecutive sample points of a stroke; parentLine is the stroke they came from, if any.
struct LineSegment {
    const Line* parentLine = nullptr;
    engine::Vector3 point1{0.0f};
    engine::Vector3 point2{0.0f};
};

class DrawingUtilities {
public:
    DrawingUtilities() = delete;

    static float DistanceSquared(const engine::Vector3& point1, const engine::Vector3& point2);
    static engine::Vector3 RotateAround(const engine::Vector3& point, const engine::Vector3& pivot,
                                        const engine::Quaternion& angle);
    // Direction from point1 to point2 in radians, in (-pi, pi]; the 3D form ignores z.
    static float AngleBetweenPoints(const engine::Vector2& point1, const engine::Vector2& point2);
    static float AngleBetweenPoints(const engine::Vector3& point1, const engine::Vector3& point2);
    // True when the direction pointMid->pointMax is within `intolerance` degrees of pointMin->pointMax.
    // The angles are compared unwrapped, so directions either side of -x never merge.
    static bool ShouldMergeOnLine(const engine::Vector3& pointMin, const engine::Vector3& pointMid,
                                  const engine::Vector3& pointMax, float intolerance);

    static engine::Rect MergeRectangle(const engine::Rect& rectangle1, const engine::Rect& rectangle2);
    // Merges overlapping rectangles in place until no two overlap; survivors keep their order.
    static void MergeRectangles(std::vector<engine::Rect>& rectangles);

    // Whether two segments cross, ends included; parallel and collinear segments never cross.
    // With useZ the segments are compared in x and z, and the crossing point keeps segment1's y.
    static bool SegmentIntersect2D(const LineSegment& segment1, const LineSegment& segment2,
                                   engine::Vector3& intersection, bool useZ);
    static bool SegmentIntersect2D(const LineSegment& segment1, const LineSegment& segment2, bool useZ);

    // Whether any segment of line1 crosses any segment of line2 (mesh bounds tested first).
    static bool Intesects2d(const Line& line1, const Line& line2, bool useZ);
    // Every crossing of line1's segments with line2's; no list at all when the mesh bounds are apart.
    static std::optional<std::vector<engine::Vector3>> FindIntersectionPoints2D(const Line& line1,
                                                                                const Line& line2, bool useZ);
    // Every crossing among the strokes, a stroke's crossings with itself included.
    static std::vector<engine::Vector3> FindIntersectionPoints2D(
        const std::vector<std::shared_ptr<Line>>& lines, bool useZ);

    static bool RectangleOverlapLineSegment(const engine::Rect& rectangle, const engine::Vector2& point1,
                                            const engine::Vector2& point2);

    // Orders by x ascending, then by y descending.
    static int SortVector3(const engine::Vector3& a, const engine::Vector3& b);
    // Refills the list with its hull in x-y, starting and ending at the leftmost point.
    static void ConvexHull2d(std::vector<engine::Vector3>& hullNodes);
    // Twice the signed area of (l, r, p) in x-y: below zero when p lies under the line from l to r.
    static float SideOfEnds(const engine::Vector3& l, const engine::Vector3& r, const engine::Vector3& p);
    // One outline of a hull from `left` to `right` through `points` (sorted by SortVector3); `lower`
    // keeps the turns of the outline below, else those above.
    static std::vector<engine::Vector3> HullChain(const engine::Vector3& left,
                                                  const std::vector<engine::Vector3>& points,
                                                  const engine::Vector3& right, bool lower);
    // The lower outline of the hull of `points` in x-y, leftmost to rightmost; with 3 points or fewer,
    // all of them sorted by SortVector3.
    static std::vector<engine::Vector3> LowerHull2d(std::vector<engine::Vector3> points);
    // A fan around `center` through `points` (at least 2), closed back to the first point.
    static std::shared_ptr<engine::Mesh> MeshFromPoints(const engine::Vector3& center,
                                                        const std::vector<engine::Vector3>& points,
                                                        const engine::Vector3& offset);

    // The record with its points thinned by the 2-degree rule and `simplified` set.
    static LineData SimplifyLineData(LineData lineData);
};

}  // namespace game
