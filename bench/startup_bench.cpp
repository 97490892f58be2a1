// Start to first frame headless, as the program makes it: the world, the content registered, build
// index 0 loaded on a fresh data folder and one frame stepped. Each start runs in a child process of
// its own, so what a program makes once is made again every time. Goal: under 60 ms.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "content/content.hpp"
#include "engine/object/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/world.hpp"

namespace {

// In the child: the seconds from nothing to the first frame stepped.
double StartToFirstFrame() {
    const auto t0 = std::chrono::steady_clock::now();
    auto owned = std::make_unique<engine::ManualClock>();
    engine::ManualClock* clock = owned.get();
    engine::World world(std::move(owned));
    world.system<engine::Platform>().UseTemporaryDataFolder();
    content::RegisterAll(world);
    world.scenes().LoadScene(0);
    world.system<engine::Graphics>().SetScreenSize(1280, 720);
    clock->Advance(1.0 / 60.0);
    world.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// One start in a fresh child; negative when the child failed.
double StartOnce() {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        const double seconds = StartToFirstFrame();
        const bool written = write(fds[1], &seconds, sizeof seconds) == sizeof seconds;
        _exit(written ? 0 : 1);  // the world's end is not timed, nor waited for by exit hooks
    }
    close(fds[1]);
    double seconds = -1;
    if (pid < 0 || read(fds[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
    close(fds[0]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    return seconds;
}

void BM_StartToFirstFrameHeadless(benchmark::State& state) {
    std::vector<double> runs;
    for (auto _ : state) {
        const double s = StartOnce();
        if (s < 0) {
            state.SkipWithError("the start failed");
            return;
        }
        runs.push_back(s);
    }
    std::sort(runs.begin(), runs.end());
    state.counters["median_ms"] = runs[runs.size() / 2] * 1e3;
    state.SetLabel("goal: median < 60 ms");
}
BENCHMARK(BM_StartToFirstFrameHeadless)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
