#pragma once
// A seedable random source (xorshift128). Float ranges include both ends; int ranges exclude the maximum.
#include <cstdint>

#include "engine/math/vector.hpp"

namespace engine {

class Random {
public:
    explicit Random(uint32_t seed = 0x2545F491u) { InitState(seed); }
    void InitState(uint32_t seed);
    uint32_t NextUInt();
    // In [0, 1], both ends included.
    float value();
    float Range(float min, float max);
    // In [min, max); min when max <= min.
    int Range(int min, int max);
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();

private:
    uint32_t _s[4]{};
};

}  // namespace engine
