// The kernel's per-frame cost: hooks of many components, and many routines started and resumed; and
// the cost of unloading a scene of many roots, which should grow linearly with them.
#include <benchmark/benchmark.h>

#include "engine/scene/world.hpp"

namespace {

struct Empty : engine::Component {
    void OnFrame() override {}
};

// Components without frame hooks cost nothing per frame; this one is the worst case.
void BM_FrameWithEmptyHooks(benchmark::State& state) {
    engine::World world(std::make_unique<engine::ManualClock>());
    auto& clock = static_cast<engine::ManualClock&>(world.clock());
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) world.CreateObject("c").Add<Empty>();
    clock.Advance(0.016);
    world.Step();  // starts
    for (auto _ : state) {
        clock.Advance(1.0 / 60.0);
        world.Step();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithEmptyHooks)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Host : engine::Component {
    int resumed = 0;
    engine::Routine TwoFrames() {
        co_await engine::NextFrame();
        ++resumed;
    }
};

// Start 10,000 routines, then one frame resumes and finishes each of them.
void BM_StartAndResumeRoutines(benchmark::State& state) {
    engine::World world(std::make_unique<engine::ManualClock>());
    auto& clock = static_cast<engine::ManualClock&>(world.clock());
    auto& host = world.CreateObject("host").Add<Host>();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) host.StartRoutine(host.TwoFrames());
        clock.Advance(1.0 / 60.0);
        world.Step();
    }
    benchmark::DoNotOptimize(host.resumed);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StartAndResumeRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Leaf : engine::Component {
    int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

// A scene of N roots, each with one component, replaced by an empty scene: only the unload is timed.
void BM_UnloadSceneOfRoots(benchmark::State& state) {
    engine::World world(std::make_unique<engine::ManualClock>());
    const int count = static_cast<int>(state.range(0));
    world.scenes().Register("Roots", -1, [count](engine::Scene& scene) {
        for (int i = 0; i < count; ++i) scene.Create("root").Add<Leaf>();
    });
    world.scenes().Register("Empty", -1, [](engine::Scene&) {});
    for (auto _ : state) {
        state.PauseTiming();
        world.Step();  // frees what the previous unload left
        world.scenes().LoadScene("Roots");
        state.ResumeTiming();
        world.scenes().LoadScene("Empty");
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_UnloadSceneOfRoots)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
