#pragma once
// The kinds of short sprite effect. The value is also the effect's slot in the effects manager's pool
// and the number carried by "showfx" messages, so the values never change.
#include <cstdint>
#include <string_view>

namespace game {

enum class FXType : int32_t { Alert = 0, Bite = 1, Claw = 2, Hit = 3, Slash = 4 };

inline constexpr int kFXTypeCount = 5;

inline constexpr bool IsFXType(int value) { return value >= 0 && value < kFXTypeCount; }

// "Alert", "Bite", "Claw", "Hit", "Slash"; "Unknown" for a value outside the enumeration.
std::string_view FXTypeName(FXType type);

}  // namespace game
