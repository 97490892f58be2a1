// What hatching costs at a scene's start: 200 hatchlings starting in one frame among 200 nests, each
// binding to the nearest active nest by looking at every nest of the scene. Goal: under 2 ms (about
// 0.35 ms here; a search through every component of the scene took 4.9 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/creatures/hatchlings/hatchable.hpp"
#include "game/creatures/nest.hpp"

namespace {

constexpr int kCount = 200;
constexpr float kSpacing = 6;

struct NestField {
    engine::World world{std::make_unique<engine::ManualClock>()};
    std::vector<engine::SceneObject*> hatchlings;

    NestField() {
        world.CreateObject("Messenger").Add<game::Messenger>();
        // Nests in a grid, each with its volume, as a level places them; half hold a drawn look.
        for (int i = 0; i < kCount; ++i) {
            auto& o = world.CreateObject("Nest");
            o.tag = "Nest";
            o.transform().SetPosition(
                {kSpacing * static_cast<float>(i % 20), 0, kSpacing * static_cast<float>(i / 20)});
            o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({3, 1.2f, 3}); });
            o.AddWith<game::Nest>([](game::Nest& n) { n.hatchType = game::HatchType::Bird; });
        }
        Frames(1);
    }
    void Hatch() {
        for (int i = 0; i < kCount; ++i) {
            auto& o = world.CreateObject("Hatchling");
            o.transform().SetPosition(
                {kSpacing * static_cast<float>(i % 20) + 1, 0, kSpacing * static_cast<float>(i / 20)});
            o.Add<game::Hatchable>();
            hatchlings.push_back(&o);
        }
    }
    void Clear() {
        for (engine::SceneObject* o : hatchlings) world.Destroy(o);
        hatchlings.clear();
        Frames(1);
    }
    void Frames(int n) {
        auto& clock = static_cast<engine::ManualClock&>(world.clock());
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60);
            world.Step();
        }
    }
};

// The frame in which all 200 start: each start step goes through the 200 nests.
void BM_AFrameIn200HatchlingsStartAmong200Nests(benchmark::State& state) {
    NestField field;
    for (auto _ : state) {
        state.PauseTiming();
        field.Hatch();
        state.ResumeTiming();
        field.Frames(1);
        state.PauseTiming();
        if (!field.hatchlings.front()->Get<game::Hatchable>()->nest) state.SkipWithError("no nest was bound");
        field.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AFrameIn200HatchlingsStartAmong200Nests)->Unit(benchmark::kMicrosecond);

}  // namespace
