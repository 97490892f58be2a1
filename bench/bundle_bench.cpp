// A room of 2,000 drawn objects (each an ink stroke with its mesh) loaded from a bundle already in the
// cache: the manifest read, the cached file checked against its digest, unpacked, mounted, and the
// room loaded until it is active (goal: under 60 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/content.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/bundles/bundle.hpp"
#include "engine/scene/bundles/bundle_loader.hpp"
#include "engine/scene/world.hpp"

namespace {
namespace fs = std::filesystem;

// Writes the scene as JSON, 50 strokes to a row: object 120 stands at x = 20.0, y = 2.0. The comma
// goes before every entry but the first, so the list has no trailing one.
std::string Room(int objects) {
    std::string text = "{\"scene\": \"BenchRoom\", \"roots\": [\n";
    for (int i = 0; i < objects; ++i) {
        const std::string x = std::to_string(i % 50) + ".0", y = std::to_string(i / 50) + ".0";
        text += (i ? ",\n" : "") + std::string("{\"name\": \"Stroke\", \"position\": [") + x + ", " + y +
                ", 0.0], \"components\": [{\"type\": \"MeshFilter\"}, {\"type\": \"MeshRenderer\"}, "
                "{\"type\": \"InkLine\", \"points\": [[0.0, 0.0, 0.0], [0.5, 0.3, 0.0], [1.0, 0.0, 0.0]]}]}";
    }
    return text + "]}";
}

void BM_LoadRoomFromCachedBundle(benchmark::State& state) {
    // The process id keeps two runs at the same time out of each other's folders, and the removal
    // clears what an earlier process with the same id may have left.
    const fs::path root = fs::temp_directory_path() / ("olvex_bundle_bench_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "server");
    engine::Bundle bundle{"rooms",
                          {{"levels/BenchRoom.json", engine::BundleEntryKind::Scene, "",
                            Room(static_cast<int>(state.range(0)))}}};
    const std::string bytes = engine::WriteBundle(bundle);
    // Digest and size are taken from the very bytes written below, so the cached file can pass its
    // check.
    engine::BundleManifest manifest{"1.3.0",
                                    {{"rooms", engine::Sha256Hex(bytes), bytes.size(), {}, {"BenchRoom"}}}};
    engine::WriteFileAtomically(root / "server" / "rooms", bytes);
    engine::WriteFileAtomically(root / "server" / "Linux", manifest.Write());
    // Points a world at the shared data and server folders, steps it until the load ends, and
    // returns how many fetches its loader made. The common data folder is what lets a later world
    // find the bundle the first one cached.
    auto load = [&](engine::World& world) {
        world.system<engine::Platform>().SetDataFolder(root / "data");
        auto& loader = engine::BundleLoader::Of(world);
        loader.SetBaseAddress((root / "server").string());
        auto op = loader.LoadSceneAsync("rooms", "BenchRoom");
        auto& clock = static_cast<engine::ManualClock&>(world.clock());
        while (!op->isDone()) {
            clock.Advance(1.0 / 60.0);
            world.Step();
        }
        // A load that failed is done as well, so the error is looked at once the loop is over.
        if (!op->error().empty()) state.SkipWithError(op->error().c_str());
        return loader.fetchCount();
    };
    {
        engine::World warm(std::make_unique<engine::ManualClock>());
        content::RegisterAll(warm);
        load(warm);  // fills the cache
    }
    for (auto _ : state) {
        state.PauseTiming();
        {
            // Making the world and registering the content are untimed. The timer runs for the
            // load alone and stops again before the closing brace, so destroying the world is not
            // counted either.
            auto world = std::make_unique<engine::World>(std::make_unique<engine::ManualClock>());
            content::RegisterAll(*world);
            state.ResumeTiming();
            if (load(*world) != 0)
                state.SkipWithError("the room was fetched again, not taken from the cache");
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    fs::remove_all(root);
    state.counters["goal_ms"] = 60;
}
// The count is fixed because each iteration has costly untimed work, which the library does not
// see when it picks a count from the timed part.
BENCHMARK(BM_LoadRoomFromCachedBundle)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
