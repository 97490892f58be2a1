// Writing and reading the drawing record at a large but real size: 100 drawings of 30 strokes with 60
// points each (about 6 MB of text). Reading is compared with nlohmann-json's own parse of the same
// text into its tree, the cost of any well-kept general reader.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "engine/object/log.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/core/json/json_value.hpp"
#include "game/records/olvex_colors.hpp"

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
std::pair<size_t, size_t> Counted(const DrawingSaveData& r) {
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
    const auto expected = Counted(Record());
    for (auto _ : state) {
        DrawingSaveData read = JsonConvert::Parse<DrawingSaveData>(text);
        if (Counted(read) != expected) {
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

// The text reader alone, without turning the tree into records.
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
