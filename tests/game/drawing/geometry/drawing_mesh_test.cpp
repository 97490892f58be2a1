/*
 * Checks what is played on a stroke's mesh: deaths, which recolour it and in some cases deform it,
 * and the warp and evil jitter that a distortion rig brings. A death begun with SetDeath or Die
 * advances as the world steps; when it ends, the stroke is marked dead, its drawing drops it, and
 * a drawing left without strokes removes its object. The warp goes from originalVertices, the rest
 * shape, to the shown mesh, so the two are compared to see what moved.
 */
#include "game/drawing/geometry/drawing_mesh.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "game/drawing/drawing.hpp"
#include "game/records/olvex_colors.hpp"
#include "tests/game/drawing/drawing_fixtures.hpp"

namespace {

using drawing_test::ExpectNear;
using engine::Vector3;
using game::DamageSource;
using game::DrawingMesh;
using game::OlvexColors;

// A completed drawing holding one stroke, so deaths have a parent drawing to centre on.
class MeshDeaths : public ::testing::Test {
protected:
    engine::TestWorld world;
    game::Drawing* drawing = nullptr;
    // Shared with drawing->lines, so a test can still read the stroke after the drawing has
    // dropped it.
    std::shared_ptr<game::Line> stroke;

    MeshDeaths() {
        engine::SceneObject& o = world.CreateObject("drawing");
        drawing = &o.Add<game::Drawing>();
        stroke = drawing_test::MakeStroke(o.transform(), {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 2, 0}}, 0.3f,
                                          OlvexColors::Blue);
        drawing->lines.push_back(stroke);
        drawing->completed = true;
        // Has to follow the push above, so that the extents, and the centre that deaths use, cover
        // the stroke.
        drawing->FindExtents();
    }

    // Catches the NaN or infinite coordinates that a division by zero would leave in the mesh.
    bool AllFinite() const {
        for (const Vector3& v : stroke->mesh->vertices()) {
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
        }
        return true;
    }
};

