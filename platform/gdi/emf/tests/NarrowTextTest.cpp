/*
 * Checks how narrow text records become UTF-16 together with their advances. Each test passes
 * bytes and per-byte advances to NarrowToWide and compares both output vectors. The character set
 * decides how bytes are read: by default as UTF-8 with a Western fallback, otherwise by the set's
 * own code page or, for symbol fonts, byte by byte. Advances of bytes that form one character are
 * added up, so the text keeps its total width.
 */
#include <gtest/gtest.h>

#include "platform/gdi/emf/NarrowText.h"

namespace gdi::emf {
namespace {

TEST(NarrowText, DecodesUtf8AndFoldsAdvancesPerCharacter) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::vector<int32_t> dx;
        std::u16string text;
        std::vector<INT> advances;
    };
    // The two bytes of U+00E9 carry 3 and 4, which become 7. A surrogate pair gets its whole sum
    // on the second unit: 1 + 2 + 3 + 4 gives 0, 10. Malformed UTF-8 merges nothing, so there each
    // byte keeps its own advance.
    const Case cases[] = {
        {"plain", {'a', 'b'}, {5, 6}, u"ab", {5, 6}},
        {"two-byte character", {'a', 0xC3, 0xA9}, {5, 3, 4}, u"a\u00E9", {5, 7}},
        {"four bytes make a surrogate pair",
         {0xF0, 0x9F, 0x98, 0x80},
         {1, 2, 3, 4},
         u"\U0001F600",
         {0, 10}},
        // Bytes UTF-8 cannot read are the Western code page's, one each.
        {"code page 1252",
         {'3', 0xB0, 'C', 0x80, 0x96},
         {1, 2, 3, 4, 5},
         u"3\u00B0C\u20AC\u2013",
         {1, 2, 3, 4, 5}},
        {"stray continuation byte", {0x80, 'a'}, {2, 3}, u"\u20ACa", {2, 3}},
        {"truncated sequence", {'a', 0xE2, 0x82}, {1, 2, 3}, u"a\u00E2\u201A", {1, 2, 3}},
        {"overlong form", {0xE0, 0x81, 0x81}, {1, 1, 1}, u"\u00E0\u0081\u0081", {1, 1, 1}},
        {"encoded surrogate", {0xED, 0xA0, 0x80}, {1, 1, 1}, u"\u00ED\u00A0\u20AC", {1, 1, 1}},
    };
    for (const Case& c : cases) {
        std::vector<char16_t> text;
        std::vector<INT> dx;
        NarrowToWide(c.bytes.data(), uint32_t(c.bytes.size()), c.dx.data(), false, &text, &dx);
        EXPECT_EQ(std::u16string(text.begin(), text.end()), c.text) << c.what;
        EXPECT_EQ(dx, c.advances) << c.what;
    }
    // In a symbol font every byte is one of the font's codes, UTF-8 or not.
    const uint8_t symbol[] = {'w', 0xC3, 0xA9, 0x80};
    std::vector<char16_t> text;
    std::vector<INT> dx;
    // C3 A9 would be one character in UTF-8 and 80 the euro sign in the Western page; here each
    // byte keeps its value.
    NarrowToWide(symbol, 4, nullptr, false, &text, &dx, SYMBOL_CHARSET);
    EXPECT_EQ(std::u16string(text.begin(), text.end()), u"w\u00C3\u00A9\u0080");
}

TEST(NarrowText, OtherCharacterSetsReadTheirCodePages) {
    struct Case {
        uint8_t charSet;
        std::vector<uint8_t> bytes;
        std::u16string text;
        std::vector<INT> advances;  // for advances 1, 2, 3... per byte
    } cases[] = {
        {RUSSIAN_CHARSET, {0xCF, 0xF0, 0xE8}, u"\u041F\u0440\u0438", {1, 2, 3}},
        {GREEK_CHARSET, {0xC2, 0xE5}, u"\u0392\u03B5", {1, 2}},
        {EASTEUROPE_CHARSET, {0xB9, 0xE6}, u"\u0105\u0107", {1, 2}},
        // Double-byte pages: a character's advance is its two bytes' sum.
        {SHIFTJIS_CHARSET, {'a', 0x93, 0xFA, 0x96, 0x7B}, u"a\u65E5\u672C", {1, 5, 9}},
        {CHINESEBIG5_CHARSET, {0xA4, 0xA4}, u"\u4E2D", {3}},
        {HANGUL_CHARSET, {0xB0, 0xA1, 'b'}, u"\uAC00b", {3, 3}},
        // A lead byte with nothing after it keeps its value.
        {SHIFTJIS_CHARSET, {'x', 0x93}, u"x\u0093", {1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> dx(c.bytes.size());
        // Rising advances show which bytes were joined: in the first Shift-JIS case 1 stays, 2 + 3
        // gives 5 and 4 + 5 gives 9.
        for (size_t i = 0; i < dx.size(); ++i) dx[i] = int32_t(i + 1);
        std::vector<char16_t> text;
        std::vector<INT> out;
        NarrowToWide(c.bytes.data(), uint32_t(c.bytes.size()), dx.data(), false, &text, &out,
                     c.charSet);
        EXPECT_EQ(std::u16string(text.begin(), text.end()), c.text) << int(c.charSet);
        EXPECT_EQ(out, c.advances) << int(c.charSet);
    }
}

TEST(NarrowText, PairsOfAdvancesAndNoAdvances) {
    const uint8_t bytes[] = {'x', 0xC3, 0xA9};
    const int32_t dx[] = {1, 10, 2, 20, 3, 30};
    std::vector<char16_t> text;
    std::vector<INT> out;
    NarrowToWide(bytes, 3, dx, true, &text, &out);
    // With pairs, x and y are summed separately: 2 + 3 and 20 + 30 for the two-byte character.
    EXPECT_EQ(out, (std::vector<INT>{1, 10, 5, 50}));
    text.clear();
    out.clear();
    NarrowToWide(bytes, 3, nullptr, false, &text, &out);
    EXPECT_EQ(text.size(), 2u);
    // Without input advances the output stays empty rather than filled with zeros, though the
    // bytes are still joined into two characters.
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace gdi::emf
