/*
 * Converts colours between floats and bytes, and blends byte colours channel by channel.
 */
#include "engine/math/color.hpp"

#include <cmath>

namespace engine {

namespace {
// Clamps first, so the result fits a byte; 0.5 gives 127.5, which rounds to 128.
uint8_t ToByte(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<uint8_t>(std::lround(v * 255.0f));
}
}  // namespace

Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color32 Lerp(const Color32& x, const Color32& y, float t) {
    // From 10 to 20 at t = 0.25 gives 12.5, rounded to 13.
    auto mix = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
    };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

Color ToColor(const Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace engine
