/*
 * Converts palette colours between number, name and RGB value. Names come from two hand-written
 * tables, while both RGB conversions walk OlvexColors::colorDictionary from the front, one
 * comparing keys and the other comparing colours. None has a name but no dictionary entry: as a
 * number it turns into white, and a colour without a match turns into None. Of these conversions,
 * only the failed colour search leaves a trace, as a log warning.
 */
#include "game/records/olvex_colors.hpp"

#include <string>

#include "engine/object/fields.hpp"
#include "engine/object/log.hpp"

namespace game {

// Thirty entries, the 29 colours and None. "DarkTurqoise" is spelled alike in the enumeration,
// here and in ToString; content that uses the text depends on that spelling.
std::span<const engine::FieldEnumName> FieldEnumNames(OlvexColor) {
    static constexpr engine::FieldEnumName names[] = {{"DamageRed", 0},
                                                      {"StickmanGray", 1},
                                                      {"Brown", 2},
                                                      {"Peach", 3},
                                                      {"LightPeach", 4},
                                                      {"AirForceBlue", 5},
                                                      {"BlizzardBlue", 6},
                                                      {"Purple", 7},
                                                      {"LightPurple", 8},
                                                      {"HunterGreen", 9},
                                                      {"LightHunterGreen", 10},
                                                      {"DarkTurqoise", 11},
                                                      {"LightTurquoise", 12},
                                                      {"DarkRed", 13},
                                                      {"LightRed", 14},
                                                      {"Pink", 15},
                                                      {"LightPink", 16},
                                                      {"Orange", 17},
                                                      {"OrangeYellow", 18},
                                                      {"Yellow", 19},
                                                      {"LightYellow", 20},
                                                      {"DarkGray", 21},
                                                      {"Gray", 22},
                                                      {"LightGray", 23},
                                                      {"White", 24},
                                                      {"DarkBlue", 25},
                                                      {"Blue", 26},
                                                      {"Green", 27},
                                                      {"LightGreen", 28},
                                                      {"None", 29}};
    return names;
}

// The value is the index into kNames, so the list has to keep the enumerators' order: OrangeYellow
// is 18 and stands at index 18.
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
    // The 30 is the length of kNames written by hand and has to change with it, since a larger
    // bound would read past the array. 29 gives "None", while 30 and -1 give "30" and "-1".
    return n >= 0 && n < 30 ? kNames[n] : std::to_string(n);
}

engine::Color OlvexColors::GetColorFromEnum(OlvexColor colorEnum) {
    // A search rather than an index, because the table is not in numeric order: DamageRed is 0 but
    // stands fifth, and indexing with 0 would return AirForceBlue.
    for (const auto& [key, color] : colorDictionary)
        if (key == colorEnum) return color;
    // Reached for None and for any number outside the enumeration. This is the engine's white, not
    // the palette's White, which is 243, 242, 227.
    return engine::Color::white();
}

OlvexColor OlvexColors::GetEnumFromColor(const engine::Color& color) {
    // The compare is approximate because channels are floats made by dividing by 255, and a colour
    // that was stored or computed may differ slightly. If two entries are close enough to match,
    // the earlier one wins, so the table's order is part of the result.
    for (const auto& [key, value] : colorDictionary)
        if (engine::Approximately(value, color)) return key;
    engine::Log::Warning("Color not found");
    // The way back is lossy: GetColorFromEnum turns None into white, so the unmatched colour is
    // gone if the enumerator is all that is kept.
    return OlvexColor::None;
}

}  // namespace game
