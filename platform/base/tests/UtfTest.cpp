/*
 * Pins down the UTF-8 and UTF-16 conversions in both directions, for valid text and for malformed
 * input, where the number of U+FFFD matters as much as their presence.
 */
#include <gtest/gtest.h>

#include "platform/base/Utf.h"

using base::Utf16ToUtf8;
using base::Utf8ToUtf16;

TEST(Utf, RoundTripsEveryPlane) {
    // One character of each UTF-8 length: 11 bytes become 6 UTF-16 units, as the emoji takes a
    // surrogate pair.
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";  // a é € 😀 z
    const std::u16string wide = Utf8ToUtf16(text);
    EXPECT_EQ(wide, u"a\u00e9\u20ac\U0001F600z");
    EXPECT_EQ(Utf16ToUtf8(wide), text);
}

TEST(Utf, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        // A std::string rather than a char pointer, so that the last case can carry a NUL inside.
        std::string in;
        std::u16string out;
    } cases[] = {
        {"\xFF", u"\uFFFD"},
        {"a\x80" "b", u"a\uFFFDb"},
        {"\xC3", u"\uFFFD"},                    // truncated two-byte sequence
        {"\xE2\x82", u"\uFFFD"},                // truncated three-byte sequence
        {"\xC0\xAF", u"\uFFFD\uFFFD"},          // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {std::string("x\0y", 3), std::u16string(u"x\0y", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.in), c.out) << c.in;
}

TEST(Utf, LoneSurrogatesBecomeReplacementCharacters) {
    // The literal is split because b would otherwise be read as another digit of the hex escape.
    EXPECT_EQ(Utf16ToUtf8(u"a\xD800" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xDC00')), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xD83D')), "\xEF\xBF\xBD");
}
