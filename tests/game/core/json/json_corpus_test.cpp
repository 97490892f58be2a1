// A short fuzzing pass on every test run: the seed corpus of the JSON fuzz target and a fixed set of
// mutations of it go through every reader under the sanitizers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/object/log.hpp"
#include "fuzz/json_fuzz_check.hpp"
#include "tests/support/corpus.hpp"

namespace game {
namespace {

std::vector<std::pair<std::string, std::string>> Corpus() {
    return engine::ReadCorpus(std::filesystem::path(OLVEX_FUZZ_CORPUS) / "json_fuzz");
}

class JsonCorpus : public ::testing::Test {
protected:
    void SetUp() override {
        _sink = engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        JsonConvert::SetRandomSource([] { return uint64_t{123456789}; });
    }
    void TearDown() override {
        engine::Log::SetSink(_sink);
        JsonConvert::SetRandomSource(nullptr);
    }
    engine::Log::Sink _sink;
};

TEST_F(JsonCorpus, SeedsPassEveryReader) {
    auto files = Corpus();
    ASSERT_GE(files.size(), 20u);
    for (const auto& [name, text] : files) EXPECT_EQ(fuzz::CheckJsonText(text), "") << name;
}

TEST_F(JsonCorpus, MutatedSeedsPassEveryReader) {
    static constexpr char kTokens[][8] = {"{",   "}",    "[",    "]",       ",",      ":",    "\"",
                                          "\\u", "null", "1.0",  "-1",      "1e5",    "true", "\"a\"",
                                          "{}",  "[]",   "\xff", "\\ud83d", "/Date(", "0001"};
    auto files = Corpus();
    std::mt19937 rng(20151208);
    int runs = 0, mutated = 0;
    for (const auto& [name, seed] : files) {
        // The largest seeds are for the fuzzer's long runs; here each pass whole (above).
        if (seed.size() > size_t{64} * 1024) continue;
        ++mutated;
        for (int i = 0; i < 300; ++i) {
            const std::string text = engine::MutateSeed(seed, rng, kTokens, files, 4, true);
            std::string failure = fuzz::CheckJsonText(text);
            ASSERT_EQ(failure, "") << name << " mutated to " << text;
            ++runs;
        }
    }
    EXPECT_EQ(runs, mutated * 300);
    EXPECT_GE(mutated, 20);
}

}  // namespace
}  // namespace game
