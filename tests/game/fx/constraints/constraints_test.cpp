/*
 * Checks four components that correct an object's transform frame by frame: a position lock, a
 * half turn against mirrored parents, a frozen rotation and a follower of a group's centre. Each
 * test disturbs the transform from outside, through a moving component, a parent or the
 * destruction of a followed object, then steps frames and reads the pose. Components that remember
 * a starting pose need one frame step before the disturbance, so the order of steps and changes is
 * part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "game/fx/constraints/force_positive_scale.hpp"
#include "game/fx/constraints/freeze_rotation.hpp"
#include "game/fx/constraints/group_follower.hpp"
#include "game/fx/constraints/lock_position.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

using engine::Vector3;
namespace Quat = engine::Quat;

// Moves its object one unit along x in every frame step.
class Mover : public engine::Component {
public:
    // World space keeps the step on the world's x whatever the parent's pose. The lock test relies
    // on LockPosition acting after this step within the same frame.
    void OnFrame() override { transform().Translate({1, 0, 0}, engine::Space::World); }
};

// Parented with false, so the child keeps its local pose and begins at the parent's place.
engine::SceneObject& Child(engine::SceneObject& parent, const char* name) {
    auto& o = parent.world().CreateObject(name);
    o.transform().SetParent(&parent.transform(), false);
    return o;
}

TEST(LockPosition, KeepsThePositionOfTheFrameTheLockWasSetInWorldOrParentSpace) {
    for (bool local : {false, true}) {
        SCOPED_TRACE(local ? "local" : "world");
        engine::TestWorld world;
        auto& parent = world.CreateObject("Parent");
        auto& o = Child(parent, "Locked");
        o.Add<Mover>();
        auto& lock = o.AddWith<LockPosition>([&](LockPosition& l) { l.local = local; });
        world.StepFrames(2);
        EXPECT_FLOAT_EQ(o.transform().position().x, 2);
        lock.locked = true;
        world.StepFrame();  // moves to 3 and captures it
        EXPECT_FLOAT_EQ(o.transform().position().x, 3);
        // In each of these frames Mover takes x to 4 and the lock puts it back to 3 before the
        // check.
        world.StepFrames(3);
        EXPECT_FLOAT_EQ(o.transform().position().x, 3);
        parent.transform().SetPosition({0, 10, 0});
        world.StepFrame();
        // World space pins the world point; parent space rides along with the parent.
        EXPECT_FLOAT_EQ(o.transform().position().y, local ? 10.0f : 0.0f);
        lock.locked = false;
        world.StepFrames(2);
        // Two free steps from 3 give 5; the moves undone during the lock are not made up.
        EXPECT_FLOAT_EQ(o.transform().position().x, 5);
    }
}

TEST(ForcePositiveScale, TurnsAroundWhileTheSpritesAreMirroredAndBackAfterwards) {
    engine::TestWorld world;
    auto& root = world.CreateObject("Figure");
    auto& sprites = Child(root, "Sprites");
    auto& body = Child(sprites, "Body");
    auto& force = body.Add<ForcePositiveScale>();
    world.StepFrame();
    EXPECT_EQ(force.spritesObj.get(), &sprites.transform());  // the ancestor just below the root
    // Taken once the component has started, as the reference for both the half turn and the way
    // back.
    const auto start = body.transform().rotation();

    // The mirroring is on Sprites, not on Body, so the component has to notice it through
    // spritesObj.
    sprites.transform().SetLocalScale({-1, 1, 1});
    world.StepFrame();
    EXPECT_TRUE(force.flipped());
    EXPECT_NEAR(Quat::Angle(body.transform().rotation(), start), 180.0f, 0.01f);
    world.StepFrame();  // still mirrored: no second turn
    EXPECT_NEAR(Quat::Angle(body.transform().rotation(), start), 180.0f, 0.01f);
    sprites.transform().SetLocalScale({1, 1, 1});
    world.StepFrame();
    EXPECT_FALSE(force.flipped());
    EXPECT_LT(Quat::Angle(body.transform().rotation(), start), 0.01f);

    // Directly under the root it watches itself.
    auto& direct = Child(root, "Direct").Add<ForcePositiveScale>();
    world.StepFrame();
    EXPECT_EQ(direct.spritesObj.get(), &direct.transform());
}

TEST(ForcePositiveScale, WithoutAParentSaysSoAndDoesNothing) {
    engine::TestWorld world;
    auto& o = world.CreateObject("Orphan");
    auto& force = o.Add<ForcePositiveScale>();
    world.StepFrame();
    EXPECT_TRUE(world.log().Contains("ForcePositiveScale on \"Orphan\" needs a parent"));
    // The negative scale would count as a flip if an orphan watched itself, as an object directly
    // under the root does.
    o.transform().SetLocalScale({-1, 1, 1});
    world.StepFrames(2);
    EXPECT_FALSE(force.flipped());
    EXPECT_FALSE(force.spritesObj);
}

TEST(FreezeRotation, HoldsTheStartRotationUnderATurningParent) {
    engine::TestWorld world;
    auto& parent = world.CreateObject("Wheel");
    auto& o = Child(parent, "Seat");
    o.transform().SetRotation(Quat::Euler(0, 0, 15));
    o.Add<FreezeRotation>();
    // This step lets the component record 15 degrees before the parent turns. Without the freeze,
    // the turn by 90 would carry the seat to 105.
    world.StepFrame();
    parent.transform().Rotate({0, 0, 90});
    world.StepFrame();
    EXPECT_LT(Quat::Angle(o.transform().rotation(), Quat::Euler(0, 0, 15)), 0.01f);
}

TEST(GroupFollower, SitsAtTheMeanOfTheLivingObjectsAndStaysWhenNoneAreLeft) {
    engine::TestWorld world;
    auto& a = world.CreateObject("A");
    auto& b = world.CreateObject("B");
    a.transform().SetPosition({0, 0, 0});
    b.transform().SetPosition({4, 2, 0});
    auto& follower = world.CreateObject("Centre").AddWith<GroupFollower>([&](GroupFollower& g) {
        g.follow = {&a, &b};
    });
    world.StepFrame();
    EXPECT_TRUE(engine::Approximately(follower.transform().position(), Vector3(2, 1, 0)));
    world.Destroy(a);
    world.StepFrames(2);
    // The destroyed object has to leave the count as well as the sum: dividing (4, 2, 0) by 2
    // would give (2, 1, 0) again.
    EXPECT_TRUE(engine::Approximately(follower.transform().position(), Vector3(4, 2, 0)));
    world.Destroy(b);
    world.StepFrames(2);
    // A mean over no objects would divide by zero, so the follower keeps its last place.
    EXPECT_TRUE(engine::Approximately(follower.transform().position(), Vector3(4, 2, 0)));
}

}  // namespace
}  // namespace game
