/*
 * Recognises ASCII white space and trims it by narrowing the view from both ends, so the
 * characters are neither copied nor changed.
 */
#include "engine/object/text.hpp"

namespace engine {

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace engine
