// What drawn eggs cost: 50 eggs, seven or eight in each of their states (waiting, rotting, shaking,
// hatching, hatched, being swallowed, spotted), among 100 nests. One frame of the whole scene, and one
// physics step of the eggs' volumes offering themselves to what they touch. Goal: under 0.1 ms each.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/creatures/nest.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawn_items/eggs/egg_drawing.hpp"
#include "game/drawn_items/eggs/egg_effect.hpp"

namespace {

using engine::Vector3;
using game::EggDrawing;
using game::EggState;

constexpr int kEggs = 50;
constexpr int kNests = 100;
constexpr float kSpacing = 6;

struct EggLevel {
    engine::World world{std::make_unique<engine::ManualClock>()};
    std::vector<EggDrawing*> eggs;
    std::vector<engine::Collider*> nestColliders;
    engine::Collider* ground = nullptr;

    EggLevel() {
        world.CreateObject("Messenger").Add<game::Messenger>();
        world.resources().RegisterTemplate("Prefabs/EggEffect", [](engine::SceneObject& root) {
            root.tag = game::EggEffect::kTag;
            root.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
                b.SetSize({2, 2, 2});
                b.SetTrigger(true);
            });
            root.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
            root.Add<game::EggEffect>();
        });
        world.resources().RegisterTemplate("Prefabs/Bird",
                                           [](engine::SceneObject& root) { root.name = "Bird"; });
        world.CreateObject("Drawing Manager").Add<game::DrawingManager>();
        auto& floor = world.CreateObject("Ground");
        floor.transform().SetPosition({0, -10, 0});
        ground = &floor.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({1, 1, 1}); });
        for (int i = 0; i < kNests; ++i) {
            auto& o = world.CreateObject("Nest");
            o.tag = "Nest";
            o.transform().SetPosition({kSpacing * static_cast<float>(i), 0, 0});
            nestColliders.push_back(&o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
                b.SetSize({3, 3, 3});
            }));
            o.AddWith<game::Nest>([](game::Nest& n) { n.hatchType = game::HatchType::Bird; });
        }
        Frames(1);
        // Every other nest gets an egg; the state each egg is to reach is its number modulo 7.
        for (int k = 0; k < kEggs; ++k) {
            const int group = k % 7;
            const bool inNest = group == 2 || group == 3 || group == 4;
            // Eggs away from the nests lie a row behind them.
            EggDrawing& egg = Draw(kSpacing * static_cast<float>(2 * k), inNest ? 0.0f : 20.0f);
            if (group == 0) egg._waitTimer = 1e9f;
            if (group == 2) egg._maxShakeCycles = 1 << 30;
            if (group == 3 || group == 4) egg._maxShakeCycles = 0;
            if (group == 3) egg._hatchTime = 1e9f;
            if (group == 4) egg._hatchTime = 0.05f;
            if (group == 6) egg.inSnakeZone = true;
            eggs.push_back(&egg);
        }
        Frames(2);
        for (int k = 5; k < kEggs; k += 7) eggs[static_cast<size_t>(k)]->Eat({0, 5, -5}, 0.1f, 1e6f);
        Frames(60);
    }
    EggDrawing& Draw(float x, float z) {
        auto& o = world.CreateObject("egg");
        auto& egg = o.Add<EggDrawing>();
        Frames(1);
        egg.CreateNewLine(false);
        std::vector<Vector3> oval;
        for (int i = 0; i <= 24; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 24;
            oval.push_back({x + std::cos(a), 1.4f + 1.4f * std::sin(a), z});
        }
        egg.currentLine()->AddSinglePoint(oval.front());
        for (size_t i = 1; i < oval.size(); ++i) egg.currentLine()->AddSegment(oval[i - 1], oval[i]);
        egg.CompleteCurrentLine();
        Frames(1);
        egg.Complete();
        return egg;
    }
    void Frames(int n, double dt = 1.0 / 60) {
        auto& clock = static_cast<engine::ManualClock&>(world.clock());
        for (int i = 0; i < n; ++i) {
            clock.Advance(dt);
            world.Step();
        }
    }
    // Whether every state is held by at least one egg.
    bool EveryState() const {
        std::array<int, 7> held{};
        for (const EggDrawing* e : eggs) ++held[static_cast<size_t>(e->state)];
        for (int n : held) {
            if (n == 0) return false;
        }
        return true;
    }
};

// One frame with the clock held, so every egg stays in its state: the whole scene's frame step, the
// eggs' timers, shakes, swallows and fading strokes, and their drawing.
void BM_AFrameOf50EggsInEveryStateAmong100Nests(benchmark::State& state) {
    game::SaveGameManager::ResetForTests();
    EggLevel level;
    if (!level.EveryState()) {
        state.SkipWithError("the eggs do not hold every state");
        return;
    }
    for (auto _ : state) level.Frames(1, 0);
    game::SaveGameManager::ResetForTests();
}
BENCHMARK(BM_AFrameOf50EggsInEveryStateAmong100Nests)->Unit(benchmark::kMicrosecond);

// One physics step of the volumes: each still-live volume hears what stays in it, its nest (or the
// ground, for eggs away from nests) and the egg's own top; each asks whether the object reacts to
// eggs, then whether it is a free nest.
void BM_APhysicsStepOf50EggVolumes(benchmark::State& state) {
    game::SaveGameManager::ResetForTests();
    EggLevel level;
    std::vector<std::pair<game::EggEffect*, engine::Collider*>> touching;
    for (size_t k = 0; k < level.eggs.size(); ++k) {
        EggDrawing* egg = level.eggs[k];
        if (!egg->eggEffectBounds) continue;
        auto* effect = egg->eggEffectBounds->Get<game::EggEffect>();
        const int group = static_cast<int>(k % 7);
        const bool inNest = group == 2 || group == 3 || group == 4;
        touching.emplace_back(effect, inNest ? level.nestColliders[2 * k] : level.ground);
        touching.emplace_back(effect, level.nestColliders[(2 * k + 1) % kNests]);
    }
    if (touching.size() < 20) {
        state.SkipWithError("too few volumes are left");
        return;
    }
    for (auto _ : state) {
        for (auto& [effect, collider] : touching) effect->OnTriggerStay(*collider);
        benchmark::ClobberMemory();
    }
    state.counters["pairs"] = static_cast<double>(touching.size());
    game::SaveGameManager::ResetForTests();
}
BENCHMARK(BM_APhysicsStepOf50EggVolumes)->Unit(benchmark::kMicrosecond);

}  // namespace
