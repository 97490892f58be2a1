// Writing and reading the drawing record at a large but real size: 100 drawings of 30 strokes with 60
// points each (about 7 MB of text). Reading is compared with nlohmann-json's own parse of the same
// text into its tree, the cost of any well-kept general reader, timed in turn with it so that load on
// the machine falls on both alike. The bytes a read allocates are counted by this program's own
// operator new.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "engine/object/log.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/core/json/json_value.hpp"
#include "game/records/olvex_colors.hpp"

// ---- the bytes allocated while counting, and their peak

namespace {
std::atomic<bool> gCounting{false};
std::atomic<int64_t> gLive{0}, gPeak{0};

void* Counted(void* p) {
    if (!p) throw std::bad_alloc();
    if (gCounting.load(std::memory_order_relaxed)) {
        int64_t live =
            gLive.fetch_add(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed) +
            static_cast<int64_t>(malloc_usable_size(p));
        if (live > gPeak.load(std::memory_order_relaxed)) gPeak.store(live, std::memory_order_relaxed);
    }
    return p;
}

void Release(void* p) {
    if (!p) return;
    if (gCounting.load(std::memory_order_relaxed))
        gLive.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

void* Aligned(std::size_t size, std::align_val_t align) {
    auto a = static_cast<std::size_t>(align);
    return Counted(std::aligned_alloc(a, (size + a - 1) / a * a));
}
}  // namespace

void* operator new(std::size_t size) { return Counted(std::malloc(size ? size : 1)); }
void* operator new[](std::size_t size) { return Counted(std::malloc(size ? size : 1)); }
void* operator new(std::size_t size, std::align_val_t align) { return Aligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return Aligned(size, align); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }

namespace {

using namespace game;

DrawingData MakeDrawing(std::mt19937& rng, DrawingType type, int n) {
    std::uniform_real_distribution<float> coord(-3.0f, 3.0f);
    DrawingData d;
    d.type = type;
    d.name = "Drawing " + std::to_string(n);
    d.lastModified = *DateTime::FromFields({2024, 3, 1 + n % 28, 12, n % 60, 7, 420'000});
    d.lines.emplace();
    for (int s = 0; s < 30; ++s) {
        LineData line;
        const auto& [key, color] = OlvexColors::colorDictionary[static_cast<size_t>(s) % 29];
        line.color = {color.r, color.g, color.b, color.a};
        line.thickness = 0.05f + 0.01f * static_cast<float>(s % 5);
        line.zIndex = 1 + s % 3;
        line.simplified = s % 2 == 0;
        line.points.emplace();
        for (int p = 0; p < 60; ++p) line.points->emplace_back(coord(rng), coord(rng), 0.0f);
        d.lines->push_back(std::move(line));
    }
    return d;
}

const DrawingSaveData& Record() {
    static const DrawingSaveData record = [] {
        std::mt19937 rng(42);
        DrawingSaveData r;
        int n = 0;
        for (auto [set, type] : {std::pair{&r.stickmen, DrawingType::Stickman},
                                 {&r.friends, DrawingType::Friend},
                                 {&r.pickaxes, DrawingType::Pickaxe},
                                 {&r.swords, DrawingType::Sword},
                                 {&r.keys, DrawingType::Key}})
            for (int16_t slot = 0; slot < 20; ++slot) (*set)->Set(slot, MakeDrawing(rng, type, n++));
        return r;
    }();
    return record;
}

const std::string& Text() {
    static const std::string text = JsonConvert::SerializeObject(Record());
    return text;
}

void BM_WriteDrawingRecord(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(JsonConvert::SerializeObject(Record()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(BM_WriteDrawingRecord)->Unit(benchmark::kMillisecond);

// Drawings and points in a record read back, so a reader that stops early or drops entries fails.
std::pair<size_t, size_t> DrawingsAndPoints(const DrawingSaveData& r) {
    size_t drawings = 0, points = 0;
    for (const auto* set : {&r.stickmen, &r.friends, &r.pickaxes, &r.swords, &r.keys}) {
        if (!*set) continue;
        for (const auto& entry : **set) {
            ++drawings;
            if (!entry.second.lines) continue;
            for (const LineData& line : *entry.second.lines) points += line.points ? line.points->size() : 0;
        }
    }
    return {drawings, points};
}

void BM_ReadDrawingRecord(benchmark::State& state) {
    const std::string& text = Text();
    const auto expected = DrawingsAndPoints(Record());
    for (auto _ : state) {
        DrawingSaveData read = JsonConvert::Parse<DrawingSaveData>(text);
        if (DrawingsAndPoints(read) != expected) {
            state.SkipWithError("the record read back lacks drawings or points");
            break;
        }
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["drawings"] = static_cast<double>(expected.first);
    state.SetLabel("goal: >= 300 MB/s");
}
BENCHMARK(BM_ReadDrawingRecord)->Unit(benchmark::kMillisecond);

// The same speed as a ratio: the record read over nlohmann-json's parse of the same text, the two in
// turn. The goal is a third of the ratio the reader that built a tree first had (0.52, median of 15
// on a loaded machine). The allocator tidies what each side freed outside the timing: otherwise the
// millions of nodes one side frees are sorted by the other's first allocations.
void BM_ReadRecordOverNlohmann(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::string& text = Text();
    const auto expected = DrawingsAndPoints(Record());
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        auto read = std::make_unique<DrawingSaveData>(JsonConvert::Parse<DrawingSaveData>(text));
        auto t1 = Clock::now();
        bool complete = DrawingsAndPoints(*read) == expected;
        read.reset();
        malloc_trim(0);
        auto t2 = Clock::now();
        auto tree = std::make_unique<nlohmann::json>(nlohmann::json::parse(text));
        auto t3 = Clock::now();
        tree.reset();
        malloc_trim(0);
        if (!complete) {
            state.SkipWithError("the record read back lacks drawings or points");
            break;
        }
        ours += std::chrono::duration<double>(t1 - t0).count();
        theirs += std::chrono::duration<double>(t3 - t2).count();
    }
    state.counters["ratio"] = ours / theirs;
    state.counters["ratio_goal"] = 0.17;
    state.SetLabel("goal: ratio (record read / nlohmann parse) < 0.17");
}
BENCHMARK(BM_ReadRecordOverNlohmann)->Unit(benchmark::kMillisecond);

// The peak of the bytes allocated while a record is read, the record itself included, over the
// text's size.
void BM_ReadPeakMemoryRatio(benchmark::State& state) {
    const std::string& text = Text();
    double peak = 0;
    for (auto _ : state) {
        gLive = 0;
        gPeak = 0;
        gCounting = true;
        {
            DrawingSaveData read = JsonConvert::Parse<DrawingSaveData>(text);
            benchmark::DoNotOptimize(read);
            gCounting = false;
        }
        peak = std::max(peak, static_cast<double>(gPeak.load()));
    }
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["ratio"] = peak / static_cast<double>(text.size());
    state.counters["ratio_goal"] = 3.0;
    state.SetLabel("goal: ratio (peak bytes allocated while reading / text bytes) < 3");
}
BENCHMARK(BM_ReadPeakMemoryRatio)->Unit(benchmark::kMillisecond);

// The text reader alone, building the tree of every value.
void BM_ReadTextTree(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) benchmark::DoNotOptimize(JsonText::Read(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadTextTree)->Unit(benchmark::kMillisecond);

// The yardstick: reading within 1.5 times this.
void BM_NlohmannParseIntoItsTree(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannParseIntoItsTree)->Unit(benchmark::kMillisecond);

}  // namespace
