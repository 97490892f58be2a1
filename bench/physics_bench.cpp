// Cost of a physics step: 500 boxes falling onto static ground through 200 trigger volumes, once
// through the engine's components (with their transforms, trigger callbacks and contact bookkeeping)
// and once as the same scene driven by Bullet directly. Both run the same 300 steps (6 s: the fall,
// the landing and the settling), so their per-step times compare. Goal: the engine under 1.2 times
// Bullet alone. A third benchmark times 100 each of rays, sphere sweeps and overlaps. On a busy machine
// compare with --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true, so that load
// changes do not fall on one side only.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"

namespace {

using namespace engine;

constexpr int kBodies = 500;
constexpr int kTriggers = 200;
constexpr int kSteps = 300;
constexpr float kStep = 0.02f;

// Where the scene's pieces go; shared by both versions so they simulate the same thing.
Vector3 BodyPosition(int i) {
    int x = i % 10, z = (i / 10) % 10, y = i / 100;
    return {x * 3.0f - 13.5f + 0.1f * y, 3.0f + y * 2.5f, z * 3.0f - 13.5f};
}
Vector3 TriggerPosition(int i) {
    int x = i % 20, z = i / 20;
    return {x * 1.6f - 15.2f, 2.5f, z * 3.2f - 14.4f};
}

// What a game object listening for its trigger visits does.
class Visits : public Component {
public:
    int count = 0;
    void OnTriggerEnter(Collider&) override { ++count; }
};

void BM_EngineStep(benchmark::State& state) {
    auto clock = std::make_unique<ManualClock>();
    ManualClock& manual = *clock;
    World world(std::move(clock));
    world.time().fixedDeltaTime = kStep;
    SceneObject& ground = world.CreateObject("ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddWith<BoxCollider>([](BoxCollider& b) { b.SetSize({100, 1, 100}); });
    for (int i = 0; i < kTriggers; ++i) {
        SceneObject& t = world.CreateObject("trigger");
        t.transform().SetPosition(TriggerPosition(i));
        t.AddWith<BoxCollider>([](BoxCollider& b) {
            b.SetSize({1, 1, 1});
            b.SetTrigger(true);
        });
    }
    std::vector<Visits*> visits;
    for (int i = 0; i < kBodies; ++i) {
        SceneObject& o = world.CreateObject("crate");
        o.transform().SetPosition(BodyPosition(i));
        o.Add<BoxCollider>();
        o.Add<Rigidbody>();
        visits.push_back(&o.Add<Visits>());
    }
    for (auto _ : state) {
        manual.Advance(kStep);
        world.Step();
    }
    int total = 0;
    for (Visits* v : visits) total += v->count;
    state.counters["trigger_enters"] = total;
}
BENCHMARK(BM_EngineStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

void BM_BulletStep(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics(&dispatcher, &broadphase, &solver, &config);
    dynamics.setGravity(btVector3(0, -9.81f, 0));
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    shapes.push_back(std::make_unique<btBoxShape>(btVector3(50, 0.5f, 50)));
    auto ground = std::make_unique<btRigidBody>(0.0f, nullptr, shapes.back().get());
    ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    dynamics.addRigidBody(ground.get());
    objects.push_back(std::move(ground));
    for (int i = 0; i < kTriggers; ++i) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
        auto t = std::make_unique<btCollisionObject>();
        t->setCollisionShape(shapes.back().get());
        Vector3 p = TriggerPosition(i);
        t->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        t->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        dynamics.addCollisionObject(t.get(), btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        objects.push_back(std::move(t));
    }
    std::vector<btRigidBody*> bodies;
    std::vector<btTransform> poses(kBodies);
    for (int i = 0; i < kBodies; ++i) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
        btVector3 inertia;
        shapes.back()->calculateLocalInertia(1.0f, inertia);
        auto b = std::make_unique<btRigidBody>(1.0f, nullptr, shapes.back().get(), inertia);
        Vector3 p = BodyPosition(i);
        b->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        dynamics.addRigidBody(b.get());
        bodies.push_back(b.get());
        objects.push_back(std::move(b));
    }
    int touching = 0;
    for (auto _ : state) {
        dynamics.stepSimulation(kStep, 0, kStep);
        // The least a game needs back: where the moving bodies are, and which pairs touch.
        for (int i = 0; i < kBodies; ++i) {
            if (bodies[i]->isActive()) poses[i] = bodies[i]->getWorldTransform();
        }
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            if (dispatcher.getManifoldByIndexInternal(m)->getNumContacts() > 0) ++touching;
        }
        benchmark::DoNotOptimize(poses.data());
    }
    state.counters["touching_pairs"] = touching;
    for (auto& o : objects) dynamics.removeCollisionObject(o.get());
}
BENCHMARK(BM_BulletStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// What pathfinding and taps cost: rays, sphere sweeps and overlaps against the settled scene.
void BM_EngineQueries(benchmark::State& state) {
    auto clock = std::make_unique<ManualClock>();
    ManualClock& manual = *clock;
    World world(std::move(clock));
    SceneObject& ground = world.CreateObject("ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddWith<BoxCollider>([](BoxCollider& b) { b.SetSize({100, 1, 100}); });
    for (int i = 0; i < kBodies; ++i) {
        SceneObject& o = world.CreateObject("crate");
        o.transform().SetPosition(BodyPosition(i));
        o.Add<BoxCollider>();
        o.Add<Rigidbody>();
    }
    for (int i = 0; i < 200; ++i) {
        manual.Advance(kStep);
        world.Step();
    }
    PhysicsWorld& physics = world.system<PhysicsWorld>();
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            int column = i % 10, row = i / 10;
            float x = static_cast<float>(column) * 3.0f - 14.0f, z = static_cast<float>(row) * 3.0f - 14.0f;
            RaycastHit hit;
            hits += physics.Raycast(Ray({x, 20, z}, {0, -1, 0}), hit, 100) ? 1 : 0;
            hits += physics.SphereCast({x, 0.5f, z}, 0.4f, {1, 0, 0}, hit, 3) ? 1 : 0;
            hits += static_cast<int>(physics.OverlapSphere({x, 0.5f, z}, 1.0f).size());
        }
    }
    state.counters["hits_per_100"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EngineQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
