#pragma once
// Text helpers the screens and world objects share: case over all of Unicode (a whole code point at a
// time, so accented and non-Latin letters change too), the fixed number forms that stored ids and
// labels print, and URI escaping.
#include <string>
#include <string_view>

#include "engine/math/vector.hpp"

namespace game::Text {

// Simple (one to one) Unicode case mappings, by the invariant rules; bytes that are not valid UTF-8
// stay as they are.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Every `placeholder` in `text` replaced by `value`; a value holding the placeholder is not replaced
// again.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value);

// `value` with exactly `decimals` digits after a point (never a comma, whatever the device's
// language), rounded half away from zero: Fixed(12, 1) is "12.0", Fixed(-0.04, 1) is "0.0".
std::string Fixed(double value, int decimals);
// "(x, y, z)" with one decimal each, the form world objects' stored ids are built from.
std::string FixedVector(const engine::Vector3& v);

// Percent-encodes every byte outside the unreserved URI characters (letters, digits, "-", ".", "_",
// "~"), so a value cannot add parameters or a path to the address it is put into.
std::string EscapeUriComponent(std::string_view text);

}  // namespace game::Text
