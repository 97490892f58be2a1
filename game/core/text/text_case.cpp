/*
 * Changes letter case, fills placeholders, prints numbers and escapes URI text, with results that
 * do not follow the language of the device. ToUpper and ToLower each hand a mapping function to
 * MapCodePoints, which walks the UTF-8 text by code point; both mappings share the one locale from
 * CaseLocale. The other functions work alone, apart from FixedVector, which is built on Fixed.
 */
#include "game/core/text/text_case.hpp"

#include <locale.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cwctype>

#include "engine/object/log.hpp"
#include "game/core/json/utf8.hpp"

namespace game::Text {

namespace {

// C.UTF-8 carries the Unicode case tables; without it only ASCII letters change.
locale_t CaseLocale() {
    // Made once, on first use, so the warning is logged once too; the locale is kept for the life
    // of the process.
    static const locale_t locale = [] {
        locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (!made) engine::Log::Warning("Text: no C.UTF-8 locale, letter case changes ASCII letters only");
        return made;
    }();
    return locale;
}

template <class Map>
std::string MapCodePoints(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t used = 1;
        const char32_t cp = Utf8::Decode(text.data() + i, text.size() - i, used);
        // A real U+FFFD in the text takes three bytes, so used == 1 tells a failed decode apart
        // from it.
        if (cp == Utf8::kReplacement && used == 1 && static_cast<unsigned char>(text[i]) >= 0x80) {
            out += text[i];  // a stray byte is kept, not turned into a replacement character
        } else {
            Utf8::Append(out, map(cp));
        }
        i += used;
    }
    return out;
}

char32_t Upper(char32_t cp) {
    if (locale_t l = CaseLocale()) return static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), l));
    return cp >= U'a' && cp <= U'z' ? cp - 32 : cp;
}

char32_t Lower(char32_t cp) {
    if (locale_t l = CaseLocale()) return static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), l));
    return cp >= U'A' && cp <= U'Z' ? cp + 32 : cp;
}

}  // namespace

std::string ToUpper(std::string_view text) { return MapCodePoints(text, Upper); }
std::string ToLower(std::string_view text) { return MapCodePoints(text, Lower); }

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    // An empty placeholder is found at every position, so the loop would never end.
    if (placeholder.empty()) return;
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

std::string Fixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    const double scale = std::pow(10.0, decimals);
    // Rounded here because printf can round an exact tie to the even digit: 0.25 with one decimal
    // becomes 2.5, then 3, then 0.3, where printf alone may give 0.2.
    double rounded = std::round(value * scale) / scale;  // half away from zero
    if (rounded == 0) rounded = 0;                       // no "-0.0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    std::string out = buffer;
    for (char& c : out) {
        if (c == ',') c = '.';  // whatever the C locale of the process says
    }
    return out;
}

std::string FixedVector(const engine::Vector3& v) {
    return "(" + Fixed(v.x, 1) + ", " + Fixed(v.y, 1) + ", " + Fixed(v.z, 1) + ")";
}

std::string EscapeUriComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Without the cast a byte from 0x80 up could be negative, and c >> 4 would index outside
        // kHex. The byte 0xC3 gives 12 and 3, so %C3.
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace game::Text
