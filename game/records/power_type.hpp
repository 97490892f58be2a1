#pragma once
// The colours of wire power. Shared by the wires, their power boxes and the constant tables (which map
// each to the colour it is drawn in), and stored by number in the content, so the numbers are fixed.
#include <cstdint>
#include <span>

#include "engine/object/fields.hpp"

namespace game {

enum class PowerType : int32_t { None = 0, Any = 1, Green = 2, Red = 3, Yellow = 4, Blue = 5, Orange = 6 };
inline std::span<const engine::FieldEnumName> FieldEnumNames(PowerType) {
    static constexpr engine::FieldEnumName names[] = {{"None", 0},   {"Any", 1},  {"Green", 2}, {"Red", 3},
                                                      {"Yellow", 4}, {"Blue", 5}, {"Orange", 6}};
    return names;
}

}  // namespace game
