/*
 * Checks the geometry helpers for drawings: merging rectangles, finding segment crossings,
 * building hulls and fans, and thinning point lists. The first part calls them on plain values.
 * The second builds completed strokes and looks for crossings between them and within each one,
 * where the bounds of the meshes decide whether segments are compared. Several helpers edit the
 * list they are given, so those tests read the result from their own input.
 */
#include "game/drawing/geometry/drawing_utilities.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/render/mesh.hpp"
#include "game/drawing/geometry/line.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/vector_near.hpp"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using game::DrawingUtilities;
using game::LineSegment;

using engine::ExpectNear;

TEST(DrawingUtilities, ShouldMergeOnLineComparesUnwrappedDirections) {
    struct Case {
        Vector3 a, b, c;
        bool merge;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, true},                // collinear, in order
        {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, false},               // 45 against about 26.6 degrees
        {{0, 0, 0}, {1, 0.01f, 0}, {2, 0, 0}, true},            // within 2 degrees
        {{2, 0.0001f, 0}, {1, -0.0001f, 0}, {0, 0, 0}, false},  // either side of -x: almost 360 apart
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawingUtilities::ShouldMergeOnLine(c.a, c.b, c.c, 2), c.merge)
            << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y << " " << c.c.x << "," << c.c.y;
    }
}

TEST(DrawingUtilities, MergeRectanglesLeavesNoOverlapAndKeepsOrder) {
    // Two equal overlapping rectangles become one.
    std::vector<Rect> equal{Rect(0, 0, 2, 2), Rect(0, 0, 2, 2)};
    // Works in place: the list shrinks, and a merged rectangle takes the earlier of the two
    // positions.
    DrawingUtilities::MergeRectangles(equal);
    ASSERT_EQ(equal.size(), 1u);
    EXPECT_EQ(equal[0], Rect(0, 0, 2, 2));

    // Only A and C overlap, and their union stays clear of B.
    Rect a(0, 0, 2, 2), b(10, 10, 1, 1), c(1, 1, 2, 2);
    std::vector<Rect> abc{a, b, c};
    DrawingUtilities::MergeRectangles(abc);
    ASSERT_EQ(abc.size(), 2u);
    // A covers 0 to 2 and C covers 1 to 3 on both axes, so the union runs from 0 to 3.
    EXPECT_EQ(abc[0], Rect(0, 0, 3, 3));
    EXPECT_EQ(abc[1], b);

    // Rectangles that only touch stay apart.
    std::vector<Rect> touching{Rect(0, 0, 1, 1), Rect(1, 0, 1, 1), Rect(0, 1, 1, 1)};
    DrawingUtilities::MergeRectangles(touching);
    // Sharing an edge or a corner is not an overlap, so all three stay.
    EXPECT_EQ(touching.size(), 3u);

    // A merge that reaches a rectangle the first pass had already passed needs a second pass.
    std::vector<Rect> chain{Rect(0, 0, 1, 1), Rect(5, 0, 1, 1), Rect(0.5f, 0, 5, 1)};
    // The third rectangle spans x from 0.5 to 5.5. It misses nothing: joined with the first it
    // gives 0 to 5.5, which now reaches the second at 5 to 6, although those two had been found
    // apart before.
    DrawingUtilities::MergeRectangles(chain);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0], Rect::MinMaxRect(0, 0, 6, 1));

    // A merge found at j < i moves i down so that it still names the merged rectangle.
    std::vector<Rect> back{Rect(20, 20, 1, 1), Rect(0, 0, 2, 2), Rect(1, 1, 2, 2), Rect(40, 40, 1, 1)};
    DrawingUtilities::MergeRectangles(back);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0], Rect(20, 20, 1, 1));
    EXPECT_EQ(back[1], Rect(0, 0, 3, 3));
    EXPECT_EQ(back[2], Rect(40, 40, 1, 1));
}

// Parallel and collinear segments count as not crossing even where they overlap, since they have
// no single meeting point. Meeting at a shared end does count.
TEST(DrawingUtilities, SegmentCrossings) {
    struct Case {
        Vector3 a1, a2, b1, b2;
        // Chooses the x-z plane instead of x-y for the test.
        bool useZ;
        bool cross;
        // The expected point; it is zero where there is no crossing.
        Vector3 at;
    } cases[] = {
        {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, false, true, {1, 1, 0}},
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 1, 0}, false, true, {1, 0, 0}},   // shared end
        {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, false, false, {0, 0, 0}},  // collinear overlap
        {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, false, false, {0, 0, 0}},  // parallel
        {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 1, 0}, false, false, {0, 0, 0}},  // apart
        {{0, 0, 5}, {2, 2, 5}, {0, 2, 9}, {2, 0, 9}, false, true, {1, 1, 5}},   // z from segment 1
        // x-z plane: the y values play no part, and the point keeps the first segment's y.
        {{0, 7, 0}, {2, 7, 2}, {0, -3, 2}, {2, 4, 0}, true, true, {1, 7, 1}},
        {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, true, false, {0, 0, 0}},  // flat in z: collinear
    };
    for (const Case& c : cases) {
        // Starts away from zero, so a miss passes only if the call really resets the point.
        Vector3 at(9.0f);
        bool cross = DrawingUtilities::SegmentIntersect2D(LineSegment{nullptr, c.a1, c.a2},
                                                          LineSegment{nullptr, c.b1, c.b2}, at, c.useZ);
        EXPECT_EQ(cross, c.cross) << c.a1.x << "," << c.a1.y << " -> " << c.a2.x << "," << c.a2.y;
        ExpectNear(at, c.at);
        // The overload without a point has to agree with the one above.
        EXPECT_EQ(DrawingUtilities::SegmentIntersect2D(LineSegment{nullptr, c.a1, c.a2},
                                                       LineSegment{nullptr, c.b1, c.b2}, c.useZ),
                  c.cross);
    }
}