TEST_F(MeshDeaths, EveryDeathEndsOnRealTimeWhileTimeStandsStill) {
    struct Case {
        DamageSource source;
        // Seconds from SetDeath to the end of the death.
        float length;
        bool deforms;
        engine::Color endColor;
    } cases[] = {
        {DamageSource::Generic, 1, true, OlvexColors::DamageRed},
        {DamageSource::Ink, 1, true, OlvexColors::Purple},
        {DamageSource::Drill, 1, true, OlvexColors::DamageRed},
        {DamageSource::GiantSnake, 1.5f, true, OlvexColors::DarkRed},
        {DamageSource::Rat, 1, false, OlvexColors::DamageRed},
        {DamageSource::FlameRock, 1, false, OlvexColors::DamageRed},
        {DamageSource::Sword, 1, false, OlvexColors::DamageRed},
        {DamageSource::InkDestroy, 1, false, OlvexColors::DamageRed},
        {DamageSource::Fire, 1, false, OlvexColors::DamageRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::ToString(c.source));
        // A world for each case, since the time scale is changed and the drawing destroys itself.
        engine::TestWorld w;
        engine::SceneObject& o = w.CreateObject("drawing");
        auto& d = o.Add<game::Drawing>();
        auto line = drawing_test::MakeStroke(o.transform(), {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 0.3f,
                                             OlvexColors::Blue);
        d.lines.push_back(line);
        d.completed = true;
        d.FindExtents();
        const auto rest = line->mesh->vertices();
        // With scaled time frozen, only a death that runs on real time can get past its first
        // frame.
        w.time().timeScale = 0;

        EXPECT_FLOAT_EQ(line->SetDeath(c.source), c.length);
        // Halfway through, the colour must have left blue but not yet reached the end colour.
        w.StepSeconds(c.length / 2);
        EXPECT_TRUE(line->dying);
        engine::Color mid = line->material->color();
        EXPECT_FALSE(engine::Approximately(mid, OlvexColors::Blue));
        EXPECT_FALSE(engine::Approximately(mid, c.endColor));
        // Both directions are checked: a deforming death has to have moved vertices, and a plain
        // fade must have left every one in place.
        EXPECT_EQ(line->mesh->vertices() != rest, c.deforms);

        engine::Ref<engine::SceneObject> object(o);
        float elapsed = c.length / 2;
        // The limit of 5 seconds turns a death that never ends into a failed check instead of an
        // endless loop.
        while (!line->dead && elapsed < 5) {
            w.StepFrame();
            elapsed += 1.0f / 60;
        }
        // The tolerance is three frames of 1/60 second. A death of 1.5 seconds starts this loop at
        // 0.75 and needs about 45 more frames.
        EXPECT_NEAR(elapsed, c.length, 0.05f);
        EXPECT_FALSE(line->dying);
        EXPECT_TRUE(engine::Approximately(line->material->color(), c.endColor));
        EXPECT_TRUE(d.lines.empty());  // the drawing drops its dead stroke ...
        w.StepFrames(2);
        EXPECT_FALSE(object);  // ... and then removes itself
    }
}

// The death takes 1 second and the pause 2, so a cycle is 3 seconds. The checks fall at 1.1 and
// 2.6 seconds, both in the pause, at 3.6, inside the second run, and at 8.6, long after a death
// that does not loop would have ended.
TEST_F(MeshDeaths, ALoopingDeathRestoresThePreDeathShapeAndNeverEnds) {
    const auto rest = stroke->mesh->vertices();
    stroke->loopDeath = true;
    stroke->SetDeath(DamageSource::Generic);
    world.StepSeconds(1.1f);
    EXPECT_FALSE(stroke->dead);
    EXPECT_TRUE(stroke->dying);
    EXPECT_EQ(stroke->mesh->vertices(), rest);
    EXPECT_TRUE(engine::Approximately(stroke->material->color(), OlvexColors::Blue));
    world.StepSeconds(1.5f);  // still inside the two-second pause
    EXPECT_EQ(stroke->mesh->vertices(), rest);
    world.StepSeconds(1.0f);  // playing again
    EXPECT_NE(stroke->mesh->vertices(), rest);
    world.StepSeconds(5);
    EXPECT_FALSE(stroke->dead);
    EXPECT_EQ(drawing->lines.size(), 1u);
}

// The evil death has length 0: the tint is applied inside SetDeath, and the next frame marks the
// stroke dead.
TEST_F(MeshDeaths, EvilDeathOfAFreshMeshTintsAndEndsAtOnce) {
    EXPECT_FLOAT_EQ(stroke->SetDeath(DamageSource::Evil), 0);
    EXPECT_TRUE(stroke->evil);
    EXPECT_TRUE(engine::Approximately(stroke->material->color(),
                                      engine::Lerp(OlvexColors::Blue, OlvexColors::Purple, 0.5f)));
    world.StepFrame();
    EXPECT_TRUE(stroke->dead);
}

TEST_F(MeshDeaths, ASwordDeathOnlyFadesTheColour) {
    const auto rest = stroke->mesh->vertices();
    stroke->SetDeath(DamageSource::Sword);
    world.StepSeconds(0.5f);
    engine::Color c = stroke->material->color();
    // Half of a one-second fade gives the mean of the two colours; 0.03 leaves room for the frame
    // step.
    EXPECT_NEAR(c.r, (OlvexColors::Blue.r + OlvexColors::DamageRed.r) / 2, 0.03f);
    EXPECT_EQ(stroke->mesh->vertices(), rest);
}

TEST_F(MeshDeaths, SpinOfAFlatDrawingIsNoSpin) {
    // A zero height must not spread into the vertices as NaN or infinity; the shape has to stay as
    // it was.
    drawing->height = 0;  // extents never measured
    stroke->Die(game::LineDeaths::Spin, std::nullopt, 1, 1, std::nullopt);
    const auto rest = stroke->mesh->vertices();
    world.StepFrames(5);
    EXPECT_TRUE(AllFinite());
    EXPECT_EQ(stroke->mesh->vertices(), rest);
}

TEST_F(MeshDeaths, DeathsOfAStrokeMovedToAnotherDrawingCentreOnThatDrawing) {
    engine::SceneObject& other = world.CreateObject("piece");
    auto& piece = other.Add<game::Drawing>();
    // The stroke spans x from 0 to 3, so its bounds centre starts near 1.5. Imploding on its first
    // drawing would barely shift that, while a centre at 100 pulls it clearly to the right.
    piece.center = {100, 0, 0};
    stroke->SetOwner(other.transform());
    stroke->Die(game::LineDeaths::Implode, std::nullopt, 1, 1, std::nullopt);
    const float before = stroke->mesh->bounds().center.x;
    world.StepSeconds(0.5f);
    EXPECT_GT(stroke->mesh->bounds().center.x, before);  // pulled toward the piece's centre
}

TEST_F(MeshDeaths, JaggyShapesRepeatAndLeaveTheSharedRandomSourceAlone) {
    const auto rest = stroke->originalVertices;
    stroke->MakeJaggy(0);
    EXPECT_EQ(stroke->originalVertices, rest);

    // A copy of the generator, not a reference. If MakeJaggy drew from the shared source, the next
    // numbers of the two would differ at the end.
    engine::Random before = world.random();
    stroke->MakeJaggy(0.3f);
    const auto once = stroke->originalVertices;
    EXPECT_NE(once, rest);
    // MakeJaggy changes originalVertices itself, so the rest shape is put back first; otherwise
    // the second call would start from the jagged one.
    stroke->originalVertices = rest;
    stroke->MakeJaggy(0.3f);
    EXPECT_EQ(stroke->originalVertices, once);
    EXPECT_EQ(world.random().NextUInt(), before.NextUInt());
}

TEST_F(MeshDeaths, AnIncompleteMeshIgnoresUpdate) {
    // Built by hand, never completed and not in the drawing's lines, so Update is called directly
    // below.
    game::Line building(nullptr, OlvexColors::Blue, 0.2f, game::LineMeshType::XY, drawing->transform());
    building.AddSinglePoint({0, 0, 0});
    building.SetDeath(DamageSource::Sword);
    // Twice the length of a sword death, so a mesh that did advance would be dead by now.
    world.StepSeconds(2);
    building.Update();
    EXPECT_FALSE(building.dead);
    EXPECT_TRUE(engine::Approximately(building.material->color(), OlvexColors::Blue));
}

// --- the rig warp and the evil look -------------------------------------------------------------------

class MeshWarp : public ::testing::Test {
protected:
    // Declared first because members are initialised in order, and both rig and owner are created
    // in this world.
    engine::TestWorld world;
    game::Distortion& rig = drawing_test::MakeRig(world, {0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {2, 4, 0});
    engine::SceneObject& owner = world.CreateObject("owner");
    DrawingMesh mesh;

    MeshWarp() {
        auto m = std::make_shared<engine::Mesh>();
        std::vector<Vector3> v;
        v.reserve(10);
        // The points run up the rig's diagonal and stay inside its 2 by 4 rest shape; vertex 5 is
        // (1, 2, 0), its middle.
        for (int i = 0; i < 10; ++i) v.push_back({0.2f * i, 0.4f * i, 0});
        m->SetVertices(v);
        mesh.SetMesh(m, owner.transform());
        mesh.material = std::make_shared<engine::Material>();
        mesh.distortion = engine::Ref<game::Distortion>(rig);
    }
};

TEST_F(MeshWarp, AMovedRigBendsTheMeshAndAStillOneCostsNothing) {
    rig.TR->SetLocalPosition({3, 4, 0});
    world.StepFrame();
    ASSERT_TRUE(rig.needDistort);
    mesh.Update();
    // Update clears the flag once it has warped, which is what makes the following still frames
    // free.
    EXPECT_FALSE(rig.needDistort);
    ExpectNear(mesh.mesh->vertices()[5], rig.Distort(mesh.originalVertices[5]));
    // The top right corner moved by 1 in x and weighs 1/4 at the middle, so 1 becomes 1.25.
    ExpectNear(mesh.mesh->vertices()[5], {1.25f, 2, 0});
    EXPECT_EQ(mesh.originalVertices[5], Vector3(1, 2, 0));

    auto shown = mesh.mesh->vertices();
    mesh.mesh->editVertices()[0] = {9, 9, 9};  // a still rig does not touch the mesh
    world.StepFrame();
    mesh.Update();
    EXPECT_EQ(mesh.mesh->vertices()[0], Vector3(9, 9, 9));

    // The warp starts again from originalVertices, so the marker written above is overwritten and
    // the earlier shape returns.
    mesh.ForceDistort();  // unless asked to
    EXPECT_EQ(mesh.mesh->vertices(), shown);
}

// With ten vertices, the fourth and eighth are indices 3 and 7, and two are left over. The count
// carries on, so the next frame needs only two more to reach index 1, then 5 and 9.
TEST_F(MeshWarp, EvilJittersEveryFourthVertexCountingAcrossFrames) {
    mesh.MakeEvil();
    EXPECT_TRUE(mesh.evil);
    rig.needDistort = false;  // evil warps even a still rig
    auto jittered = [&] {
        std::vector<int> moved;
        for (int i = 0; i < 10; ++i) {
            // The rig is at rest and its warp is the identity, so a difference from
            // originalVertices can only be jitter.
            if (!engine::Approximately(mesh.mesh->vertices()[i], mesh.originalVertices[i]))
                moved.push_back(i);
        }
        return moved;
    };
    mesh.Update();
    EXPECT_EQ(jittered(), (std::vector<int>{3, 7}));
    mesh.Update();
    EXPECT_EQ(jittered(), (std::vector<int>{1, 5, 9}));
}

// The jitter is part of the rig warp, so an evil mesh without a rig keeps its rest shape.
TEST_F(MeshWarp, AMeshWithoutARigShowsNoWarpOrJitter) {
    mesh.distortion.reset();
    mesh.MakeEvil();
    mesh.Update();
    EXPECT_EQ(mesh.mesh->vertices(), mesh.originalVertices);
}

TEST_F(MeshWarp, TransposeMovesRestVerticesAndSamplePoints) {
    mesh.abstractPoints = {{0, 0, 0}};
    // Takes effect at once: the shown mesh and the 2D bounds are checked with no Update in
    // between.
    mesh.TransposeMesh({1, 0, 0});
    EXPECT_EQ(mesh.originalVertices[0], Vector3(1, 0, 0));
    EXPECT_EQ(mesh.abstractPoints[0], Vector3(1, 0, 0));
    EXPECT_EQ(mesh.mesh->vertices()[0], Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(mesh.meshBounds2d.xMin(), 1);
}

}  // namespace
