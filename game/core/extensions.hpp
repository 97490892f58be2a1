#pragma once
// Conversions between the saved value records and the engine's vector and colour types.
#include <cstdint>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "game/records/vector_data.hpp"

namespace game {

struct Extensions {
    static Vector3Data ToVector3Data(const engine::Vector3& v) { return {v.x, v.y, v.z}; }
    static engine::Vector3 ToVector3(const Vector3Data& v) { return {v.x, v.y, v.z}; }
    // 0xRRGGBBAA of the colour's 8-bit channels.
    static uint32_t ToUInt(const engine::Color& color);
    static engine::Color ToColor(uint32_t rgba);
};

}  // namespace game
