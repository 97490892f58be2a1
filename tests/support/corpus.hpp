#pragma once
// The seed corpus of one fuzz target, for the tests that run it on every test run: each file's name
// and text, in name order. OLVEX_FUZZ_CORPUS is defined for *corpus_test.cpp files (tests/CMakeLists.txt).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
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

// The seeds mutated by the corpus tests: one to `maxEdits` random edits of `text`, each a byte flipped,
// a token put in, up to 16 bytes cut, (with `truncates`) the rest cut off, or a piece of another
// file of `files` spliced in.
template <size_t N, size_t W>
std::string MutateSeed(std::string text, std::mt19937& rng, const char (&tokens)[N][W],
                       const std::vector<std::pair<std::string, std::string>>& files, int maxEdits,
                       bool truncates) {
    const int edits = 1 + static_cast<int>(rng() % static_cast<unsigned>(maxEdits));
    for (int e = 0; e < edits; ++e) {
        size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
        unsigned kind = rng() % (truncates ? 5u : 4u);
        if (!truncates && kind == 3) kind = 4;
        switch (kind) {
            case 0:
                if (at < text.size()) text[at] = static_cast<char>(rng());
                break;
            case 1:
                text.insert(at, tokens[rng() % N]);
                break;
            case 2:
                text.erase(at, 1 + rng() % 16);
                break;
            case 3:
                text.resize(at);
                break;
            default: {
                const std::string& other = files[rng() % files.size()].second;
                size_t from = other.empty() ? 0 : rng() % other.size();
                text.insert(at, other.substr(from, 1 + rng() % 64));
            }
        }
    }
    return text;
}

}  // namespace engine
