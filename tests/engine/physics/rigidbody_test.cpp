/*
 * Builds small physics worlds, advances them a fixed number of steps and checks where the bodies
 * end up, how fast they move and whether they sleep. Tests place objects with the fixture's Ball
 * and Box helpers, change the bodies or their transforms, then call Steps, because forces,
 * kinematic moves and transform changes take effect in the simulation step. Gravity is set through
 * static calls on Physics rather than on a world, so the tests that need another value set it once
 * their TestWorld exists. Expected numbers follow from the step length kStep, which is 0.02 s
 * since 50 steps make one second.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.hpp"

namespace engine {
namespace {
using namespace physics_test;

TEST(Rigidbody, FallsOntoABoxAndComesToRest) {
    TestWorld w;
    // The ground is 1 high and centred at y = -0.5, so its top face lies at y = 0 and a ball of
    // radius 0.5 rests with its centre at 0.5.
    Box(w, "ground", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject& ball = Ball(w, "ball", {0, 3, 0}, 0.5f);
    auto& rb = *ball.Get<Rigidbody>();

    // Ten steps are 0.2 s, enough for about -1.96 m/s of fall, so the -1 limit below leaves room,
    // and the ball is still well above the ground.
    Steps(w, 10);
    EXPECT_LT(ball.transform().position().y, 3.0f) << "gravity pulls it down";
    EXPECT_LT(rb.velocity().y, -1.0f);

    // The 2.5 m drop takes about 0.7 s; these six further seconds leave time for the contact to
    // settle.
    Steps(w, 300);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.03f) << "it rests on the top face";
    EXPECT_NEAR(Magnitude(rb.velocity()), 0.0f, 0.05f);
    EXPECT_NEAR(ball.transform().position().x, 0.0f, 1e-3f);
    EXPECT_TRUE(w.log().lines().empty()) << w.log().Dump();
}

TEST(Rigidbody, GravityFollowsTheSettingsAndCanBeSwitchedOffPerBody) {
    TestWorld w;
    SceneObject& a = Ball(w, "a", {0, 0, 0}, 0.5f);
    SceneObject& b = Ball(w, "b", {5, 0, 0}, 0.5f);
    b.Get<Rigidbody>()->SetUseGravity(false);
    // This needs gravity to be at its default when the test starts, so a SetGravity made by
    // another test in the same process must not carry over.
    EXPECT_FLOAT_EQ(Physics::gravity().y, -9.81f);

    Steps(w, 50);  // one second
    EXPECT_NEAR(a.Get<Rigidbody>()->velocity().y, -9.81f, 0.05f);
    EXPECT_EQ(b.Get<Rigidbody>()->velocity(), Vector3(0.0f));
    EXPECT_EQ(b.transform().position(), Vector3(5, 0, 0));

    Physics::SetGravity({0, 0, 0});
    // Switching gravity off ends the acceleration, not the motion: the ball keeps the roughly
    // -9.81 it has already gained.
    Vector3 before = a.Get<Rigidbody>()->velocity();
    Steps(w, 10);
    EXPECT_NEAR(a.Get<Rigidbody>()->velocity().y, before.y, 1e-4f);
}

// Each mode's effect on a 2 kg body at rest, without gravity, after one physics step.
TEST(Rigidbody, ForceModesChangeVelocityAsTheyShould) {
    // Force and Impulse divide by the mass, while Force and Acceleration are also scaled by the
    // step. With 2 kg and 0.02 s the four cases give 0.1, 0.2, 5 and 10.
    struct Case {
        ForceMode mode;
        float expectedVelocity;  // for a push of 10 along x
    } cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        // A new world for each mode keeps the velocity left by one case out of the next.
        TestWorld w;
        Physics::SetGravity({0, 0, 0});
        SceneObject& o = Ball(w, "o", {0, 0, 0}, 0.5f);
        auto& rb = *o.Get<Rigidbody>();
        rb.SetMass(2.0f);
        rb.SetAngularDrag(0);
        rb.AddForce({10, 0, 0}, c.mode);
        Steps(w, 1);
        EXPECT_NEAR(rb.velocity().x, c.expectedVelocity, 1e-4f) << static_cast<int>(c.mode);
        // A continuous force is spent in its step; the velocity it gave stays.
        Steps(w, 1);
        EXPECT_NEAR(rb.velocity().x, c.expectedVelocity, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST(Rigidbody, ForceAtAPositionTurnsAndExplosionsPushAwayAndFade) {
    TestWorld w;
    Physics::SetGravity({0, 0, 0});
    SceneObject& o = w.CreateObject("o");
    o.Add<BoxCollider>();
    auto& rb = o.Add<Rigidbody>();
    // The torque is the offset crossed with the push: (1, 0, 0) x (0, 0, 1) = (0, -1, 0), hence
    // the negative y turn below.
    rb.AddForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
    Steps(w, 1);
    EXPECT_GT(rb.velocity().z, 0.5f);
    EXPECT_LT(rb.angularVelocity().y, -0.1f) << "a push at +x toward +z turns it about -y";

    // The balls stand at z = 10, clear of the box at the origin, and a unit apart at their nearest
    // surfaces, so no contact disturbs the speeds measured after one step.
    SceneObject& near = Ball(w, "near", {2, 0, 10}, 0.5f);
    SceneObject& far = Ball(w, "far", {4, 0, 10}, 0.5f);
    SceneObject& out = Ball(w, "out", {7, 0, 10}, 0.5f);
    // The push fades linearly with distance from the centre. With strength 10 and radius 5, the
    // ball at 2 gets 10 * 0.6 = 6, the one at 4 gets 10 * 0.2 = 2, and the one at 7 gets none.
    for (SceneObject* b : {&near, &far, &out}) {
        b->Get<Rigidbody>()->AddExplosionForce(10, {0, 0, 10}, 5, 0, ForceMode::Impulse);
    }
    Steps(w, 1);
    EXPECT_NEAR(near.Get<Rigidbody>()->velocity().x, 10 * (1 - 2.0f / 5), 1e-3f);
    EXPECT_NEAR(far.Get<Rigidbody>()->velocity().x, 10 * (1 - 4.0f / 5), 1e-3f);
    EXPECT_EQ(out.Get<Rigidbody>()->velocity(), Vector3(0.0f)) << "beyond the radius nothing happens";
}

TEST(Rigidbody, DragAndFrozenAxes) {
    TestWorld w;
    Physics::SetGravity({0, -10, 0});
    SceneObject& o = Ball(w, "o", {0, 0, 0}, 0.5f);
    auto& rb = *o.Get<Rigidbody>();
    rb.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb.SetDrag(1.0f);
    rb.SetVelocity({10, 5, 0});
    // The frozen y part is dropped inside SetVelocity itself; no step has run yet.
    EXPECT_EQ(rb.velocity(), Vector3(10, 0, 0)) << "a frozen axis takes no velocity";
    // Off-centre on purpose: without FreezeRotation this push would spin the ball, so the zero
    // angular velocity below depends on the constraint.
    rb.AddForceAtPosition({0, 0, 100}, {1, 0, 0}, ForceMode::Impulse);
    Steps(w, 1);
    // Drag divides the speed by 1 + drag * step: 10 / 1.02 = 9.8039. Multiplying by 1 - 0.02 would
    // give 9.8, which the tolerance tells apart.
    EXPECT_NEAR(rb.velocity().x, 10.0f / (1.0f + kStep), 1e-4f);
    EXPECT_EQ(rb.velocity().y, 0.0f) << "gravity cannot move a frozen axis";
    EXPECT_EQ(rb.angularVelocity(), Vector3(0.0f));
    EXPECT_EQ(o.transform().position().y, 0.0f);
}

TEST(Rigidbody, KinematicBodiesFollowTheirTransformAndSwitchBack) {
    TestWorld w;
    SceneObject& o = Ball(w, "o", {0, 10, 0}, 0.5f);
    auto& rb = *o.Get<Rigidbody>();
    rb.SetKinematic(true);
    Steps(w, 20);
    EXPECT_EQ(o.transform().position(), Vector3(0, 10, 0)) << "a kinematic body does not fall";
    rb.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Steps(w, 1);
    EXPECT_EQ(o.transform().position(), Vector3(0, 10, 0)) << "nor does it take forces";

    o.transform().SetPosition({3, 10, 0});
    Steps(w, 1);
    EXPECT_EQ(rb.position(), Vector3(3, 10, 0)) << "it follows its transform";

    // The push of 100 refused above must not have been stored. If it were released here, the ball
    // would rise above 10 instead of falling.
    rb.SetKinematic(false);
    Steps(w, 10);
    EXPECT_LT(o.transform().position().y, 10.0f) << "dynamic again, it falls from where it was put";
    EXPECT_NEAR(o.transform().position().x, 3.0f, 1e-4f);

    // The ball is falling at about 2 m/s at this point; turning kinematic must clear that speed,
    // not just hide it.
    rb.SetKinematic(true);
    float y = o.transform().position().y;
    Steps(w, 10);
    EXPECT_EQ(rb.velocity(), Vector3(0.0f));
    EXPECT_FLOAT_EQ(o.transform().position().y, y) << "kinematic again, it stops where it is";
}

TEST(Rigidbody, KinematicBodyPushesADynamicOne) {
    TestWorld w;
    Physics::SetGravity({0, 0, 0});
    SceneObject& pusher = Box(w, "pusher", {0, 0, 0}, {1, 1, 1});
    auto& rb = pusher.Add<Rigidbody>();
    rb.SetKinematic(true);
    // The pusher's face is at x = 0.5 and the ball's near side at 0.7, so they meet after about
    // four moves of 0.05.
    SceneObject& ball = Ball(w, "ball", {1.2f, 0, 0}, 0.5f);
    for (int i = 1; i <= 20; ++i) {
        // The target is given step by step, 0.05 per 0.02 s, which amounts to a speed of 2.5 m/s
        // for the contact to pass on to the ball.
        rb.MovePosition({0.05f * i, 0, 0});
        Steps(w, 1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 1.0f, 1e-4f) << "MovePosition carries the transform along";
    EXPECT_GT(ball.transform().position().x, 1.6f) << "the ball was pushed ahead";
    rb.MoveRotation(Quat::Euler(0, 90, 0));
    EXPECT_EQ(pusher.transform().rotation(), Quat::Identity()) << "the move lands at the next step";
    Steps(w, 1);
    EXPECT_LT(Quat::Angle(pusher.transform().rotation(), Quat::Euler(0, 90, 0)), 0.01f);
}

TEST(Rigidbody, TeleportingPlacesTheBodyAndKeepsItsVelocity) {
    TestWorld w;
    Physics::SetGravity({0, 0, 0});
    SceneObject& o = Ball(w, "o", {0, 0, 0}, 0.5f);
    auto& rb = *o.Get<Rigidbody>();
    rb.SetVelocity({1, 0, 0});
    Steps(w, 1);
    // A transform write reaches the body at the next step, which then moves it on by its kept
    // velocity: 50 + 1 * 0.02 = 50.02.
    o.transform().SetPosition({50, 0, 0});
    Steps(w, 1);
    EXPECT_NEAR(o.transform().position().x, 50 + kStep, 1e-4f);
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-5f);

    rb.SetPosition({-5, 0, 0});
    EXPECT_EQ(o.transform().position(), Vector3(-5, 0, 0)) << "writing the body moves the transform at once";
    EXPECT_EQ(rb.position(), Vector3(-5, 0, 0));
}

TEST(Rigidbody, SleepsWhenStillAndWakesWhenPushed) {
    TestWorld w;
    Box(w, "ground", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject& o = Box(w, "crate", {0, 0.5f, 0}, {1, 1, 1});
    auto& rb = o.Add<Rigidbody>();
    Steps(w, 200);
    EXPECT_TRUE(rb.IsSleeping());
    rb.WakeUp();
    EXPECT_FALSE(rb.IsSleeping());
    // Put back to sleep by hand so that the AddForce below is what wakes it.
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    rb.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(rb.IsSleeping());
    // At 5 m/s for 0.1 s the crate rises by more than 0.4, well past the 0.6 checked for.
    Steps(w, 5);
    EXPECT_GT(o.transform().position().y, 0.6f);
}

TEST(Rigidbody, AStaticColliderMovedOntoASleepingBodyWakesIt) {
    TestWorld w;
    Box(w, "ground", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject& crate = Box(w, "crate", {0, 0.5f, 0}, {1, 1, 1});
    auto& rb = crate.Add<Rigidbody>();
    // The door's near face is at x = 2.5 and the crate's at 0.5, so the crate can fall asleep
    // undisturbed.
    SceneObject& door = Box(w, "door", {3, 1, 0}, {1, 2, 1});
    Steps(w, 200);
    ASSERT_TRUE(rb.IsSleeping());
    // The door's near face is now at x = 0.3, overlapping the crate by 0.2. The crate has to reach
    // about x = -0.2 to be clear, and the check below allows a little less.
    door.transform().SetPosition({0.8f, 1, 0});
    Steps(w, 1);
    EXPECT_FALSE(rb.IsSleeping());
    Steps(w, 20);
    EXPECT_LT(crate.transform().position().x, -0.15f) << "pushed out of the door's way";
}

TEST(Rigidbody, BadSettingsAreRefusedWithAWarning) {
    TestWorld w;
    SceneObject& o = Ball(w, "o", {0, 0, 0}, 0.5f);
    auto& rb = *o.Get<Rigidbody>();
    rb.SetMass(0);
    rb.SetDrag(-1);
    // A refused value leaves the setting as it was, here the defaults of mass 1 and drag 0.
    EXPECT_FLOAT_EQ(rb.mass(), 1.0f);
    EXPECT_FLOAT_EQ(rb.drag(), 0.0f);
    EXPECT_TRUE(w.log().Has(LogLevel::Warning, "Rigidbody on 'o': mass must be above zero (got 0.000000)"))
        << w.log().Dump();
    EXPECT_TRUE(w.log().Contains("drag cannot be negative"));
}

}  // namespace
}  // namespace engine
