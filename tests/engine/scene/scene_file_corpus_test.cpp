// A short fuzzing pass on every test run: the scene-file fuzz target's seeds and a fixed set of
// mutations of them are read, built, written and read back under the sanitizers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "fuzz/scene_file_fuzz_check.hpp"
#include "tests/support/corpus.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

std::vector<std::pair<std::string, std::string>> Corpus() {
    return engine::ReadCorpus(std::filesystem::path(OLVEX_FUZZ_CORPUS) / "scene_file_fuzz");
}

TEST(SceneFileCorpus, SeedsAndTheirMutationsReadBuildAndWriteBackTheSame) {
    TestWorld w;
    content::RegisterAll(w);
    static constexpr char kTokens[][12] = {
        "{",     "}",  "[",  "]", ",",     ":",   "\"",      "null",     "1e39",         "-1",       "true",
        "\"a\"", "{}", "[]", "/", "\".\"", "[1]", "\"/UI\"", "\"type\"", "\"template\"", "[0,0,0,0]"};
    auto files = Corpus();
    ASSERT_GE(files.size(), 3u);
    std::mt19937 rng(20261229);
    for (const auto& [name, seed] : files) {
        ASSERT_EQ(fuzz::CheckSceneText(w, seed), "") << name;
        for (int i = 0; i < 150; ++i) {
            const std::string text = MutateSeed(seed, rng, kTokens, files, 3, false);
            ASSERT_EQ(fuzz::CheckSceneText(w, text), "") << name << " mutated to " << text;
        }
    }
}

}  // namespace
}  // namespace engine
