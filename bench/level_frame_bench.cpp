// A whole frame of "Level 1" in play, headless as a replay runs it: the level-one walk demo
// (tests/app/demos/level_one_walk.demo) played from an empty save, each frame of the level timed
// from input to the end of the frame. Goal: the 99th percentile under 250 us. Where the time goes is
// printed after the figures: each stage of the frame and each system's share, on average over every
// frame of the level and over its slowest hundredth.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "engine/input/demo.hpp"
#include "engine/object/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/frame_profile.hpp"
#include "engine/scene/world.hpp"
#include "game/core/saving/save_game_manager.hpp"

namespace {

using namespace engine;

// One frame of the level: its seconds, and the seconds of each part of the profile.
struct FrameTime {
    double seconds;
    std::vector<double> parts;
};

struct Played {
    std::vector<FrameTime> frames;
    std::vector<std::string> partNames;
};

// Each frame stepped in "Level 1", in order; no frames when the demo cannot be read.
Played LevelFrames() {
    Played played;
    std::string error;
    auto demo = Demo::Load(OLVEX_SOURCE_DIR "/tests/app/demos/level_one_walk.demo", error);
    if (!demo) {
        Log::Error("level_frame_bench: " + error);
        return played;
    }
    auto owned = std::make_unique<ManualClock>();
    ManualClock* clock = owned.get();
    World world(std::move(owned));
    FrameProfile profile;
    world.SetFrameProfile(&profile);
    world.system<Platform>().UseTemporaryDataFolder();
    game::SaveGameManager::ResetForTests();
    content::RegisterAll(world);
    world.scenes().LoadScene(0);
    world.system<Graphics>().SetScreenSize(1280, 720);
    DemoPlayer player(*demo);
    for (int i = 0; i < demo->frames; ++i) {
        const Scene* scene = world.scenes().GetActiveScene();
        const bool inLevel = scene && scene->name() == "Level 1";
        profile.Clear();
        const auto t0 = std::chrono::steady_clock::now();
        player.Feed(i, world);
        clock->Advance(1.0 / 60.0);
        world.Step();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!inLevel) continue;
        FrameTime t{seconds, {}};
        for (const FrameProfile::Part& p : profile.parts()) t.parts.push_back(p.seconds);
        played.frames.push_back(std::move(t));
    }
    for (const FrameProfile::Part& p : profile.parts()) played.partNames.push_back(p.name);
    world.SetFrameProfile(nullptr);
    game::SaveGameManager::ResetForTests();
    return played;
}

// The mean microseconds of each part over `frames`, the parts under a microsecond left out.
void PrintBreakdown(const char* title, const std::vector<FrameTime>& frames,
                    const std::vector<std::string>& names) {
    std::printf("%s (%zu frames)\n", title, frames.size());
    double total = 0;
    for (const FrameTime& f : frames) total += f.seconds;
    std::printf("  %-40s %9.1f us\n", "whole frame", total / static_cast<double>(frames.size()) * 1e6);
    for (size_t p = 0; p < names.size(); ++p) {
        double sum = 0;
        for (const FrameTime& f : frames) sum += p < f.parts.size() ? f.parts[p] : 0.0;
        const double us = sum / static_cast<double>(frames.size()) * 1e6;
        if (us >= 1.0) std::printf("  %-40s %9.1f us\n", names[p].c_str(), us);
    }
}

void BM_LevelOneFrameInPlay(benchmark::State& state) {
    std::vector<double> p50s, p99s;
    double frames = 0;
    Played last;
    for (auto _ : state) {
        Played played = LevelFrames();
        if (played.frames.empty()) {
            state.SkipWithError("no frame of the level was played");
            return;
        }
        std::vector<double> t;
        for (const FrameTime& f : played.frames) t.push_back(f.seconds);
        frames = static_cast<double>(t.size());
        std::sort(t.begin(), t.end());
        p50s.push_back(t[t.size() / 2]);
        p99s.push_back(t[std::min(t.size() - 1, t.size() * 99 / 100)]);
        last = std::move(played);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["frames"] = frames;
    state.counters["p50_us"] = median(p50s) * 1e6;
    state.counters["p99_us"] = median(p99s) * 1e6;
    state.SetLabel("goal: p99 < 250 us");

    std::vector<FrameTime> slowest = last.frames;
    std::sort(slowest.begin(), slowest.end(),
              [](const FrameTime& a, const FrameTime& b) { return a.seconds > b.seconds; });
    slowest.resize(std::max<size_t>(1, slowest.size() / 100));
    PrintBreakdown("Level 1, every frame", last.frames, last.partNames);
    PrintBreakdown("Level 1, the slowest hundredth", slowest, last.partNames);
}
BENCHMARK(BM_LevelOneFrameInPlay)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
