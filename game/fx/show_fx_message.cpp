/*
 * Converts effect requests to and from comma-separated text. Parsing splits the text, checks the
 * field count and then reads the fields in order; the first bad one ends the parse with a logged
 * reason and an empty result. Formatting writes the same six fields in the same order, so a
 * request with a valid kind and finite numbers can be parsed back.
 */
#include "game/fx/show_fx_message.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/object/log.hpp"

namespace game {

namespace {

// The fields are views into `text` and must not outlive it. Empty fields are kept: "1,,2" gives
// three, and an empty text gives one.
std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        fields.push_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

// from_chars ignores the locale, so "1.5" reads the same on every device.
template <class T>
bool ReadNumber(std::string_view field, T& out) {
    if (field.empty()) return false;
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, out);
    // The whole field must be used up: "12abc" stops at the 'a' and is refused, and a leading
    // space fails at once.
    if (ec != std::errc() || ptr != end) return false;
    // from_chars accepts "inf" and "nan" for floating types, so they are refused here.
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

std::optional<ShowFXRequest> Reject(std::string_view text, std::string_view why) {
    engine::Log::Error("FXManager: showfx text \"" + std::string(text) + "\" ignored: " + std::string(why));
    return std::nullopt;
}

void AppendNumber(std::string& out, float value) {
    std::array<char, 32> buffer{};
    auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), ec == std::errc() ? ptr : buffer.data());
}

}  // namespace

std::optional<ShowFXRequest> ParseShowFX(std::string_view text) {
    std::vector<std::string_view> f = SplitFields(text);
    if (f.size() != 6) return Reject(text, "it needs six comma-separated fields");
    int kind = 0, facing = 0;
    ShowFXRequest request;
    if (!ReadNumber(f[0], kind)) return Reject(text, "the kind is not an integer");
    // Tested while still a plain integer, before the cast to FXType below.
    if (!IsFXType(kind)) return Reject(text, "the kind is not 0 to 4");
    if (!ReadNumber(f[1], request.position.x) || !ReadNumber(f[2], request.position.y) ||
        !ReadNumber(f[3], request.position.z)) {
        return Reject(text, "the position is not three numbers");
    }
    if (!ReadNumber(f[4], request.scale)) return Reject(text, "the scale is not a number");
    if (!ReadNumber(f[5], facing)) return Reject(text, "the facing is not an integer");
    request.type = static_cast<FXType>(kind);
    request.flipped = facing == 0;
    return request;
}

std::string FormatShowFX(const ShowFXRequest& request) {
    std::string out = std::to_string(static_cast<int>(request.type));
    for (float v : {request.position.x, request.position.y, request.position.z, request.scale}) {
        out += ',';
        AppendNumber(out, v);
    }
    out += request.flipped ? ",0" : ",1";
    return out;
}

}  // namespace game
