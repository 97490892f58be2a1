#pragma once
// The seed corpus of one fuzz target, for the tests that run it on every test run: each file's name
// and text, in name order. OLVEX_FUZZ_CORPUS is defined for *corpus_test.cpp files (tests/CMakeLists.txt).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace engine {

inline std::vector<std::pair<std::string, std::string>> ReadCorpus(const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        files.emplace_back(entry.path().filename().string(), text.str());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace engine
