/*
 * Defines the palette as compile-time constants and ties them to stable numbers. Rgb builds each
 * colour once from 8-bit channels; colorDictionary pairs the enumerated ones with their numbers,
 * and GetColorFromEnum and GetEnumFromColor search that table. AvailableColors and StartingColors
 * hold enumerators, not RGB values, so an entry becomes something to draw through
 * GetColorFromEnum. A new colour therefore needs an enumerator, a constant, a dictionary entry and
 * a name in both name tables, and a place in AvailableColors if the picker is to offer it.
 */
#pragma once
// The game's fixed palette: the named colours, and the tables that decide what the colour picker
// offers (the starting colours, and the full set whose other colours the huelings unlock).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "engine/math/color.hpp"

namespace engine {
// A declaration is enough for the std::span return type below. Code that reads the entries needs
// the full type from engine/object/fields.hpp.
struct FieldEnumName;
}

namespace game {

// These numbers are independent of the order in colorDictionary and in the picker. ToString uses
// them as indexes into its list of names, so they have to run from 0 without gaps.
enum class OlvexColor : int32_t {
    // Zero is a real colour: a zero-initialised OlvexColor means DamageRed, not None.
    DamageRed = 0,
    StickmanGray = 1,
    Brown = 2,
    Peach = 3,
    LightPeach = 4,
    AirForceBlue = 5,
    BlizzardBlue = 6,
    Purple = 7,
    LightPurple = 8,
    HunterGreen = 9,
    LightHunterGreen = 10,
    DarkTurqoise = 11,
    LightTurquoise = 12,
    DarkRed = 13,
    LightRed = 14,
    Pink = 15,
    LightPink = 16,
    Orange = 17,
    OrangeYellow = 18,
    Yellow = 19,
    LightYellow = 20,
    DarkGray = 21,
    Gray = 22,
    LightGray = 23,
    White = 24,
    DarkBlue = 25,
    Blue = 26,
    Green = 27,
    LightGreen = 28,
    // Has no constant and no dictionary entry. As the highest number it bounds the range ToString
    // can name; a colour put before it would shift its value, and one added after it would be 30
    // and need that bound raised.
    None = 29,
};

// A value outside 0 to 29 comes back as its decimal number.
std::string ToString(OlvexColor value);
// The names content files give the colours.
std::span<const engine::FieldEnumName> FieldEnumNames(OlvexColor);

namespace palette_detail {
// Palette colours are given as 8-bit channels, opaque.
constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
}  // namespace palette_detail

// Holds static members only, so no object is needed and the tables cannot change at run time. The
// array sizes below are written by hand: too many entries fail to compile, but a list of
// enumerators shorter than its size is filled up with value 0, which is DamageRed.
struct OlvexColors {
    // Rgb divides each channel by 255.0f, so 210 becomes about 0.824 and the two zeros stay 0;
    // alpha is 1.
    static constexpr engine::Color DamageRed = palette_detail::Rgb(210, 0, 0);
    static constexpr engine::Color StickmanGray = palette_detail::Rgb(93, 73, 68);
    static constexpr engine::Color Brown = palette_detail::Rgb(195, 118, 73);
    static constexpr engine::Color Peach = palette_detail::Rgb(235, 168, 108);
    static constexpr engine::Color LightPeach = palette_detail::Rgb(255, 212, 174);
    static constexpr engine::Color AirForceBlue = palette_detail::Rgb(88, 141, 161);
    static constexpr engine::Color BlizzardBlue = palette_detail::Rgb(156, 217, 240);
    static constexpr engine::Color Purple = palette_detail::Rgb(96, 42, 147);
    static constexpr engine::Color LightPurple = palette_detail::Rgb(141, 51, 226);
    static constexpr engine::Color HunterGreen = palette_detail::Rgb(117, 191, 18);
    static constexpr engine::Color LightHunterGreen = palette_detail::Rgb(206, 235, 149);
    static constexpr engine::Color DarkTurqoise = palette_detail::Rgb(88, 144, 137);
    static constexpr engine::Color LightTurquoise = palette_detail::Rgb(143, 219, 209);
    static constexpr engine::Color DarkRed = palette_detail::Rgb(171, 78, 77);
    static constexpr engine::Color LightRed = palette_detail::Rgb(226, 69, 65);
    static constexpr engine::Color Pink = palette_detail::Rgb(220, 80, 163);
    static constexpr engine::Color LightPink = palette_detail::Rgb(255, 146, 211);
    static constexpr engine::Color Orange = palette_detail::Rgb(225, 106, 35);
    static constexpr engine::Color OrangeYellow = palette_detail::Rgb(255, 197, 86);
    static constexpr engine::Color Yellow = palette_detail::Rgb(255, 233, 114);
    // Differs from Yellow only in green, 253 against 233, or about 0.078 after the division. If
    // the compare in GetEnumFromColor were loose enough to bridge that, Yellow would be reported
    // as LightYellow, which comes earlier in colorDictionary.
    static constexpr engine::Color LightYellow = palette_detail::Rgb(255, 253, 114);
    // Equal channels make this and the next two neutral greys, while StickmanGray, at 93, 73, 68,
    // leans towards brown.
    static constexpr engine::Color DarkGray = palette_detail::Rgb(92, 92, 92);
    static constexpr engine::Color Gray = palette_detail::Rgb(122, 122, 122);
    static constexpr engine::Color LightGray = palette_detail::Rgb(171, 171, 171);
    // An off-white with blue lowest, at 227. It is a separate value from the engine white that
    // stands for None.
    static constexpr engine::Color White = palette_detail::Rgb(243, 242, 227);
    // Shares red 88 and blue 161 with AirForceBlue; green alone tells them apart, 117 against 141,
    // or about 0.094 after the division.
    static constexpr engine::Color DarkBlue = palette_detail::Rgb(88, 117, 161);
    static constexpr engine::Color Blue = palette_detail::Rgb(136, 172, 227);
    static constexpr engine::Color Green = palette_detail::Rgb(70, 148, 64);
    static constexpr engine::Color LightGreen = palette_detail::Rgb(131, 225, 124);
    // Wire power colours; they have no enumerator.
    static constexpr engine::Color PowerGreen = palette_detail::Rgb(85, 255, 0);
    // Like the other two power colours it is missing from colorDictionary, so GetEnumFromColor has
    // no entry of its own to find for it.
    static constexpr engine::Color PowerBlue = palette_detail::Rgb(34, 153, 221);
    static constexpr engine::Color PowerOrange = palette_detail::Rgb(255, 153, 0);

