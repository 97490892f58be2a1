/*
 * Checks how colliders join a body, leave it and enter the simulation. Each test builds its own
 * world, steps it, and reads back positions, bounds, recorded contacts or logged warnings. Box
 * makes a collider without a body, while Ball brings a Rigidbody along. Bodies that fall and
 * settle are compared with a tolerance, but static ones must keep their exact position.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.hpp"

namespace engine {
namespace {
using namespace physics_test;

TEST(Colliders, BodiesLandOnMeshesAndCapsulesStandOnTheirCaps) {
    TestWorld w;
    SceneObject& floor = w.CreateObject("floor");
    // Two triangles form a 10 by 10 square at y = 0, both wound so that their normals point up
    // toward the falling figure.
    floor.Add<MeshCollider>().SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
    SceneObject& figure = w.CreateObject("figure");
    figure.transform().SetPosition({0, 3, 0});
    figure.AddWith<CapsuleCollider>([](CapsuleCollider& c) {
        c.SetRadius(0.5f);
        c.SetHeight(2);
        c.SetCenter({0, 1, 0});  // feet at the object's origin
    });
    // Without this the capsule could topple off its round cap, and its top would not stay at 2.
    figure.Add<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
    Steps(w, 200);
    EXPECT_NEAR(figure.transform().position().y, 0.0f, 0.03f);
    EXPECT_NEAR(figure.Get<Collider>()->bounds().max().y, 2.0f, 0.03f);
    EXPECT_TRUE(w.log().lines().empty()) << w.log().Dump();
}

TEST(Colliders, ATriggerRidingOnABodyMeetsStaticCollidersAndCanGrowAtRunTime) {
    std::vector<std::string> log;  // outlives the world, whose teardown still reports exits
    TestWorld w;
    SceneObject& creature = Ball(w, "creature", {0, 0, 0}, 0.5f);
    creature.Get<Rigidbody>()->SetKinematic(true);
    SceneObject& sight = w.CreateObject("sight");
    sight.transform().SetParent(&creature.transform(), false);
    auto& sphere = sight.AddWith<SphereCollider>([](SphereCollider& s) {
        s.SetRadius(2);
        s.SetTrigger(true);
    });
    Record(creature, log);
    Record(sight, log);
    SceneObject& rock = Box(w, "rock", {4, 0, 0}, {1, 1, 1});
    // The trigger has no body of its own and attaches to the one on its parent.
    EXPECT_EQ(sphere.attachedRigidbody(), creature.Get<Rigidbody>());

    Steps(w, 2);
    EXPECT_TRUE(log.empty());
    // The rock's near face is at x = 4 - 0.5 = 3.5. A radius of 2 falls short of it, and a radius
    // of 4 reaches past it.
    sphere.SetRadius(4);
    Steps(w, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"sight:TriggerEnter:rock", "creature:TriggerEnter:rock"}))
        << "both the trigger's object and its body's object hear of it";
    log.clear();
    sphere.SetRadius(2);
    Steps(w, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"sight:TriggerExit:rock", "creature:TriggerExit:rock"}));

    // Carried along as its body moves.
    log.clear();
    // The trigger now reaches x = 2 + 2 = 4, past the rock's face at 3.5, while the creature's own
    // ball ends at 2.5.
    creature.transform().SetPosition({2, 0, 0});
    Steps(w, 1);
    EXPECT_EQ(log.front(), "sight:TriggerEnter:rock");
    EXPECT_NEAR(sphere.bounds().center.x, 2.0f, 1e-5f);

    // A trigger that stops being one ends its trigger pairs; the solid collider begins nothing
    // against the static rock, as no dynamic body is involved.
    log.clear();
    sphere.SetTrigger(false);
    Steps(w, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"sight:TriggerExit:rock", "creature:TriggerExit:rock"}));
    (void)rock;
}

TEST(Colliders, ABodyAddedLaterTakesItsCollidersAlongAndRemovingItLeavesThemStatic) {
    TestWorld w;
    Box(w, "ground", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject& crate = Box(w, "crate", {0, 3, 0}, {1, 1, 1});
    Steps(w, 10);
    EXPECT_EQ(crate.transform().position().y, 3.0f) << "static until it has a body";
    auto& rb = crate.Add<Rigidbody>();
    EXPECT_EQ(crate.Get<Collider>()->attachedRigidbody(), &rb);
    Steps(w, 100);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f) << "it fell and landed with its box";

    // Removes the body alone; the object and its box stay. The destroy takes effect during the
    // next step.
    w.Destroy(&rb);
    Steps(w, 1);
    EXPECT_EQ(crate.Get<Collider>()->attachedRigidbody(), nullptr);
    crate.transform().SetPosition({0, 5, 0});
    Steps(w, 10);
    EXPECT_EQ(crate.transform().position().y, 5.0f);
    RaycastHit hit;
    // The ray starts above the crate, so hitting it before the ground shows that the collider
    // moved to y = 5 along with the object.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider.get(), crate.Get<Collider>()) << "it stays where it was put";
    EXPECT_EQ(w.system<PhysicsWorld>().bodyCount(), 0);
}

TEST(Colliders, ClonesAndTemplatesEnterTheSimulationOnTheirOwn) {
    TestWorld w;
    Box(w, "ground", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& original = Ball(w, "ball", {0, 2, 0}, 0.5f);
    original.Get<Rigidbody>()->SetMass(3);
    SceneObject& copy = w.Instantiate(original, Vector3(5, 2, 0), Quat::Identity());
    auto* rb = copy.Get<Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FLOAT_EQ(rb->mass(), 3.0f);
    EXPECT_EQ(w.system<PhysicsWorld>().bodyCount(), 2);
    // The ground, the original and the copy each have a collider, but the ground has no body.
    EXPECT_EQ(w.system<PhysicsWorld>().colliderCount(), 3);
    Steps(w, 100);
    EXPECT_NEAR(copy.transform().position().y, 0.5f, 0.03f);
    // The balls start 5 apart with a radius of 0.5 and fall straight down, so a sideways shift
    // would mean that one affects the other.
    EXPECT_NEAR(copy.transform().position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(original.transform().position().x, 0.0f, 1e-3f);
}

TEST(Colliders, AMeshOnADynamicBodyIsReported) {
    TestWorld w;
    SceneObject& o = w.CreateObject("rubble");
    o.Add<Rigidbody>();
    o.Add<MeshCollider>().SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});
    // The warning must be there as soon as the mesh is set, before any step.
    EXPECT_TRUE(
        w.log().Has(LogLevel::Warning,
                    "MeshCollider on 'rubble' moves with a dynamic Rigidbody; meshes collide only as static "
                    "or kinematic shapes"))
        << w.log().Dump();
}

}  // namespace
}  // namespace engine
