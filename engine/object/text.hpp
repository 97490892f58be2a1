#pragma once
// Small helpers for text read from files, the network and the player.
#include <string_view>

namespace engine {

// True for the ASCII white space characters: space, tab, line feed, vertical tab, form feed and
// carriage return. Bytes of multi-byte UTF-8 characters are never white space.
bool IsAsciiSpace(char c);

// `text` without the ASCII white space at its start and end.
std::string_view Trim(std::string_view text);

}  // namespace engine
