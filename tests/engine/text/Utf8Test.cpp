/*
 * Decodes byte strings one character at a time and compares the result with the expected code
 * points, where U+FFFD marks malformed input.
 */
#include "engine/text/Utf8.h"

#include "support/WorldTest.h"

using namespace engine;
using namespace std::string_literals;

namespace {

TEST(Utf8Test, ReadsEachCharacterOnceAndOnlyItsShortestSpelling) {
    // One bad sequence yields one mark, so the eleven overlong bytes give four. The s suffix keeps
    // text after an embedded zero.
    const std::pair<std::string, std::u32string> cases[] = {
        {"a\0\x7F"s, U"a\0\x7F"s},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", U"\u00E9\u20AC\U0001F600\U0010FFFF"},
        {"\xC0\x80\xC1\xBF\xE0\x9F\xBF\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // overlong
        {"\xED\xA0\x80\xED\xBF\xBF", U"\uFFFD\uFFFD"},                                 // surrogates
        {"\xF4\x90\x80\x80\xF7\xBF\xBF\xBF", U"\uFFFD\uFFFD"},                         // past U+10FFFF
        {"\x80\xF8z\xE2\x82", U"\uFFFD\uFFFDz\uFFFD"},                                 // broken
    };
    for (const auto& [bytes, expected] : cases) {
        std::u32string decoded;
        // The loop has no step of its own: Decode must move the position forward, even on broken
        // bytes.
        for (std::size_t at = 0; at < bytes.size();) {
            decoded += Utf8::Decode(bytes, at);
        }
        EXPECT_EQ(decoded, expected) << testing::PrintToString(bytes);
    }
}

} // namespace
