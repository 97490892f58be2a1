/*
 * Produces a repeatable stream of random numbers and shapes it into floats, ints and points. The
 * samples all draw on NextUInt, which advances _s, so equal seeds give equal results only when the
 * calls match in order too.
 */
#include "engine/math/random.hpp"

#include <cmath>

#include "engine/math/math.hpp"

namespace engine {

void Random::InitState(uint32_t seed) {
    // Spread the seed over the state with a multiplicative step so nearby seeds differ early.
    _s[0] = seed;
    for (int i = 1; i < 4; ++i)
        _s[i] = 1812433253u * (_s[i - 1] ^ (_s[i - 1] >> 30)) + static_cast<uint32_t>(i);
    // The step only shifts and xors, so an all-zero state would yield zeros forever.
    if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0) _s[0] = 1;
}

uint32_t Random::NextUInt() {
    uint32_t t = _s[0] ^ (_s[0] << 11);
    _s[0] = _s[1];
    _s[1] = _s[2];
    _s[2] = _s[3];
    _s[3] = _s[3] ^ (_s[3] >> 19) ^ t ^ (t >> 8);
    return _s[3];
}

float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFF); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow an int.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
}

Vector2 Random::insideUnitCircle() {
    float a = Range(0.0f, 2.0f * Mathf::PI);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    float r = std::sqrt(value());
    return {r * std::cos(a), r * std::sin(a)};
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float a = Range(0.0f, 2.0f * Mathf::PI);
    float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

}  // namespace engine