TEST(DrawingUtilities, RectangleOverlapLineSegment) {
    const Rect r(0, 0, 2, 2);
    struct Case {
        Vector2 p1, p2;
        bool overlap;
    } cases[] = {
        {{-1, 1}, {3, 1}, true},       // straight through
        {{3, 0}, {4, 2}, false},       // both beyond the right edge
        {{-1, 3}, {3, 5}, false},      // the line passes above every corner
        {{-1, 3}, {3, -1}, true},      // diagonal through
        {{2, 2}, {3, 3}, true},        // a corner on the line
        {{1, 1}, {1.5f, 1.5f}, true},  // wholly inside
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawingUtilities::RectangleOverlapLineSegment(r, c.p1, c.p2), c.overlap)
            << c.p1.x << "," << c.p1.y << " " << c.p2.x << "," << c.p2.y;
    }
}

// The walk starts at the smallest x, with the larger y winning a tie, and goes clockwise with y
// up. The start is repeated at the end, so four corners give five entries, and the inner point is
// dropped.
TEST(DrawingUtilities, ConvexHullRunsFromTheLeftmostPointAndBack) {
    std::vector<Vector3> square{{0, 0, 0}, {1, 0, 0}, {0.5f, 0.5f, 0}, {1, 1, 0}, {0, 1, 0}};
    DrawingUtilities::ConvexHull2d(square);
    std::vector<Vector3> expected{{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}};
    EXPECT_EQ(square, expected);

    std::vector<Vector3> three{{2, 0, 0}, {0, 0, 0}, {0, 3, 1}};
    // Three points are only sorted: no starting point is added at the end, unlike for the square.
    DrawingUtilities::ConvexHull2d(three);
    std::vector<Vector3> sorted{{0, 3, 1}, {0, 0, 0}, {2, 0, 0}};  // x up, then y down; z carried
    EXPECT_EQ(three, sorted);

    // A result of 1 puts the first argument after the second. Ties in x go to the larger y, and z
    // plays no part.
    EXPECT_EQ(DrawingUtilities::SortVector3({1, 0, 0}, {0, 0, 0}), 1);
    EXPECT_EQ(DrawingUtilities::SortVector3({0, 0, 0}, {0, 1, 0}), 1);
    EXPECT_EQ(DrawingUtilities::SortVector3({0, 1, 0}, {0, 1, 5}), 0);
}

TEST(DrawingUtilities, MeshFromPointsIsAClosedFan) {
    // The arguments are the centre, the ring and an offset added to every vertex; here it lifts
    // the whole fan to z = 2.
    auto mesh = DrawingUtilities::MeshFromPoints({0, 0, 0}, {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}}, {0, 0, 2});
    std::vector<Vector3> vertices{{0, 0, 2}, {1, 0, 2}, {0, 1, 2}, {-1, 0, 2}};
    EXPECT_EQ(mesh->vertices(), vertices);
    // Vertex 0 is the centre. Three ring points give three triangles, and the last one, 0, 3, 1,
    // goes back to the first ring point to close the fan.
    std::vector<uint32_t> triangles{0, 1, 2, 0, 2, 3, 0, 3, 1};
    EXPECT_EQ(mesh->triangles(), triangles);
    ExpectNear(mesh->bounds().min(), {-1, 0, 2});
    ExpectNear(mesh->bounds().max(), {1, 1, 2});
}

TEST(DrawingUtilities, SimplifyLineDataKeepsTheEndsOfStraightRuns) {
    game::LineData straight;
    // points is optional, so it has to be given a list before anything can be pushed to it.
    straight.points.emplace();
    for (int i = 0; i < 10; ++i) straight.points->push_back({static_cast<float>(i), 0, 0});
    straight.zIndex = 3;
    game::LineData thinned = DrawingUtilities::SimplifyLineData(straight);
    ASSERT_TRUE(thinned.points);
    EXPECT_EQ(*thinned.points, (std::vector<game::Vector3Data>{{0, 0, 0}, {9, 0, 0}}));
    // The result is marked as simplified, and fields other than the points are carried over.
    EXPECT_TRUE(thinned.simplified);
    EXPECT_EQ(thinned.zIndex, 3);

    // A corner survives; the last input point always ends the output.
    game::LineData corner;
    corner.points = std::vector<game::Vector3Data>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}};
    // The points (1, 0) and (2, 1) lie inside straight runs and go; (2, 0), where the direction
    // turns, stays.
    EXPECT_EQ(*DrawingUtilities::SimplifyLineData(corner).points,
              (std::vector<game::Vector3Data>{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}));
}

