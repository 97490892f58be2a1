// Cost of a physics step: boxes (200, 2,000 and 20,000) falling in five layers onto static ground
// through trigger volumes (one for ten boxes), once through the engine's components (with their
// transforms, trigger callbacks and contact bookkeeping) and once as the same scene driven by Bullet
// directly, with the settings the engine gives its bodies (the angular drag as damping, the same
// sleeping thresholds and margins). Both run the same steps: 300 (6 s: the fall, the landing and the
// settling), 100 for the largest scene (the fall and the landing). Goal: the engine at most 1.1 times
// Bullet alone at every size; BM_EngineOverBullet steps the two in turn, so load on the machine falls
// on both sides alike, and prints the ratio. A last benchmark times 100 each of rays, sphere sweeps
// and overlaps.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"

namespace {

using namespace engine;

constexpr int kBodies = 2000;  // the size of the single-sided benchmarks
constexpr int kSteps = 300;
constexpr float kStep = 0.02f;

int StepsFor(int bodies) { return bodies >= 20000 ? 100 : kSteps; }

// Where the scene's pieces go; shared by both versions so they simulate the same thing. The boxes
// stand in five layers on a square grid, the triggers in rows among the lowest ones.
struct Layout {
    int bodies, triggers, side;
    explicit Layout(int n)
        : bodies(n), triggers(n / 10), side(static_cast<int>(std::ceil(std::sqrt(n / 5.0)))) {}
    float groundHalf() const { return static_cast<float>(side) * 1.5f + 20.0f; }
    Vector3 Body(int i) const {
        const int x = i % side, z = (i / side) % side, y = i / (side * side);
        const float half = static_cast<float>(side - 1) * 1.5f;
        return {static_cast<float>(x) * 3.0f - half + 0.1f * static_cast<float>(y),
                3.0f + static_cast<float>(y) * 2.5f, static_cast<float>(z) * 3.0f - half};
    }
    Vector3 Trigger(int i) const {
        const int rows = (triggers + side - 1) / side;
        const int x = i % side, z = i / side;
        return {static_cast<float>(x) * 1.6f - static_cast<float>(side - 1) * 0.8f, 2.5f,
                static_cast<float>(z) * 3.2f - static_cast<float>(rows - 1) * 1.6f};
    }
};

// What a game object listening for its trigger visits does.
class Visits : public Component {
public:
    int count = 0;
    void OnTriggerEnter(Collider&) override { ++count; }
};

struct EngineScene {
    ManualClock* clock;
    World world;
    std::vector<Visits*> visits;

    explicit EngineScene(const Layout& layout) : EngineScene(layout, std::make_unique<ManualClock>()) {}
    EngineScene(const Layout& layout, std::unique_ptr<ManualClock> c) : clock(c.get()), world(std::move(c)) {
        world.time().fixedDeltaTime = kStep;
        SceneObject& ground = world.CreateObject("ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        const float groundSize = 2 * layout.groundHalf();
        ground.AddWith<BoxCollider>([&](BoxCollider& b) { b.SetSize({groundSize, 1, groundSize}); });
        for (int i = 0; i < layout.triggers; ++i) {
            SceneObject& t = world.CreateObject("trigger");
            t.transform().SetPosition(layout.Trigger(i));
            t.AddWith<BoxCollider>([](BoxCollider& b) {
                b.SetSize({1, 1, 1});
                b.SetTrigger(true);
            });
        }
        for (int i = 0; i < layout.bodies; ++i) {
            SceneObject& o = world.CreateObject("crate");
            o.transform().SetPosition(layout.Body(i));
            o.Add<BoxCollider>();
            o.Add<Rigidbody>();
            visits.push_back(&o.Add<Visits>());
        }
    }
    void Step() {
        clock->Advance(kStep);
        world.Step();
    }
    int enters() const {
        int total = 0;
        for (Visits* v : visits) total += v->count;
        return total;
    }
};

struct BulletScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btRigidBody*> bodies;
    std::vector<btTransform> poses;
    int touching = 0;

