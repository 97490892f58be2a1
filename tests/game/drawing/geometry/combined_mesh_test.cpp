/*
 * Checks how a completed drawing's strokes are merged into one mesh, how merged meshes are cached
 * by drawing type and last-modified time, and how the merged mesh turns evil or dies in place of
 * its strokes. The fixture loads a small record into a Drawing that has merging switched on, and
 * the tests read the result through its combinedMesh. The cache outlives each test's world, so
 * cache sizes are compared with a count taken at the start of the test and not with fixed numbers.
 */
#include "game/drawing/geometry/combined_mesh.hpp"

#include <gtest/gtest.h>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "game/drawing/drawing.hpp"
#include "game/records/olvex_colors.hpp"
#include "tests/game/drawing/drawing_fixtures.hpp"

namespace {

using engine::Color;
using game::CombinedMesh;
using game::Drawing;
using game::OlvexColors;

// The cache lives for the whole run, so every test uses record times of its own.
game::DateTime Stamp(int minute, int second) {
    // The result is dereferenced unchecked, so minute and second have to form a valid time.
    return *game::DateTime::FromFields({2031, 3, 4, 5, minute, second, 0});
}

// Builds a record with two strokes of different colours, the least that can show where one stroke
// ends and the next begins in the merged mesh.
game::DrawingData Record(game::DateTime when) {
    game::DrawingData record;
    record.type = game::DrawingType::Stickman;
    record.name = "Stick";
    record.lastModified = when;
    game::LineData blue, pink;
    blue.color = {OlvexColors::Blue.r, OlvexColors::Blue.g, OlvexColors::Blue.b, 1};
    blue.thickness = 0.2f;
    blue.zIndex = 1;
    blue.points = std::vector<game::Vector3Data>{{0, 0, 0}, {1, 0, 0}};
    // Copied only after blue is filled in, so pink shares its thickness and zIndex and differs in
    // colour and points alone.
    pink = blue;
    pink.color = {OlvexColors::Pink.r, OlvexColors::Pink.g, OlvexColors::Pink.b, 1};
    // One point is enough to give a stroke a mesh: the first test reads a vertex colour and an
    // index that come from this one.
    pink.points = std::vector<game::Vector3Data>{{0, 1, 0}};
    record.lines = std::vector<game::LineData>{blue, pink};
    return record;
}

class Combining : public ::testing::Test {
protected:
    engine::TestWorld world;

