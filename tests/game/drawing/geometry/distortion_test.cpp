/*
 * Checks the four-cornered rig that warps points bilinearly as its corners move, and that turns
 * named animation events into flags. A world step notices moved corners, sets changed and
 * refreshes the sizes, so the tests step a frame between moving a corner and reading the result.
 * The last test drives the same path through the content rig and its animator.
 */
#include "game/drawing/geometry/distortion.hpp"

#include <gtest/gtest.h>

#include "content/templates/distortion_rig.hpp"
#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "tests/game/drawing/drawing_fixtures.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/vector_near.hpp"

namespace {

using drawing_test::MakeRig;
using engine::ExpectNear;
using engine::Vector3;
using game::Distortion;

TEST(Distortion, RestPoseIsTheIdentityAndAMovedCornerWarpsBilinearly) {
    engine::TestWorld world;
    // Corners are given as bottom left, bottom right, top left, top right.
    Distortion& rig = MakeRig(world, {0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {2, 4, 0});
    EXPECT_FLOAT_EQ(rig.oWidth, 2);
    EXPECT_FLOAT_EQ(rig.oHeight, 4);
    EXPECT_TRUE(rig.needDistort);
    // The last point lies outside the rectangle and off its plane; the identity has to hold there
    // too.
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, 2, 0.5f), Vector3(2, 4, 0), Vector3(-1, 7, 3)}) {
        ExpectNear(rig.Distort(p), p);
    }

    rig.TR->SetLocalPosition({3, 4, 0});
    world.StepFrame();
    EXPECT_TRUE(rig.changed);
    EXPECT_FLOAT_EQ(rig.topWidth, 3);
    ExpectNear(rig.Distort({2, 4, 0}), {3, 4, 0});
    // The point is halfway across (1/2) and halfway up (2/4), so the top right corner weighs 1/4;
    // that corner moved by 1 in x, which gives 1 + 0.25.
    ExpectNear(rig.Distort({1, 2, 0}), {1.25f, 2, 0});
    ExpectNear(rig.Distort({0, 0, 0}), {0, 0, 0});
    ExpectNear(rig.Distort({1, 2, 9}), {1.25f, 2, 9});  // depth is never warped
    Vector3 inPlace(2, 4, 0);
    rig.DistortInPlace(inPlace);
    ExpectNear(inPlace, {3, 4, 0});
}

// A position cannot be expressed as a fraction of a zero width or height, so such a rig has to
// pass points through.
TEST(Distortion, ARestPoseWithoutWidthOrHeightLeavesPointsUnchanged) {
    struct Case {
        const char* name;
        Vector3 bl, br, tl, tr;
    };
    const Case cases[] = {
        {"no width", {0, 0, 0}, {0, 0, 0}, {0, 4, 0}, {0, 4, 0}},
        {"no height", {0, 0, 0}, {2, 0, 0}, {0, 0, 0}, {2, 0, 0}},
        {"a point", {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::TestWorld world;
        Distortion& rig = MakeRig(world, c.bl, c.br, c.tl, c.tr);
        rig.TR->SetLocalPosition({3, 5, 0});  // a corner moving off a degenerate pose changes nothing
        world.StepFrame();
        for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, 2, 0.5f), Vector3(-3, 7, 2)}) {
            const Vector3 warped = rig.Distort(p);
            // Exact equality, since an untouched point has no rounding to allow for, and a NaN
            // would fail here.
            EXPECT_EQ(warped, p);
        }
    }
}

TEST(Distortion, AStillFrameLeavesTheFlagAndTheSizes) {
    engine::TestWorld world;
    Distortion& rig = MakeRig(world, {0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {2, 4, 0});
    world.StepFrame();
    rig.needDistort = false;  // as a warping mesh leaves it
    // A marker value that no corner position here would produce; it survives only if the step
    // skips the sizes.
    rig.topWidth = 99;        // the sizes are not recomputed while nothing moves
    world.StepFrame();
    EXPECT_FALSE(rig.changed);
    EXPECT_FALSE(rig.needDistort);
    EXPECT_FLOAT_EQ(rig.topWidth, 99);

    rig.BL->SetLocalPosition({0, 0.000001f, 0});  // within the approximate equality: still
    world.StepFrame();
    EXPECT_FALSE(rig.changed);
}

TEST(Distortion, ActionEventsBecomeFlagsByName) {
    engine::TestWorld world;
    Distortion& rig = MakeRig(world, {0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {2, 4, 0});
    // Handlers are reached by a string, so renaming one breaks the event without a compile error.
    EXPECT_TRUE(rig.Call("InteractAction"));
    EXPECT_TRUE(rig.Call("InteractAction"));
    EXPECT_TRUE(rig.actionTrigger);  // two events before the figure's step: one pending flag
    EXPECT_TRUE(rig.Call("EndAction"));
    EXPECT_TRUE(rig.actionEndTrigger);
}

TEST(Distortion, TheContentRigAnimatesItsCornersAndFiresBothEvents) {
    engine::TestWorld world;
    // The template has to be registered before its path can be instantiated.
    content::RegisterDistortionRig(world);
    engine::SceneObject* root = world.Instantiate(content::kDistortionRigPath);
    ASSERT_NE(root, nullptr);
    auto* rig = root->Get<Distortion>();
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(rig->animator);
    EXPECT_GT(rig->oWidth, 0);
    EXPECT_GT(rig->oHeight, 0);

    rig->animator->Play(content::kChopRightState, 0, 0);
    bool moved = false;
    for (int i = 0; i < 60; ++i) {
        world.StepFrame();
        // changed describes a single frame and may be false again by the end, so it is gathered on
        // each pass; the two triggers stay set and can be read after the loop.
        moved = moved || rig->changed;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(rig->actionTrigger);
    EXPECT_TRUE(rig->actionEndTrigger);
}

}  // namespace
