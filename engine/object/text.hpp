#pragma once
// Small helpers for text read from files, the network and the player.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// True for the ASCII white space characters: space, tab, line feed, vertical tab, form feed and
// carriage return. Bytes of multi-byte UTF-8 characters are never white space.
bool IsAsciiSpace(char c);

// `text` without the ASCII white space at its start and end.
std::string_view Trim(std::string_view text);

// A hash for maps keyed by std::string that can be searched with a std::string_view (or a literal)
// without building a string for each look-up; use it with std::equal_to<>.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The order of maps keyed by a (std::string, T) pair that can be searched with a
// (std::string_view, T) pair, again without building a string for each look-up.
template <class T>
struct TextPairLess {
    using is_transparent = void;
    using View = std::pair<std::string_view, T>;
    static View Of(const std::pair<std::string, T>& key) { return {key.first, key.second}; }
    static const View& Of(const View& view) { return view; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return Of(a) < Of(b);
    }
};

}  // namespace engine
