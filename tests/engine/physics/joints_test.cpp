/*
 * Checks joints by stepping a small world and looking at where the bodies end up. A test makes its
 * own TestWorld, puts crates in it, adds a joint with its fields set in the AddWith callback,
 * pushes a body and steps. Some tests then write joint fields in the middle of a run and step
 * again, as the effect shows only after stepping. Where the motion itself is measured, gravity is
 * set to zero before any crate is made.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.hpp"

namespace engine {
namespace {
using namespace physics_test;

// Box gives a collider alone. The Rigidbody added here is what lets a joint on this object, or one
// naming it as connectedBody, take hold.
SceneObject& Crate(TestWorld& w, const std::string& name, Vector3 pos) {
    SceneObject& o = Box(w, name, pos, {1, 1, 1});
    o.Add<Rigidbody>();
    return o;
}

TEST(Joints, AHingeToTheWorldKeepsItsAxisAndItsAnchor) {
    TestWorld w;
    // A door: a crate hinged about the world's z axis through a point one unit to its left.
    SceneObject& door = Crate(w, "door", {1, 0, 0});
    auto& hinge = door.AddWith<HingeJoint>([](HingeJoint& h) {
        h.anchor = {-1, 0, 0};
        h.axis = {0, 0, 1};
    });
    auto& rb = *door.Get<Rigidbody>();
    EXPECT_EQ(w.system<PhysicsWorld>().jointCount(), 1);
    // Shoves in every direction: only the turn about z may remain.
    rb.AddForceAtPosition({0, 0, 30}, {1.5f, 0.5f, 0}, ForceMode::Impulse);
    rb.AddForce({20, 0, 20}, ForceMode::Impulse);
    for (int i = 0; i < 100; ++i) {
        Steps(w, 1);
        // The anchor in door space starts at 1 - 1 = 0, the world origin, so its distance from the
        // origin is the drift of the hinge at this step.
        Vector3 anchor = door.transform().TransformPoint({-1, 0, 0});
        ASSERT_LT(Distance(anchor, Vector3(0, 0, 0)), 0.05f) << "step " << i;
        Vector3 axis = door.transform().TransformDirection({0, 0, 1});
        ASSERT_GT(axis.z, 0.995f) << "step " << i;
    }
    // The door's centre stays one unit from the hinge, so y = -0.9 means a swing of about 64
    // degrees below level. That agrees with the -60 asked of the angle.
    EXPECT_LT(door.transform().position().y, -0.9f) << "gravity swung it down about the hinge";
    EXPECT_LT(hinge.angle(), -60.0f);
}

TEST(Joints, HingeLimitsAndMotorCanChangeAtRunTime) {
    TestWorld w;
    Physics::SetGravity({0, 0, 0});
    SceneObject& wheel = Crate(w, "wheel", {0, 0, 0});
    auto& hinge = wheel.AddWith<HingeJoint>([](HingeJoint& h) {
        h.axis = {0, 1, 0};
        h.useMotor = true;
        h.motor = {90, 100};  // a quarter turn a second
    });
    // Fifty steps of 0.02 s make one second, so a motor at 90 degrees a second should have turned
    // the wheel by about 90.
    Steps(w, 50);
    EXPECT_NEAR(hinge.velocity(), 90.0f, 2.0f);
    EXPECT_NEAR(std::fabs(hinge.angle()), 90.0f, 5.0f);

    // The wheel stands about 90 degrees round when the limits come on, so they must bring it back
    // into -10 to 10 as well as hold it against the new spin.
    hinge.useMotor = false;
    hinge.useLimits = true;
    hinge.limits = {-10, 10};
    wheel.Get<Rigidbody>()->SetAngularVelocity({0, 3, 0});
    Steps(w, 50);
    EXPECT_LE(std::fabs(hinge.angle()), 12.0f) << "held within the limits";
    hinge.useLimits = false;
    wheel.Get<Rigidbody>()->SetAngularVelocity({0, 3, 0});
    Steps(w, 50);
    EXPECT_GT(std::fabs(hinge.angle()), 30.0f) << "free again";
}

TEST(Joints, FixedJointCarriesTheOtherBodyAndBreaksUnderTooMuchForce) {
    TestWorld w;
    Physics::SetGravity({0, 0, 0});
    SceneObject& a = Crate(w, "a", {0, 0, 0});
    SceneObject& b = Crate(w, "b", {2, 0, 0});
    auto& joint = a.AddWith<FixedJoint>([&](FixedJoint& j) {
        j.connectedBody = b.Get<Rigidbody>();
        j.breakForce = 1000;
    });
    // The break destroys the joint, after which the plain reference `joint` may not be touched.
    // The Ref can still be asked, and reads false by then.
    Ref<FixedJoint> ref = &joint;
    a.Get<Rigidbody>()->SetVelocity({-1, 0, 0});
    // Two equal crates share a's speed of 1, so both move at 0.5. After one second a is near -0.5
    // and b near 1.5.
    Steps(w, 50);
    EXPECT_NEAR(b.transform().position().x, a.transform().position().x + 2, 0.05f) << "b comes along";
    EXPECT_NEAR(a.transform().position().x, -0.5f, 0.05f) << "sharing a's momentum";
    EXPECT_FALSE(joint.broken());

    b.Get<Rigidbody>()->AddForce({0, 0, 500}, ForceMode::VelocityChange);
    Steps(w, 2);
    EXPECT_FALSE(ref) << "a broken joint is destroyed";
    EXPECT_EQ(w.system<PhysicsWorld>().jointCount(), 0);
    Steps(w, 10);
    EXPECT_GT(b.transform().position().z, 5.0f) << "b flies off alone";
}

TEST(Joints, AHingeBetweenTwoBodiesCanBeRetiedToTheWorld) {
    TestWorld w;
    Physics::SetGravity({0, 0, 0});
    SceneObject& arm = Crate(w, "arm", {0, 0, 0});
    SceneObject& hand = Crate(w, "hand", {2, 0, 0});
    // The anchor is in the hand's space: 2 - 1 puts the pin at x = 1, which is also the arm's
    // local {1, 0, 0}.
    auto& hinge = hand.AddWith<HingeJoint>([&](HingeJoint& h) {
        h.connectedBody = arm.Get<Rigidbody>();
        h.anchor = {-1, 0, 0};
        h.axis = {0, 1, 0};
    });
    hand.Get<Rigidbody>()->AddForce({0, 0, 5}, ForceMode::VelocityChange);
    Steps(w, 30);
    Vector3 pin = hand.transform().TransformPoint({-1, 0, 0});
    EXPECT_LT(Distance(pin, arm.transform().TransformPoint({1, 0, 0})), 0.05f)
        << "the two stay pinned together";
    EXPECT_GT(arm.transform().position().z, 0.05f) << "the arm is dragged along";

    // Clearing the body ties the hinge to the world. Moving the arm far away shows that it no
    // longer drags the hand.
    hinge.connectedBody = nullptr;
    arm.Get<Rigidbody>()->SetVelocity({0, 0, 0});
    arm.Get<Rigidbody>()->SetPosition({-10, 0, 0});
    Steps(w, 30);
    // Recorded only after 30 steps, so the new tie is in place before its drift is measured.
    Vector3 held = hand.transform().TransformPoint({-1, 0, 0});
    Steps(w, 30);
    EXPECT_LT(Distance(hand.transform().TransformPoint({-1, 0, 0}), held), 0.05f)
        << "now hinged to the world where it was";
    EXPECT_EQ(w.system<PhysicsWorld>().jointCount(), 1);
}

TEST(Joints, SpringPullsBackBeyondItsLengthAndLetsGoWhenThePartnerIsGone) {
    TestWorld w;
    Physics::SetGravity({0, 0, 0});
    SceneObject& a = Crate(w, "a", {0, 0, 0});
    // A kinematic partner is not moved by the spring, so all of the motion is b's.
    a.Get<Rigidbody>()->SetKinematic(true);
    SceneObject& b = Crate(w, "b", {0, -4, 0});
    b.Get<Rigidbody>()->SetDrag(2);
    b.AddWith<SpringJoint>([&](SpringJoint& s) {
        s.connectedBody = a.Get<Rigidbody>();
        s.autoConfigureConnectedAnchor = false;  // tied to a's centre, not to where b hangs now
        s.spring = 50;
        s.damper = 20;  // well damped: it creeps up to the end of its slack without overshooting
        s.maxDistance = 2;
    });
    Steps(w, 200);
    EXPECT_NEAR(b.transform().position().y, -2.0f, 0.1f) << "pulled up to the end of its slack";

    // Inside the slack nothing pulls.
    b.Get<Rigidbody>()->SetPosition({0, -1.5f, 0});
    // Speed left from the pull would carry b past the tight 1e-4 tolerance, so it is cleared along
    // with the move.
    b.Get<Rigidbody>()->SetVelocity({0, 0, 0});
    Steps(w, 20);
    EXPECT_NEAR(b.transform().position().y, -1.5f, 1e-4f);

    w.Destroy(&a);
    Steps(w, 1);
    // Five units down is three beyond the slack, so a spring still tied to anything near the
    // origin would pull b up.
    b.Get<Rigidbody>()->SetPosition({0, -5, 0});
    b.Get<Rigidbody>()->SetVelocity({0, 0, 0});
    Steps(w, 50);
    EXPECT_NEAR(b.transform().position().y, -5.0f, 1e-4f) << "its partner gone, the spring is loose";
}

TEST(Joints, AJointWithoutABodyWarnsOnce) {
    TestWorld w;
    SceneObject& o = Box(w, "lonely", {0, 0, 0}, {1, 1, 1});
    o.Add<HingeJoint>();
    // Several steps without a body must still leave a single warning in the log.
    Steps(w, 5);
    EXPECT_EQ(w.log().Count("Joint on 'lonely' needs a Rigidbody on the same object"), 1) << w.log().Dump();
    o.Add<Rigidbody>();
    Steps(w, 1);
    EXPECT_EQ(w.system<PhysicsWorld>().jointCount(), 1) << "it is built once the body arrives";
}

}  // namespace
}  // namespace engine
