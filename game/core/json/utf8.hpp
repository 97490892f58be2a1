#pragma once
// UTF-8 decoding and encoding for the JSON text: strings are UTF-8 in memory, and bytes that do not
// form a valid sequence stand for the replacement character, one per bad byte.
#include <cstddef>
#include <string>

namespace game::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code point at `p` (of `avail` bytes, at least 1) and how many bytes it took.
inline char32_t Decode(const char* p, size_t avail, size_t& used) {
    auto b = [&](size_t i) { return static_cast<unsigned char>(p[i]); };
    unsigned char c = b(0);
    used = 1;
    if (c < 0x80) return c;
    size_t n;
    char32_t cp, min;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2, cp = c & 0x1F, min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3, cp = c & 0x0F, min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return kReplacement;
    }
    if (avail < n) return kReplacement;
    for (size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    used = n;
    return cp;
}

// Whether the `used` bytes at `p` are the replacement character's own encoding, which stands for
// itself, not for bytes that had no character.
inline bool IsReplacementText(const char* p, size_t used) {
    return used == 3 && static_cast<unsigned char>(p[0]) == 0xEF &&
           static_cast<unsigned char>(p[1]) == 0xBF && static_cast<unsigned char>(p[2]) == 0xBD;
}

inline void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace game::Utf8
