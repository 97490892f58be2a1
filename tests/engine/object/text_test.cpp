/*
 * Runs Trim over a table of texts, from empty and all-blank ones to inner gaps and UTF-8 bytes
 * that must survive.
 */
#include "engine/object/text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Text, TrimDropsAsciiWhiteSpaceAtBothEndsOnly) {
    struct Case {
        std::string text, trimmed;
    };
    // The UTF-8 literals are split because a hex escape would swallow the following "caf" as
    // further digits.
    const Case cases[] = {
        {"", ""},
        {" \t\r\n\v\f", ""},
        {"name", "name"},
        {"  two words \r\n", "two words"},
        {"\tinner\tspace\t", "inner\tspace"},
        {"\xC2\xA0"
         "caf\xC3\xA9 ",
         "\xC2\xA0"
         "caf\xC3\xA9"},  // UTF-8 bytes are not white space
    };
    for (const Case& c : cases) EXPECT_EQ(Trim(c.text), c.trimmed) << "'" << c.text << "'";
}

}  // namespace
}  // namespace engine
