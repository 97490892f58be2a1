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
            std::string text = seed;
            int edits = 1 + static_cast<int>(rng() % 3);
            for (int e = 0; e < edits; ++e) {
                size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
                switch (rng() % 4) {
                    case 0:
                        if (at < text.size()) text[at] = static_cast<char>(rng());
                        break;
                    case 1:
                        text.insert(at, kTokens[rng() % std::size(kTokens)]);
                        break;
                    case 2:
                        text.erase(at, 1 + rng() % 16);
                        break;
                    default: {
                        const std::string& other = files[rng() % files.size()].second;
                        size_t from = other.empty() ? 0 : rng() % other.size();
                        text.insert(at, other.substr(from, 1 + rng() % 64));
                    }
                }
            }
            ASSERT_EQ(fuzz::CheckSceneText(w, text), "") << name << " mutated to " << text;
        }
    }
}

}  // namespace
}  // namespace engine
