// Frame cost of the start-up road: the loading screen holding its bar (the kept start-up object
// passing frames to the sharing service, the bar redrawn every frame), and a whole scene change from
// the request to the target scene. Goal: the loading screen's frame far below 0.1 ms of logic.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/content.hpp"
#include "engine/object/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/world.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"

namespace {

struct Road {
    engine::ManualClock* clock;
    std::unique_ptr<engine::World> world;

    Road() {
        auto owned = std::make_unique<engine::ManualClock>();
        clock = owned.get();
        world = std::make_unique<engine::World>(std::move(owned));
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        engine::Platform::current().UseTemporaryDataFolder();
        game::SaveGameManager::ResetForTests();
        content::RegisterAll(*world);
        world->scenes().LoadScene("StartUp");
        for (int i = 0; i < 3; ++i) Frame();
    }
    ~Road() { game::SaveGameManager::ResetForTests(); }

    void Frame(double dt = 1.0 / 60.0) {
        clock->Advance(dt);
        world->Step();
    }
};

void BM_LoadingScreenFrame(benchmark::State& state) {
    Road road;
    game::SceneLoader::Load("TitleScreen");
    // No time passes, so the screen holds its bar and never starts the load.
    for (auto _ : state) road.Frame(0.0);
}
BENCHMARK(BM_LoadingScreenFrame);

void BM_SceneChangeThroughTheLoadingScreen(benchmark::State& state) {
    Road road;
    for (auto _ : state) {
        game::SceneLoader::Load("TitleScreen");
        while (road.world->scenes().GetActiveScene()->name() != "TitleScreen") road.Frame();
    }
}
BENCHMARK(BM_SceneChangeThroughTheLoadingScreen)->Unit(benchmark::kMillisecond);

}  // namespace
