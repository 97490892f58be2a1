#pragma once
// A list of strings read from a saved text: an item that was not a string there is kept as an absent
// string (std::nullopt), so the list reads and writes back with the same length and order.
#include <optional>
#include <string>
#include <vector>

namespace game {

using StringList = std::vector<std::optional<std::string>>;

}  // namespace game
