// A whole frame of "Level 1" in play, headless as a replay runs it: the level-one walk demo
// (tests/app/demos/level_one_walk.demo) played from an empty save, each frame of the level timed
// from input to the end of the frame. Goal: the 99th percentile under 250 us.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "engine/input/demo.hpp"
#include "engine/object/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/world.hpp"
#include "game/core/saving/save_game_manager.hpp"

namespace {

using namespace engine;

// The seconds of each frame stepped in "Level 1", in order; empty when the demo cannot be read.
std::vector<double> LevelFrameTimes() {
    std::string error;
    auto demo = Demo::Load(OLVEX_SOURCE_DIR "/tests/app/demos/level_one_walk.demo", error);
    if (!demo) {
        Log::Error("level_frame_bench: " + error);
        return {};
    }
    auto owned = std::make_unique<ManualClock>();
    ManualClock* clock = owned.get();
    World world(std::move(owned));
    world.system<Platform>().UseTemporaryDataFolder();
    game::SaveGameManager::ResetForTests();
    content::RegisterAll(world);
    world.scenes().LoadScene(0);
    world.system<Graphics>().SetScreenSize(1280, 720);
    DemoPlayer player(*demo);
    std::vector<double> times;
    for (int i = 0; i < demo->frames; ++i) {
        const Scene* scene = world.scenes().GetActiveScene();
        const bool inLevel = scene && scene->name() == "Level 1";
        const auto t0 = std::chrono::steady_clock::now();
        player.Feed(i, world);
        clock->Advance(1.0 / 60.0);
        world.Step();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (inLevel) times.push_back(seconds);
    }
    game::SaveGameManager::ResetForTests();
    return times;
}

void BM_LevelOneFrameInPlay(benchmark::State& state) {
    std::vector<double> p50s, p99s;
    double frames = 0;
    for (auto _ : state) {
        std::vector<double> t = LevelFrameTimes();
        if (t.empty()) {
            state.SkipWithError("no frame of the level was played");
            return;
        }
        frames = static_cast<double>(t.size());
        std::sort(t.begin(), t.end());
        p50s.push_back(t[t.size() / 2]);
        p99s.push_back(t[std::min(t.size() - 1, t.size() * 99 / 100)]);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["frames"] = frames;
    state.counters["p50_us"] = median(p50s) * 1e6;
    state.counters["p99_us"] = median(p99s) * 1e6;
    state.SetLabel("goal: p99 < 250 us");
}
BENCHMARK(BM_LevelOneFrameInPlay)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
