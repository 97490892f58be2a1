/*
 * Drives the physics world through 400 steps of seeded random changes, then compares its collider
 * and body counts with the components that are switched on. The test loop changes things between
 * steps, while Troublemaker does so from inside the contact callbacks of a step. Both draw from
 * one generator, so an added or removed draw alters everything that follows. Objects are held
 * through Ref and tested before use, since a callback may have destroyed them.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/engine/physics/physics_fixture.hpp"

namespace engine {
namespace {
using namespace physics_test;

// Reacts to contacts by changing the world under the physics layer's feet.
struct Troublemaker : Component {
    // Must be set before the first contact, as Stir uses it unchecked. Nothing may draw from it
    // during world teardown: the test declares the generator after the world, so it is gone first.
    std::mt19937* rng = nullptr;
    int calls = 0;
    void Stir(Collider& other) {
        ++calls;
        // Four of the eight outcomes change something, one runs a query and three do nothing, so
        // some pairs last long enough to reach their stay callbacks.
        switch ((*rng)() % 8) {
            case 0:
                other.SetEnabled(!other.enabled());
                break;
            case 1:
                world().Destroy(&other.sceneObject());
                break;
            case 2:
                // The body can be missing: some objects are made without one, and the test loop
                // destroys others.
                if (auto* rb = GetComponent<Rigidbody>()) rb->SetKinematic(!rb->isKinematic());
                break;
            case 3:
                other.SetTrigger(!other.isTrigger());
                break;
            case 4:
                // The result is dropped; the point is to run a query while contacts are being
                // delivered.
                Physics::OverlapSphere(transform().position(), 2.0f);
                break;
            default:
                break;
        }
    }
    void OnCollisionEnter(const Collision& c) override { Stir(*c.collider); }
    void OnCollisionStay(const Collision& c) override { Stir(*c.collider); }
    void OnTriggerEnter(Collider& c) override { Stir(c); }
    void OnTriggerStay(Collider& c) override { Stir(c); }
};

// Bodies, colliders and joints appear, move, change and vanish at random, also from inside callbacks;
// the sanitizers catch any reference the physics layer keeps to something gone.
TEST(Churn, RandomChangesFromOutsideAndInsideCallbacksKeepTheBookkeepingSound) {
    TestWorld w;
    std::mt19937 rng(1234);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    Box(w, "ground", {0, -0.5f, 0}, {30, 1, 30});
    std::vector<Ref<SceneObject>> things;
    int calls = 0;
    for (int step = 0; step < 400; ++step) {
        int action = static_cast<int>(rng() % 10);
        // Keeping at least five entries going in also ensures that `things` is not empty at the
        // modulo below.
        if (action < 3 || things.size() < 5) {
            SceneObject& o = w.CreateObject("thing");
            // Items in a braced list are evaluated left to right, so x, y and z take their draws
            // in a fixed order.
            o.transform().SetPosition({uniform(-5, 5), uniform(0.5f, 6), uniform(-5, 5)});
            switch (rng() % 3) {
                case 0:
                    o.AddWith<BoxCollider>([&](BoxCollider& b) { b.SetSize(Vector3(uniform(0.3f, 2))); });
                    break;
                case 1:
                    o.AddWith<SphereCollider>([&](SphereCollider& s) { s.SetRadius(uniform(0.2f, 1)); });
                    break;
                default:
                    o.Add<CapsuleCollider>();
                    break;
            }
            if (rng() % 3 == 0) o.Get<Collider>()->SetTrigger(true);
            if (rng() % 4 != 0) o.Add<Rigidbody>();
            if (rng() % 3 == 0) o.AddWith<Troublemaker>([&](Troublemaker& t) { t.rng = &rng; });
            if (rng() % 5 == 0 && !things.empty() && things.back()) {
                // The part is not put in `things`, so the loop never picks it directly; it shares
                // the fate of its parent.
                SceneObject& child = w.CreateObject("part");
                child.transform().SetParent(&o.transform(), false);
                child.transform().SetLocalPosition({0, 1, 0});
                child.Add<SphereCollider>();
            }
            if (rng() % 6 == 0 && o.Get<Rigidbody>() && !things.empty() && things.back() &&
                things.back()->Get<Rigidbody>()) {
                // The new object is pushed only afterwards, so back() is still the previous one.
                // Either body may vanish later while the joint exists.
                o.AddWith<HingeJoint>(
                    [&](HingeJoint& h) { h.connectedBody = things.back()->Get<Rigidbody>(); });
            }
            things.push_back(&o);
        }
        Ref<SceneObject> pick = things[rng() % things.size()];
        if (pick) {
            switch (action) {
                case 3:
                    pick->transform().SetPosition({uniform(-5, 5), uniform(0.5f, 6), uniform(-5, 5)});
                    break;
                case 4:
                    pick->SetActive(!pick->activeSelf());
                    break;
                case 5:
                    w.Destroy(pick.get());
                    break;
                case 6:
                    if (auto* rb = pick->Get<Rigidbody>()) w.Destroy(rb);
                    break;
                case 7:
                    pick->transform().SetLocalScale(Vector3(uniform(0.5f, 2)));
                    break;
                case 8:
                    // Layers 0 to 2 include the pair 1 and 2, which is ignored from step 0,
                    // restored at 50, ignored again at 100 and so on.
                    pick->layer = static_cast<int>(rng() % 3);
                    break;
                default:
                    break;
            }
        }
        if (step % 50 == 0) Physics::IgnoreLayerCollision(1, 2, step % 100 == 0);
        Steps(w, 1);
        std::erase_if(things, [](const Ref<SceneObject>& r) { return !r; });
        // The erase has just dropped the empty entries, so the front one is live.
        if (things.size() > 40) w.Destroy(things.front().get());
    }
    // Calls made by destroyed Troublemakers are lost, so the sum is a lower bound, which is enough
    // to show that callbacks ran.
    for (auto* t : w.FindObjectsOfType<Troublemaker>(true)) calls += t->calls;
    EXPECT_GT(calls, 0) << "callbacks did stir things";
    // Whatever happened, the simulation holds exactly the colliders and bodies that are switched on.
    int colliders = 0, bodies = 0;
    for (auto* c : w.FindObjectsOfType<Collider>()) colliders += c->isActiveAndEnabled() ? 1 : 0;
    for (auto* b : w.FindObjectsOfType<Rigidbody>()) bodies += b->isActiveAndEnabled() ? 1 : 0;
    EXPECT_EQ(w.system<PhysicsWorld>().colliderCount(), colliders);
    EXPECT_EQ(w.system<PhysicsWorld>().bodyCount(), bodies);
}

}  // namespace
}  // namespace engine
