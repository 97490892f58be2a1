// What rain costs: 20 clouds raining at once over 300 receivers, 15 under each cloud (rain counters,
// garden beds whose animator hears a trigger every step, and dead trees, rained on once and skipped
// after). One physics step with the clouds raining, against the same step over the same receivers
// with no clouds, so the difference is the rain's own share. Goal: that share under 0.1 ms a step.
// A benchmark iteration is 50 steps (its time is theirs); the counters give one step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawn_items/rain/rain_drawing.hpp"
#include "game/drawn_items/rain/rain_effect.hpp"
#include "game/drawn_items/rain/rainable.hpp"
#include "game/world/trees/dead_tree.hpp"

namespace {

using engine::Vector3;

constexpr int kClouds = 20;
constexpr int kPerCloud = 15;  // 300 receivers in all
constexpr float kSpacing = 12;
constexpr int kRainLayer = 30;  // the layer the clouds land on

struct RainLevel {
    engine::World world{std::make_unique<engine::ManualClock>()};
    game::DrawingManager* manager = nullptr;
    std::vector<game::Rainable*> counters;

    explicit RainLevel(bool clouds) {
        game::SaveGameManager::ResetForTests();
        content::RegisterAll(world);
        engine::SceneObject& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition({0, 40, -60});
        cam.transform().SetRotation(engine::Quat::Euler({30, 0, 0}));
        cam.AddWith<engine::Camera>([](engine::Camera& c) { c.farClipPlane = 1000; });
        world.CreateObject("Messenger").Add<game::Messenger>();
        manager =
            &world.CreateObject("Drawing Manager").AddWith<game::DrawingManager>([](game::DrawingManager& m) {
                m.rainParticlesObject = "Prefabs/RainParticles";
                m.rainEffectObject = "Prefabs/RainEffect";
            });
        Steps(2);
        // With no clouds the receivers stand where the clouds' volumes would have been.
        std::vector<Vector3> volumes;
        for (int c = 0; c < kClouds; ++c) {
            const Vector3 drawn{(c - kClouds / 2) * kSpacing, 20, 0};
            if (clouds) {
                Cloud(drawn);
            } else {
                volumes.push_back(drawn + Vector3(0, -8, 6));
            }
        }
        Steps(2);
        if (clouds)
            for (auto* v : world.FindObjectsOfType<game::RainEffect>())
                volumes.push_back(v->transform().position());
        for (const Vector3& at : volumes) Receivers(at);
        Steps(2);
    }
    ~RainLevel() { game::SaveGameManager::ResetForTests(); }

    void Steps(int n) {
        auto& clock = static_cast<engine::ManualClock&>(world.clock());
        for (int i = 0; i < n; ++i) {
            clock.Advance(world.time().fixedDeltaTime);
            world.Step();
        }
    }

    // A cloud of one stroke, four units wide, that rains for as long as the benchmark runs.
    void Cloud(Vector3 at) {
        engine::SceneObject& o = world.CreateObject("rain");
        o.transform().SetParent(&manager->transform(), false);
        auto& cloud = o.Add<game::RainDrawing>();
        cloud.rainTime = 1e9f;
        Steps(1);
        cloud.CreateNewLine(false);
        Vector3 last = at + Vector3(-2, 0, 0);
        cloud.currentLine()->AddSinglePoint(last);
        for (int i = 1; i <= 16; ++i) {
            // Out along the bottom and back along a wavy top, in one stroke.
            const float x = i <= 8 ? -2 + 0.5f * i : 2 - 0.5f * (i - 8);
            const Vector3 p = at + Vector3(x, i <= 8 ? 0 : 0.6f + (i % 2 ? 0.3f : 0), 0);
            cloud.currentLine()->AddSegment(last, p);
            last = p;
        }
        cloud.CompleteCurrentLine();
        Steps(1);
        cloud.Complete();
    }

