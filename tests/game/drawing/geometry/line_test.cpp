/*
 * Checks how a stroke turns into a mesh: a round cap at its first point, a band of quads along its
 * samples, and a second cap once it is completed. Strokes are either grown live with
 * AddSinglePoint, AddSegment and Complete, or built in one go from a record or a point list and
 * then completed. The tests compare the mesh's vertices with the sample points in abstractPoints,
 * since thinning can shorten the points while a live mesh keeps its vertices. The start cap comes
 * first in the buffer, so for a thin X-Y line the band begins at vertex 13.
 */
#include "game/drawing/geometry/line.hpp"

#include <gtest/gtest.h>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "game/drawing/geometry/drawing_utilities.hpp"
#include "tests/game/drawing/drawing_fixtures.hpp"

namespace {

using drawing_test::ExpectNear;
using engine::Vector3;
using game::Line;
using game::LineMeshType;

class LineTest : public ::testing::Test {
protected:
    // Must stay declared above owner, whose initialiser calls into it.
    engine::TestWorld world;
    engine::SceneObject& owner = world.CreateObject("drawing");

    // The line hangs on the owner's transform, so a test that wants a turned band has to rotate
    // the owner before it draws.
    Line MakeLine(float thickness, LineMeshType type = LineMeshType::XY) {
        return Line(nullptr, engine::Color(1, 0, 0, 1), thickness, type, owner.transform());
    }
};

TEST_F(LineTest, VertexCountsForBothCapSizesAndEveryPlane) {
    // A flat cap is a centre plus r - 1 rim steps, so a tap with two caps has 2r vertices and 2(r
    // - 1) triangles: 26 and 24 for r 13. XYZ doubles each cap with a second disc, giving 52 and
    // 48. The resolution jumps from 13 to 25 exactly at thickness 0.5, hence the 0.49 rows. In a
    // flat stroke the first segment adds 4 corners and the next only 2, while XYZ adds 8 for each
    // segment.
    struct Case {
        float thickness;
        LineMeshType type;
        int r;
        int tapVertices, tapTriangles;  // start and end cap at one point
        int strokeVertices;             // through three points, drawn live
    } cases[] = {
        {0.49f, LineMeshType::XY, 13, 26, 24, 13 + 4 + 2 + 13},
        {0.5f, LineMeshType::XY, 25, 50, 48, 25 + 4 + 2 + 25},
        {0.49f, LineMeshType::XZ, 13, 26, 24, 13 + 4 + 2 + 13},
        {0.5f, LineMeshType::XZ, 25, 50, 48, 25 + 4 + 2 + 25},
        {0.49f, LineMeshType::XYZ, 13, 52, 48, 26 + 8 + 8 + 26},
        {0.5f, LineMeshType::XYZ, 25, 100, 96, 50 + 8 + 8 + 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "thickness " << c.thickness << " type " << static_cast<int>(c.type));
        const float h = c.thickness / 2;
        const Vector3 p(1, 2, 3);
        Line tap = MakeLine(c.thickness, c.type);
        EXPECT_EQ(tap.pointVertexResolution(), c.r);
        tap.AddSinglePoint(p);
        tap.Complete();
        EXPECT_EQ(tap.mesh->vertexCount(), c.tapVertices);
        EXPECT_EQ(static_cast<int>(tap.mesh->triangles().size()) / 3, c.tapTriangles);
        EXPECT_EQ(tap.abstractPoints, (std::vector<Vector3>{p, p}));  // the end cap adds its point again
        ExpectNear(tap.mesh->vertices()[0], p);
        if (c.type == LineMeshType::XY) {
            ExpectNear(tap.mesh->vertices()[1], p + Vector3(0, h, 0));  // first rim vertex straight above
            // A quarter of the way round the rim: index 4 for r 13 and 7 for r 25. Starting at the
            // top and reaching +x here fixes the winding direction as well as the radius.
            ExpectNear(tap.mesh->vertices()[1 + (c.r - 1) / 4], p + Vector3(h, 0, 0));
        } else {
            ExpectNear(tap.mesh->vertices()[1], p + Vector3(0, 0, -h));
            ExpectNear(tap.mesh->vertices()[1 + (c.r - 1) / 4], p + Vector3(-h, 0, 0));
        }
        if (c.type == LineMeshType::XYZ) {
            // The second disc starts at index r, so r is its centre and r + 1 its first rim
            // vertex.
            ExpectNear(tap.mesh->vertices()[c.r + 1], p + Vector3(0, h, 0));  // the Y-Z disc
            ExpectNear(tap.mesh->vertices()[c.r + 1 + (c.r - 1) / 4], p + Vector3(0, 0, h));
        }
        EXPECT_EQ(tap.originalVertices, tap.mesh->vertices());
        EXPECT_EQ(tap.warpedVertices().size(), tap.originalVertices.size());

        Line stroke = MakeLine(c.thickness, c.type);
        stroke.AddSinglePoint({0, 0, 0});
        stroke.AddSegment({0, 0, 0}, {1, 0, 0});
        stroke.AddSegment({1, 0, 0}, {1, 1, 0});
        stroke.Complete();
        EXPECT_EQ(stroke.mesh->vertexCount(), c.strokeVertices);
        // Catches an index that runs past the buffer, which the vertex count alone would not show.
        for (uint32_t i : stroke.mesh->triangles()) EXPECT_LT(i, static_cast<uint32_t>(c.strokeVertices));
    }
}

TEST_F(LineTest, FirstSegmentCornersAndLength) {
    Line line = MakeLine(0.4f);
    line.AddSinglePoint({0, 0, 0});
    line.AddSegment({0, 0, 0}, {0.3f, 0, 0});
    const auto& v = line.mesh->vertices();
    ASSERT_EQ(v.size(), 13u + 4u);
    // Corners come in pairs, one on each side of the path at half the thickness: the start pair at
    // 13 and 14, the end pair at 15 and 16.
    ExpectNear(v[13], {0, 0.2f, 0});
    ExpectNear(v[14], {0, -0.2f, 0});
    ExpectNear(v[15], {0.3f, 0.2f, 0});
    ExpectNear(v[16], {0.3f, -0.2f, 0});
    // The diagonal spans 0.3 along the stroke and the full thickness 0.4 across it, so the length
    // is 0.5 and not 0.3.
    EXPECT_NEAR(line.length, 0.5f, 1e-5f);  // the quad's diagonal

    // A later segment adds only its end corners and continues from the previous ones.
    line.AddSegment({0.3f, 0, 0}, {0.6f, 0, 0});
    ASSERT_EQ(line.mesh->vertexCount(), 13 + 6);
    ExpectNear(line.mesh->vertices()[17], {0.6f, 0.2f, 0});
    std::vector<uint32_t> lastQuad(line.mesh->triangles().end() - 6, line.mesh->triangles().end());
    // 15 and 16 are the end corners of the previous quad and are shared; 17 and 18 are the new
    // pair. Sharing them keeps the band free of gaps between segments.
    EXPECT_EQ(lastQuad, (std::vector<uint32_t>{15, 16, 17, 16, 18, 17}));
    EXPECT_EQ(line.abstractPoints, (std::vector<Vector3>{{0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0, 0}}));
}

TEST_F(LineTest, ARotatedDrawingTurnsTheBandWithIt) {
    owner.transform().SetRotation(engine::Quat::Euler(0, 90, 0));  // forward is now +x
    Line line = MakeLine(0.4f);
    line.AddSinglePoint({0, 0, 0});
    line.AddSegment({0, 0, 0}, {0, 0, 1});
    // The half width is laid along the cross product of the direction and the negated forward.
    // Here (0, 0, 1) x (-1, 0, 0) is (0, -1, 0), which times 0.2 gives the -0.2. Unrotated, a
    // stroke along +x gets +0.2 in y from the same rule.
    ExpectNear(line.mesh->vertices()[15], {0, -0.2f, 1});  // d x -F with F = +x
}

TEST_F(LineTest, AZeroLengthSegmentPutsItsEndCornersOnItsEnd) {
    Line line = MakeLine(0.2f);
    line.AddSinglePoint({1, 1, 0});
    line.AddSegment({1, 1, 0}, {1, 1, 0});
    // With no direction there is no sideways offset, so all four corners collapse onto the point
    // and must not come out as NaN.
    for (int i = 13; i < 17; ++i) ExpectNear(line.mesh->vertices()[i], {1, 1, 0});
    EXPECT_EQ(line.abstractPoints.size(), 2u);  // the start is not added twice
}

TEST_F(LineTest, ARecordOfAFinishedStrokeEndsInAZeroLengthSegment) {
    const Vector3 a(0, 0, 0), b(1, 0, 0), c(1, 1, 0);
    Line drawn = MakeLine(0.2f);
    drawn.AddSinglePoint(a);
    drawn.AddSegment(a, b);
    drawn.AddSegment(b, c);
    drawn.Complete();
    // Completion repeats the last point for the end cap. Since the record below is made from this
    // list, that repeat travels with it.
    EXPECT_EQ(drawn.abstractPoints, (std::vector<Vector3>{a, b, c, c}));

    game::LineData record;
    record.thickness = 0.2f;
    record.zIndex = 4;
    record.points.emplace();
    for (const Vector3& p : drawn.abstractPoints) record.points->push_back({p.x, p.y, p.z});

    Line loaded = MakeLine(0.2f);
    loaded.LoadLineData(record);
    EXPECT_EQ(loaded.zIndex, 4);
    EXPECT_FALSE(loaded.complete);
    const auto& v = loaded.mesh->vertices();
    // The four points a, b, c, c make three segments, and the last, from c to c, has no length. It
    // still adds its two corners, both lying on c.
    ASSERT_EQ(v.size(), 13u + 4u + 2u + 2u);  // start cap, three segments, no end cap yet
    ExpectNear(v[v.size() - 1], c);
    ExpectNear(v[v.size() - 2], c);
    loaded.Complete();
    EXPECT_EQ(loaded.mesh->vertexCount(), 13 + 4 + 2 + 2 + 13);
}

TEST_F(LineTest, ThinningOnLoadAndOnCompletion) {
    game::LineData straight;
    straight.thickness = 0.2f;
    straight.points.emplace();
    // Six samples on one straight line, so thinning can drop all but the two ends.
    for (int i = 0; i < 6; ++i) straight.points->push_back({static_cast<float>(i), 0, 0});

    Line canvas = MakeLine(0.2f);
    canvas.needSimplified = true;
    canvas.LoadLineData(straight);
    EXPECT_TRUE(canvas.simplified);
    EXPECT_EQ(canvas.abstractPoints, (std::vector<Vector3>{{0, 0, 0}, {5, 0, 0}}));
    canvas.Complete();  // already thinned: only the end cap's point joins
    EXPECT_EQ(canvas.abstractPoints, (std::vector<Vector3>{{0, 0, 0}, {5, 0, 0}, {5, 0, 0}}));

    Line plain = MakeLine(0.2f);
    plain.LoadLineData(straight);
    EXPECT_FALSE(plain.simplified);
    plain.Complete();
    // Without needSimplified the six samples stay, and the end cap's repeated point makes seven.
    EXPECT_EQ(plain.abstractPoints.size(), 7u);

    // A stroke drawn live on the canvas is thinned when it completes; its mesh keeps every sample.
    Line live = MakeLine(0.2f);
    live.needSimplified = true;
    live.AddSinglePoint({0, 0, 0});
    for (int i = 1; i < 6; ++i) live.AddSegment({i - 1.0f, 0, 0}, {static_cast<float>(i), 0, 0});
    const int vertices = live.mesh->vertexCount();
    live.Complete();
    EXPECT_TRUE(live.simplified);
    // Two points remain, not three as for the loaded line above: when thinning happens at
    // completion, the end cap's repeated point does not survive it.
    EXPECT_EQ(live.abstractPoints, (std::vector<Vector3>{{0, 0, 0}, {5, 0, 0}}));
    EXPECT_EQ(live.mesh->vertexCount(), vertices + 13);
}

TEST_F(LineTest, PointListsAreBuiltFlatWhateverThePlane) {
    Line line = MakeLine(0.2f, LineMeshType::XZ);
    line.LoadVector3List({});
    // An empty list is accepted and leaves an empty mesh, without even a start cap.
    EXPECT_EQ(line.mesh->vertexCount(), 0);
    line.LoadVector3List({{0, 0, 0}, {1, 0, 0}});
    ASSERT_EQ(line.mesh->vertexCount(), 13 + 4);
    ExpectNear(line.mesh->vertices()[1], {0, 0.1f, 0});   // an X-Y cap
    // Index 15 is the first end corner, after 13 cap vertices and the two start corners. Its
    // offset lies along y although the line was made for the X-Z plane.
    ExpectNear(line.mesh->vertices()[15], {1, 0.1f, 0});  // and a flat band
    EXPECT_EQ(line.zIndex, 0);
}

TEST_F(LineTest, StretchCentresAndScalesIntoTheBox) {
    Line normalized = MakeLine(0.2f);
    normalized.LoadVector3List({{0, 0, 0}, {14, 7, 1}});
    normalized.Complete();
    normalized.Stretch(0, 0, 14, 7, 0, 0, true);
    // The 14 by 7 box is centred on (7, 3.5) and halved, so (0, 0) goes to (-3.5, -1.75). Depth is
    // left alone: the last point keeps its z of 1.
    ExpectNear(normalized.abstractPoints.front(), {-3.5f, -1.75f, 0});
    ExpectNear(normalized.abstractPoints.back(), {3.5f, 1.75f, 1});
    ExpectNear(normalized.originalVertices[0], {-3.5f, -1.75f, 0});
    EXPECT_EQ(normalized.originalVertices, normalized.mesh->vertices());
    EXPECT_NEAR(normalized.abstractBounds2d.width, 7, 1e-5f);

    Line centred = MakeLine(0.2f);
    centred.LoadVector3List({{0, 0, 0}, {14, 7, 0}});
    centred.Complete();
    centred.Stretch(0, 0, 14, 7, 0, 0, false);
    // With the last argument false the points are only centred, without the halving.
    ExpectNear(centred.abstractPoints.front(), {-7, -3.5f, 0});

    // With a rig, the rig's current top and left edges set the two scales.
    game::Distortion& rig = drawing_test::MakeRig(world, {0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {2, 4, 0});
    Line rigged = MakeLine(0.2f);
    rigged.distortion = engine::Ref<game::Distortion>(rig);
    rigged.LoadVector3List({{0, 0, 0}, {14, 7, 0}});
    rigged.Complete();
    rigged.Stretch(0, 0, 14, 7, 0, 0, true);
    // The rig's top edge is 2 long and its left edge 4, so x is scaled by 2/14 and y by 4/7. From
    // the centre, (7, 3.5) becomes (1, 2).
    ExpectNear(rigged.abstractPoints.back(), {1, 2, 0});
}

TEST_F(LineTest, CompletingAnEmptyStrokeMarksItDead) {
    Line line = MakeLine(0.2f);
    line.Complete();
    // An empty stroke still counts as complete; dead is what tells it apart from a drawn one.
    EXPECT_TRUE(line.complete);
    EXPECT_TRUE(line.dead);
    EXPECT_TRUE(world.log().Has(engine::LogLevel::Warning,
                                "Warning! Abstract Points is empty for some stupid reason!?"));
}

}  // namespace
