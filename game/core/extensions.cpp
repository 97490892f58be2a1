/*
 * Packs a colour into one 32-bit number, red in the top byte, and unpacks it again.
 */
#include "game/core/extensions.hpp"

namespace game {

uint32_t Extensions::ToUInt(const engine::Color& color) {
    engine::Color32 c = engine::ToColor32(color);
    return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | uint32_t{c.a};
}

engine::Color Extensions::ToColor(uint32_t rgba) {
    // Each cast keeps the low eight bits: 0x11223344 >> 16 is 0x1122, so green is 0x22.
    engine::Color32 c{static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                      static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
    return engine::ToColor(c);
}

}  // namespace game