    // Fifteen receivers inside the volume centred at `at`: a third rain counters, a third garden beds
    // with an animator below them, a third dead trees with their "Tree" collider.
    void Receivers(Vector3 at) {
        for (int k = 0; k < kPerCloud; ++k) {
            const Vector3 p = at + Vector3(-2.5f + (k % 5) * 1.25f, -3, -6 + (k / 5) * 6.0f);
            engine::SceneObject& o = world.CreateObject("receiver");
            o.layer = kRainLayer;
            o.transform().SetPosition(p);
            engine::SceneObject* colliderObject = &o;
            switch (k % 3) {
                case 0:
                    counters.push_back(&o.Add<game::Rainable>());
                    break;
                case 1: {
                    o.AddWith<game::RainableAnimationTrigger>([](auto& r) { r.trigger = "Grow"; });
                    engine::SceneObject& shoots = world.CreateObject("Shoots");
                    shoots.transform().SetParent(&o.transform(), false);
                    shoots.Add<engine::Animator>(
                        world.resources().Load<engine::AnimatorController>("Animators/GardenShoots"));
                    break;
                }
                default: {
                    o.Add<game::DeadTree>();
                    colliderObject = &world.CreateObject("Tree");
                    colliderObject->tag = game::RainEffect::kTreeTag;
                    colliderObject->layer = kRainLayer;
                    colliderObject->transform().SetParent(&o.transform(), false);
                    break;
                }
            }
            colliderObject->AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
                b.SetSize({0.8f, 0.8f, 0.8f});
            });
        }
    }
};

// Mean microseconds of `steps` steps of `level`.
double MeanStep(RainLevel& level, int steps) {
    const auto start = std::chrono::steady_clock::now();
    level.Steps(steps);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
           steps;
}

// One physics step (and the frame it falls in) with 20 clouds raining on 300 receivers. The rain's
// share is this step's mean less the peer's, the same receivers with no clouds, timed in turn.
void BM_APhysicsStepOf20CloudsRainingOn300Receivers(benchmark::State& state) {
    RainLevel rain(true), dry(false), bare(true);
    // The third level keeps the volumes as plain triggers, without their rain and the clouds'
    // drops: what the engine's overlap pass alone costs for the same pairs.
    for (auto* effect : bare.world.FindObjectsOfType<game::RainEffect>()) bare.world.DestroyImmediate(effect);
    for (auto* cloud : bare.world.FindObjectsOfType<game::RainDrawing>())
        if (cloud->rainParticleSystem) bare.world.DestroyImmediate(cloud->rainParticleSystem.get());
    const int volumes = static_cast<int>(rain.world.FindObjectsOfType<game::RainEffect>().size());
    if (volumes != kClouds) {
        state.SkipWithError(("not every cloud is raining: " + std::to_string(volumes) + " volumes, " +
                             std::to_string(rain.world.FindObjectsOfType<game::RainDrawing>().size()) +
                             " clouds")
                                .c_str());
        return;
    }
    const int before = rain.counters.front()->rainCount;
    double rainTotal = 0, dryTotal = 0, bareTotal = 0;
    int rounds = 0;
    for (auto _ : state) {
        rainTotal += MeanStep(rain, 50);
        state.PauseTiming();
        dryTotal += MeanStep(dry, 50);
        bareTotal += MeanStep(bare, 50);
        ++rounds;
        state.ResumeTiming();
    }
    if (rain.counters.front()->rainCount <= before) {
        state.SkipWithError("the receivers are not rained on");
        return;
    }
    state.counters["volumes"] = volumes;
    state.counters["receivers"] = kClouds * kPerCloud;
    state.counters["step_us"] = rainTotal / rounds;
    state.counters["no_rain_step_us"] = dryTotal / rounds;
    state.counters["rain_us"] = (rainTotal - dryTotal) / rounds;
    state.counters["overlaps_us"] = (bareTotal - dryTotal) / rounds;
    state.counters["goal_us"] = 100;
    state.SetLabel("goal: rain_us (the rain's share of a step) under 100 us");
}
BENCHMARK(BM_APhysicsStepOf20CloudsRainingOn300Receivers)->Unit(benchmark::kMicrosecond);

// The peer alone: a step over the same 300 receivers with no clouds.
void BM_APhysicsStepOf300ReceiversWithNoRain(benchmark::State& state) {
    RainLevel dry(false);
    for (auto _ : state) {
        dry.Steps(1);
        benchmark::ClobberMemory();
    }
    state.counters["receivers"] = kClouds * kPerCloud;
}
BENCHMARK(BM_APhysicsStepOf300ReceiversWithNoRain)->Unit(benchmark::kMicrosecond);

}  // namespace