    Drawing& Completed(const game::DrawingData& record) {
        // The flag is set as the component is added, so it is in place before LoadDrawing
        // completes the drawing.
        Drawing& d =
            world.CreateObject("drawing").AddWith<Drawing>([](Drawing& x) { x.useCombinedMesh = true; });
        EXPECT_TRUE(d.LoadDrawing(record, false));
        return d;
    }
};

TEST_F(Combining, TheMergedMeshCarriesEachStrokesColourUnderAWhiteMaterial) {
    Drawing& d = Completed(Record(Stamp(1, 0)));
    ASSERT_NE(d.combinedMesh, nullptr);
    const auto& mesh = *d.combinedMesh->mesh;
    // The vertex count of the blue stroke is also the index at which the pink stroke's vertices
    // begin.
    const int first = d.lines[0]->mesh->vertexCount();
    ASSERT_EQ(mesh.vertexCount(), first + d.lines[1]->mesh->vertexCount());
    EXPECT_TRUE(engine::Approximately(d.combinedMesh->material->color(), Color::white()));
    // Compared as 8-bit colours, so small float differences do not matter.
    EXPECT_EQ(engine::ToColor32(mesh.colors()[0]), engine::ToColor32(OlvexColors::Blue));
    EXPECT_EQ(engine::ToColor32(mesh.colors()[static_cast<size_t>(first)]),
              engine::ToColor32(OlvexColors::Pink));
    // The second stroke's indices follow the first stroke's vertices.
    const auto& own = d.lines[1]->mesh->triangles();
    const size_t offset = d.lines[0]->mesh->triangles().size();
    // If the first stroke had 8 vertices, index 0 of the second stroke would have to read 8 here;
    // without the shift its triangles would point into the first stroke.
    EXPECT_EQ(mesh.triangles()[offset], own[0] + static_cast<uint32_t>(first));
    EXPECT_TRUE(d.combinedMesh->complete);
    EXPECT_EQ(d.combinedMesh->parentDrawing(), &d);
}

TEST_F(Combining, AFreshDrawingIsMergedButNotCached) {
    const size_t before = CombinedMesh::cacheSize();
    Drawing& d = world.CreateObject("fresh").AddWith<Drawing>([](Drawing& x) { x.useCombinedMesh = true; });
    // The stroke is added by hand and no record is loaded, so the cache must not grow.
    d.lines.push_back(drawing_test::MakeStroke(d.transform(), {{0, 0, 0}, {1, 1, 0}}));
    d.Complete();
    EXPECT_NE(d.combinedMesh, nullptr);
    EXPECT_EQ(CombinedMesh::cacheSize(), before);
}

TEST_F(Combining, CopiesFromTheCacheAreIndependent) {
    const game::DateTime when = Stamp(2, 0);
    const size_t before = CombinedMesh::cacheSize();
    Drawing& first = Completed(Record(when));
    EXPECT_EQ(CombinedMesh::cacheSize(), before + 1);
    auto cached = CombinedMesh::Cached({game::DrawingType::Stickman, when});
    ASSERT_NE(cached, nullptr);
    // Same type and time as the first record, so this load is served by the existing entry and the
    // size stays at before + 1.
    Drawing& second = Completed(Record(when));
    EXPECT_EQ(CombinedMesh::cacheSize(), before + 1);
    ASSERT_NE(second.combinedMesh, nullptr);
    // The pointers must differ while the vertices are equal by value: a shared mesh would make one
    // drawing's death show on the other.
    EXPECT_NE(second.combinedMesh->mesh, first.combinedMesh->mesh);
    EXPECT_NE(second.combinedMesh->mesh, cached->mesh);
    EXPECT_EQ(second.combinedMesh->mesh->vertices(), cached->mesh->vertices());
    EXPECT_EQ(second.combinedMesh->parentDrawing(), &second);

    // These are copies by value, taken before the first drawing is changed, so they can serve as
    // the reference afterwards.
    const auto secondVertices = second.combinedMesh->mesh->vertices();
    const auto secondColors = second.combinedMesh->mesh->colors();
    first.combinedMesh->MakeEvil();
    first.combinedMesh->SetDeath(game::DamageSource::Generic);
    // Half a second stops in the middle of the death, while the vertices are away from rest.
    world.StepSeconds(0.5f);
    EXPECT_NE(first.combinedMesh->mesh->vertices(), secondVertices);
    EXPECT_EQ(second.combinedMesh->mesh->vertices(), secondVertices);
    EXPECT_EQ(second.combinedMesh->mesh->colors(), secondColors);
    EXPECT_EQ(cached->mesh->colors(), secondColors);

    // Saved again: a new version, merged anew under its own key.
    Completed(Record(Stamp(2, 1)));
    EXPECT_EQ(CombinedMesh::cacheSize(), before + 2);
}

TEST_F(Combining, AnEntryWhoseMeshIsGoneIsRebuilt) {
    const game::DateTime when = Stamp(3, 0);
    Completed(Record(when));
    auto stale = CombinedMesh::Cached({game::DrawingType::Stickman, when});
    ASSERT_NE(stale, nullptr);
    // Cached hands out the entry itself, so emptying it here empties what the cache holds. Keeping
    // stale alive also stops a new entry from reusing its address, which the comparison below
    // relies on.
    stale->mesh.reset();
    Drawing& d = Completed(Record(when));
    ASSERT_NE(d.combinedMesh, nullptr);
    auto fresh = CombinedMesh::Cached({game::DrawingType::Stickman, when});
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, stale);
    EXPECT_NE(fresh->mesh, nullptr);
}

TEST_F(Combining, EvilTwiceMovesThreeQuartersToPurple) {
    Drawing& d = Completed(Record(Stamp(4, 0)));
    d.combinedMesh->MakeEvil();
    d.combinedMesh->MakeEvil();
    EXPECT_TRUE(d.combinedMesh->evil);
    // Each call goes half of the remaining way to purple: 0.5 after the first, then 0.5 + 0.25 =
    // 0.75.
    Color expected = engine::Lerp(OlvexColors::Blue, OlvexColors::Purple, 0.75f);
    Color got = d.combinedMesh->mesh->colors()[0];
    EXPECT_NEAR(got.r, expected.r, 2.0f / 255);
    EXPECT_NEAR(got.g, expected.g, 2.0f / 255);
    EXPECT_NEAR(got.b, expected.b, 2.0f / 255);
}

TEST_F(Combining, ACompletedMergedDrawingDrawsOneMeshAndDiesWithIt) {
    engine::SceneObject& cam = world.CreateObject("camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<engine::Camera>();
    Drawing& d = Completed(Record(Stamp(5, 0)));
    // Turns false once the object is destroyed, which lets the loop below stop and the last check
    // see the removal.
    engine::Ref<engine::SceneObject> self(d.sceneObject());
    auto merged = d.combinedMesh;
    merged->SetDeath(game::DamageSource::Sword);
    world.StepFrame();
    std::vector<const engine::Mesh*> drawnMeshes;
    for (const auto& r : world.system<engine::Graphics>().drawList()) {
        // Only direct draws are collected, and the whole list is compared, so a stroke that still
        // drew itself would show up as an extra entry.
        if (r.direct) drawnMeshes.push_back(r.mesh);
    }
    EXPECT_EQ(drawnMeshes,
              (std::vector<const engine::Mesh*>{merged->mesh.get()}));  // one draw, not one per stroke
    while (!merged->dead && self) world.StepFrame();
    EXPECT_TRUE(merged->dead);
    EXPECT_EQ(d.lines.size(), 2u);  // the strokes are not advanced once merged, so none died
    world.StepFrames(2);
    EXPECT_FALSE(self);
}

}  // namespace