    explicit BulletScene(const Layout& layout) : poses(static_cast<size_t>(layout.bodies)) {
        dynamics.setGravity(btVector3(0, -9.81f, 0));
        shapes.push_back(Box({layout.groundHalf(), 0.5f, layout.groundHalf()}));
        auto ground = std::make_unique<btRigidBody>(0.0f, nullptr, shapes.back().get());
        ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        dynamics.addRigidBody(ground.get());
        objects.push_back(std::move(ground));
        for (int i = 0; i < layout.triggers; ++i) {
            shapes.push_back(Box({0.5f, 0.5f, 0.5f}));
            auto t = std::make_unique<btCollisionObject>();
            t->setCollisionShape(shapes.back().get());
            Vector3 p = layout.Trigger(i);
            t->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            t->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                 btCollisionObject::CF_NO_CONTACT_RESPONSE);
            dynamics.addCollisionObject(t.get(), btBroadphaseProxy::StaticFilter,
                                        btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            objects.push_back(std::move(t));
        }
        // The engine divides angular velocity by (1 + drag * dt) each step with its default angular
        // drag of 0.05; Bullet's damping multiplies by (1 - d)^dt, so this d slows the bodies alike.
        const float angularDamping = 1.0f - std::pow(1.0f / (1.0f + 0.05f * kStep), 1.0f / kStep);
        for (int i = 0; i < layout.bodies; ++i) {
            shapes.push_back(Box({0.5f, 0.5f, 0.5f}));
            btVector3 inertia;
            shapes.back()->calculateLocalInertia(1.0f, inertia);
            auto b = std::make_unique<btRigidBody>(1.0f, nullptr, shapes.back().get(), inertia);
            Vector3 p = layout.Body(i);
            b->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            b->setDamping(0, angularDamping);
            dynamics.addRigidBody(b.get());
            bodies.push_back(b.get());
            objects.push_back(std::move(b));
        }
    }
    ~BulletScene() {
        for (auto& o : objects) dynamics.removeCollisionObject(o.get());
    }
    // The engine's boxes: the same margin rule for small boxes.
    static std::unique_ptr<btCollisionShape> Box(btVector3 half) {
        auto box = std::make_unique<btBoxShape>(half);
        box->setMargin(std::min(0.04f, 0.2f * std::min({half.x(), half.y(), half.z()})));
        return box;
    }
    void Step() {
        dynamics.stepSimulation(kStep, 0, kStep);
        // The least a game needs back: where the moving bodies are, and which pairs touch.
        for (size_t i = 0; i < bodies.size(); ++i) {
            if (bodies[i]->isActive()) poses[i] = bodies[i]->getWorldTransform();
        }
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            if (dispatcher.getManifoldByIndexInternal(m)->getNumContacts() > 0) ++touching;
        }
        benchmark::DoNotOptimize(poses.data());
    }
    int sleeping() const {
        int n = 0;
        for (const btRigidBody* b : bodies) n += b->getActivationState() == ISLAND_SLEEPING ? 1 : 0;
        return n;
    }
};

void BM_EngineStep(benchmark::State& state) {
    EngineScene scene{Layout(kBodies)};
    for (auto _ : state) scene.Step();
    state.counters["trigger_enters"] = scene.enters();
}
BENCHMARK(BM_EngineStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

void BM_BulletStep(benchmark::State& state) {
    BulletScene scene{Layout(kBodies)};
    for (auto _ : state) scene.Step();
    state.counters["touching_pairs"] = scene.touching;
    state.counters["sleeping"] = scene.sleeping();
}
BENCHMARK(BM_BulletStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// The two scenes stepped in turn, each step timed on its own; the figure is the engine's time over
// Bullet's over the whole run.
void BM_EngineOverBullet(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Layout layout(static_cast<int>(state.range(0)));
    const int steps = StepsFor(layout.bodies);
    double engineSeconds = 0, bulletSeconds = 0;
    int sleeping = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<EngineScene>(layout);
        auto bullet = std::make_unique<BulletScene>(layout);
        state.ResumeTiming();
        for (int i = 0; i < steps; ++i) {
            auto t0 = Clock::now();
            engine->Step();
            auto t1 = Clock::now();
            bullet->Step();
            auto t2 = Clock::now();
            engineSeconds += std::chrono::duration<double>(t1 - t0).count();
            bulletSeconds += std::chrono::duration<double>(t2 - t1).count();
        }
        state.PauseTiming();
        sleeping = bullet->sleeping();
        engine.reset();
        bullet.reset();
        state.ResumeTiming();
    }
    state.counters["ratio"] = engineSeconds / bulletSeconds;
    state.counters["ratio_goal"] = 1.1;
    state.counters["bullet_sleeping"] = sleeping;
    state.SetLabel("goal: ratio (engine / Bullet) <= 1.1");
}
BENCHMARK(BM_EngineOverBullet)->Arg(200)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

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
        o.transform().SetPosition(Layout(kBodies).Body(i));
        o.Add<BoxCollider>();
        o.Add<Rigidbody>();
    }
    for (int i = 0; i < 200; ++i) {
        manual.Advance(kStep);
        world.Step();
    }
    PhysicsWorld& physics = world.system<PhysicsWorld>();
    const LayerMask kRays = LayerMask::DefaultRaycastLayers(), kAll = LayerMask::Everything();
    constexpr auto kTriggers = QueryTriggerInteraction::UseGlobal;
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            int column = i % 10, row = i / 10;
            float x = static_cast<float>(column) * 3.0f - 14.0f, z = static_cast<float>(row) * 3.0f - 14.0f;
            RaycastHit hit;
            hits += physics.Raycast(Ray({x, 20, z}, {0, -1, 0}), hit, 100, kRays, kTriggers) ? 1 : 0;
            hits += physics.SphereCast({x, 0.5f, z}, 0.4f, {1, 0, 0}, hit, 3, kRays, kTriggers) ? 1 : 0;
            hits += static_cast<int>(physics.OverlapSphere({x, 0.5f, z}, 1.0f, kAll, kTriggers).size());
        }
    }
    state.counters["hits_per_100"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EngineQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
