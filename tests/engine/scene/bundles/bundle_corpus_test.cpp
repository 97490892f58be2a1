// A short fuzzing pass on every test run: the bundle fuzz target's seeds and a fixed set of mutations
// of them go through the bundle and manifest readers under the sanitizers.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "fuzz/bundle_fuzz_check.hpp"
#include "tests/support/corpus.hpp"

namespace engine {
namespace {

TEST(BundleCorpus, SeedsAndTheirMutationsAreReadOrRefusedWithAReason) {
    auto files = ReadCorpus(std::filesystem::path(OLVEX_FUZZ_CORPUS) / "bundle_fuzz");
    ASSERT_GE(files.size(), 3u);
    static constexpr char kTokens[][12] = {"{",    "}",  "[",      "]",      ",", "\"",
                                           "null", "-1", "\"..\"", "\"/x\"", "\n"};
    std::mt19937 rng(20261230);
    for (const auto& [name, seed] : files) {
        ASSERT_EQ(fuzz::CheckBundleBytes(seed), "") << name;
        for (int i = 0; i < 300; ++i) {
            const std::string bytes = MutateSeed(seed, rng, kTokens, files, 3, true);
            ASSERT_EQ(fuzz::CheckBundleBytes(bytes), "") << name;
        }
    }
}

}  // namespace
}  // namespace engine