    // The 29 enumerated colours. A colour lookup walks this table in this order.
    static constexpr std::array<std::pair<OlvexColor, engine::Color>, 29> colorDictionary{{
        {OlvexColor::AirForceBlue, AirForceBlue},
        {OlvexColor::BlizzardBlue, BlizzardBlue},
        {OlvexColor::Blue, Blue},
        {OlvexColor::Brown, Brown},
        {OlvexColor::DamageRed, DamageRed},
        {OlvexColor::DarkBlue, DarkBlue},
        {OlvexColor::DarkGray, DarkGray},
        {OlvexColor::DarkRed, DarkRed},
        {OlvexColor::DarkTurqoise, DarkTurqoise},
        {OlvexColor::Gray, Gray},
        {OlvexColor::Green, Green},
        {OlvexColor::HunterGreen, HunterGreen},
        {OlvexColor::LightGray, LightGray},
        {OlvexColor::LightGreen, LightGreen},
        {OlvexColor::LightHunterGreen, LightHunterGreen},
        {OlvexColor::LightPeach, LightPeach},
        {OlvexColor::LightPink, LightPink},
        {OlvexColor::LightPurple, LightPurple},
        {OlvexColor::LightRed, LightRed},
        {OlvexColor::LightTurquoise, LightTurquoise},
        {OlvexColor::LightYellow, LightYellow},
        {OlvexColor::Orange, Orange},
        {OlvexColor::OrangeYellow, OrangeYellow},
        {OlvexColor::Peach, Peach},
        {OlvexColor::Pink, Pink},
        {OlvexColor::Purple, Purple},
        {OlvexColor::StickmanGray, StickmanGray},
        {OlvexColor::White, White},
        {OlvexColor::Yellow, Yellow},
    }};

    // What the colour picker offers, in its order (every colour but DamageRed, LightPink, LightGreen).
    static constexpr std::array<OlvexColor, 26> AvailableColors{
        OlvexColor::StickmanGray, OlvexColor::Brown,
        OlvexColor::Peach,        OlvexColor::LightPeach,
        OlvexColor::AirForceBlue, OlvexColor::BlizzardBlue,
        OlvexColor::Purple,       OlvexColor::LightPurple,
        OlvexColor::HunterGreen,  OlvexColor::LightHunterGreen,
        OlvexColor::DarkTurqoise, OlvexColor::LightTurquoise,
        OlvexColor::DarkRed,      OlvexColor::LightRed,
        OlvexColor::Pink,         OlvexColor::Orange,
        OlvexColor::OrangeYellow, OlvexColor::Yellow,
        OlvexColor::LightYellow,  OlvexColor::DarkGray,
        OlvexColor::Gray,         OlvexColor::LightGray,
        OlvexColor::White,        OlvexColor::DarkBlue,
        OlvexColor::Blue,         OlvexColor::Green};

    // The colours every player has; the other available ones are unlocked by huelings.
    static constexpr std::array<OlvexColor, 12> StartingColors{
        OlvexColor::StickmanGray, OlvexColor::Brown, OlvexColor::Peach,  OlvexColor::LightPurple,
        OlvexColor::LightRed,     OlvexColor::Pink,  OlvexColor::Orange, OlvexColor::Yellow,
        OlvexColor::Gray,         OlvexColor::White, OlvexColor::Blue,   OlvexColor::Green};

    // White for a value with no colour (None).
    static engine::Color GetColorFromEnum(OlvexColor colorEnum);
    // The first table entry approximately equal to the colour; None, with a warning, when there is none.
    static OlvexColor GetEnumFromColor(const engine::Color& color);
};

}  // namespace game
