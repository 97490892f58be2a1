// The platform's costs on the main thread: preference reads, draining results that other threads
// handed over, and gzip of a drawing-sized body.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/gzip.hpp"
#include "engine/platform/main_thread_queue.hpp"
#include "engine/platform/preference_store.hpp"

namespace {

std::filesystem::path BenchFile() {
    return std::filesystem::temp_directory_path() /
           ("olvex-bench-prefs-" + std::to_string(::getpid()) + ".json");
}

void BM_PreferenceRead(benchmark::State& state) {
    engine::PreferenceStore store(BenchFile());
    for (int i = 0; i < 50; ++i) store.SetInt("key" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("key25"));
}
BENCHMARK(BM_PreferenceRead);

// A save of a typical store (a few dozen keys and one large JSON text), flush to the device included.
void BM_PreferenceSave(benchmark::State& state) {
    auto file = BenchFile();
    engine::PreferenceStore store(file);
    for (int i = 0; i < 30; ++i) store.SetInt("key" + std::to_string(i), i);
    store.SetString("saveData", std::string(20000, 'x'));
    for (auto _ : state) benchmark::DoNotOptimize(store.Save());
    std::filesystem::remove(file);
}
BENCHMARK(BM_PreferenceSave)->Unit(benchmark::kMicrosecond);

// A frame's drain of finished requests: the cost per item handed over.
void BM_MainThreadDrain(benchmark::State& state) {
    engine::MainThreadQueue queue;
    int sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) queue.Post([&sum] { ++sum; });
        queue.Drain();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_MainThreadDrain)->Unit(benchmark::kMicrosecond);

void BM_GzipRoundTrip(benchmark::State& state) {
    std::string json;
    for (int i = 0; i < 2000; ++i)
        json += "{\"x\":" + std::to_string(i * 0.37) + ",\"y\":" + std::to_string(i) + "},";
    for (auto _ : state) benchmark::DoNotOptimize(engine::GzipDecompress(engine::GzipCompress(json)));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_GzipRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