TEST(DrawingUtilities, SmallHelpers) {
    // The differences are 1, 2 and 3, so the sum is 1 + 4 + 9 = 14, with no square root taken.
    EXPECT_FLOAT_EQ(DrawingUtilities::DistanceSquared({1, 2, 3}, {2, 4, 6}), 14.0f);
    // Seen from the pivot the point is at (1, 0); a quarter turn about z makes that (0, 1), and
    // adding the pivot gives (1, 2).
    ExpectNear(DrawingUtilities::RotateAround({2, 1, 0}, {1, 1, 0}, engine::Quat::AngleAxis(90, {0, 0, 1})),
               {1, 2, 0});
    // The angle is in radians, and the difference in z is ignored: the direction is plain -x,
    // hence pi.
    EXPECT_FLOAT_EQ(DrawingUtilities::AngleBetweenPoints(Vector3(0, 0, 5), Vector3(-1, 0, 0)),
                    glm::pi<float>());
    EXPECT_FLOAT_EQ(DrawingUtilities::AngleBetweenPoints(Vector2(0, 0), Vector2(0, 1)),
                    glm::half_pi<float>());
}

// --- strokes ---------------------------------------------------------------------------------------

class StrokeGeometry : public ::testing::Test {
protected:
    engine::TestWorld world;
    engine::SceneObject& holder = world.CreateObject("holder");

    std::shared_ptr<game::Line> Stroke(const std::vector<Vector3>& points) {
        auto line = std::make_shared<game::Line>(nullptr, engine::Color::black(), 0.2f,
                                                 game::LineMeshType::XY, holder.transform());
        line->LoadVector3List(points);
        // Completing comes after loading the points. The searches below need the finished mesh, as
        // they look at its bounds.
        line->Complete();
        return line;
    }
};

TEST_F(StrokeGeometry, CrossingsBetweenAndWithinStrokes) {
    auto straight = Stroke({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    EXPECT_TRUE(DrawingUtilities::FindIntersectionPoints2D({straight}, false).empty());

    auto loop = Stroke({{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}});
    auto self = DrawingUtilities::FindIntersectionPoints2D({loop}, false);
    // Neighbouring segments meet at (2, 2) and (2, 0), yet those corners are not reported; only
    // the first and third segments really cross.
    ASSERT_EQ(self.size(), 1u);
    ExpectNear(self[0], {1, 1, 0});

    auto far = Stroke({{100, 100, 0}, {101, 101, 0}});
    // An empty optional says that the bounds do not overlap and no segments were compared. It
    // differs from the empty list below, which says that they were compared and none crossed.
    EXPECT_FALSE(DrawingUtilities::FindIntersectionPoints2D(*straight, *far, false).has_value());
    EXPECT_FALSE(DrawingUtilities::Intesects2d(*straight, *far, false));

    // The lines are 0.15 apart and the strokes are 0.2 thick, so their meshes overlap while their
    // points do not.
    auto near = Stroke({{0, 0.15f, 0}, {3, 0.15f, 0}});  // mesh bounds overlap, points never cross
    auto none = DrawingUtilities::FindIntersectionPoints2D(*straight, *near, false);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    EXPECT_FALSE(DrawingUtilities::Intesects2d(*straight, *near, false));

    auto across = Stroke({{1.5f, -1, 0}, {1.5f, 1, 0}});
    auto hit = DrawingUtilities::FindIntersectionPoints2D(*straight, *across, false);
    ASSERT_TRUE(hit.has_value());
    // The upright stroke passes through the middle of the segment from x = 1 to x = 2, not through
    // a joint, so exactly one segment is hit.
    ASSERT_EQ(hit->size(), 1u);
    ExpectNear((*hit)[0], {1.5f, 0, 0});
    EXPECT_TRUE(DrawingUtilities::Intesects2d(*straight, *across, false));

    // Across several strokes: each pair once, and each stroke with itself.
    auto farLoop = Stroke({{10, 0, 0}, {12, 2, 0}, {12, 0, 0}, {10, 2, 0}});
    auto all = DrawingUtilities::FindIntersectionPoints2D({straight, across, farLoop}, false);
    // One point comes from straight with across, and one from the loop with itself. The loop
    // starts at x = 10, out of reach of the other two.
    ASSERT_EQ(all.size(), 2u);
    ExpectNear(all[0], {1.5f, 0, 0});
    ExpectNear(all[1], {11, 1, 0});
}

}  // namespace
