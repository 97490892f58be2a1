/*
 * Turns an effect kind into its name.
 */
#include "game/fx/fx_type.hpp"

#include <array>

namespace game {

std::string_view FXTypeName(FXType type) {
    // Indexed by the enum value, so the order must match: Claw is 2, the third name.
    static constexpr std::array<std::string_view, kFXTypeCount> kNames{"Alert", "Bite", "Claw", "Hit",
                                                                       "Slash"};
    int i = static_cast<int>(type);
    return IsFXType(i) ? kNames[static_cast<size_t>(i)] : "Unknown";
}

}  // namespace game
