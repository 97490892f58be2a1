#include "game/records/olvex_colors.hpp"

#include <string>

#include "engine/object/log.hpp"

namespace game {

std::string ToString(OlvexColor value) {
    static constexpr const char* kNames[] = {"DamageRed",
                                             "StickmanGray",
                                             "Brown",
                                             "Peach",
                                             "LightPeach",
                                             "AirForceBlue",
                                             "BlizzardBlue",
                                             "Purple",
                                             "LightPurple",
                                             "HunterGreen",
                                             "LightHunterGreen",
                                             "DarkTurqoise",
                                             "LightTurquoise",
                                             "DarkRed",
                                             "LightRed",
                                             "Pink",
                                             "LightPink",
                                             "Orange",
                                             "OrangeYellow",
                                             "Yellow",
                                             "LightYellow",
                                             "DarkGray",
                                             "Gray",
                                             "LightGray",
                                             "White",
                                             "DarkBlue",
                                             "Blue",
                                             "Green",
                                             "LightGreen",
                                             "None"};
    auto n = static_cast<int32_t>(value);
    return n >= 0 && n < 30 ? kNames[n] : std::to_string(n);
}

engine::Color OlvexColors::GetColorFromEnum(OlvexColor colorEnum) {
    for (const auto& [key, color] : colorDictionary)
        if (key == colorEnum) return color;
    return engine::Color::white();
}

OlvexColor OlvexColors::GetEnumFromColor(const engine::Color& color) {
    for (const auto& [key, value] : colorDictionary)
        if (engine::Approximately(value, color)) return key;
    engine::Log::Warning("Color not found");
    return OlvexColor::None;
}

}  // namespace game
