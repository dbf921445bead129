/*
 * Checks which font file and family name a font request resolves to, and how Symbol and Wingdings
 * codes translate to Unicode. The matching test is a table: each row's request fields are copied
 * into a FontRequest, FontMatcher::Match fills a MatchedFace, and that is compared with the rest
 * of the row. The rows name real font files, so the results depend on the fonts installed. The
 * symbol tests pass single codes straight to the translation functions.
 */
#include "platform/gdi/text/FontMatcher.h"

#include <gtest/gtest.h>

#include "platform/gdi/text/SymbolEncoding.h"

namespace gdi::text {
namespace {

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string comes back.
std::string FileName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

struct MatchCase {
    const char16_t* face;
    int weight;
    bool italic;
    uint8_t charSet;
    uint8_t pitchAndFamily;
    const char* file;
    const char16_t* family;
    // False in every row: the rows of weight 700 expect a file that is itself a heavy cut, so no
    // emboldening is called for.
    bool syntheticBold;
    bool symbol;
};

TEST(FontMatcher, MapsFacesToTheirStandInsAndFallsBackByFamily) {
    const MatchCase cases[] = {
        {u"Arial", 400, false, 1, 0, "LiberationSans-Regular.ttf", u"Arial", false, false},
        {u"ARIAL", 700, false, 1, 0, "LiberationSans-Bold.ttf", u"ARIAL", false, false},
        {u"Arial", 100, false, 1, 0, "LiberationSans-Regular.ttf", u"Arial", false, false},
        {u"Times New Roman", 400, true, 1, 0, "LiberationSerif-Italic.ttf", u"Times New Roman",
         false, false},
        {u"Times New Roman", 700, true, 1, 0, "LiberationSerif-BoldItalic.ttf", u"Times New Roman",
         false, false},
        {u"Courier New", 400, false, 1, 0, "LiberationMono-Regular.ttf", u"Courier New", false,
         false},
        {u"DejaVu Sans", 400, false, 1, 0, "DejaVuSans.ttf", u"DejaVu Sans", false, false},
        // Unknown names follow the pitch and family bits, as the font mapper does.
        {u"No Such Face", 400, false, 1, 0x12, "LiberationSerif-Regular.ttf", u"Liberation Serif",
         false, false},
        {u"No Such Face", 400, false, 1, 0x01, "LiberationMono-Regular.ttf", u"Liberation Mono",
         false, false},
        {u"", 400, false, 1, 0, "LiberationSans-Regular.ttf", u"Liberation Sans", false, false},
        {u"Symbol", 400, false, 2, 0, "LiberationSerif-Regular.ttf", u"Symbol", false, true},
        {u"Wingdings", 400, false, 2, 0, "DejaVuSans.ttf", u"Wingdings", false, true},
        // Metric-compatible families where they are installed.
        {u"Calibri", 400, false, 1, 0, "Carlito-Regular.ttf", u"Calibri", false, false},
        {u"Calibri Light", 400, false, 1, 0, "Carlito-Regular.ttf", u"Calibri Light", false, false},
        {u"Cambria", 700, false, 1, 0, "Caladea-Bold.ttf", u"Cambria", false, false},
        {u"Arial Narrow", 700, false, 1, 0, "LiberationSansNarrow-Bold.ttf", u"Arial Narrow", false,
         false},
        {u"Palatino Linotype", 400, true, 1, 0, "P052-Italic.otf", u"Palatino Linotype", false,
         false},
        {u"Book Antiqua", 400, false, 1, 0, "P052-Roman.otf", u"Book Antiqua", false, false},
        {u"Century Gothic", 700, false, 1, 0, "URWGothic-Demi.otf", u"Century Gothic", false, false},
        {u"Bookman Old Style", 400, false, 1, 0, "URWBookman-Light.otf", u"Bookman Old Style", false,
         false},
        {u"Century Schoolbook", 400, false, 1, 0, "C059-Roman.otf", u"Century Schoolbook", false,
         false},
    };
    for (const MatchCase& c : cases) {
        FontRequest req;
        req.face = c.face;
        req.weight = c.weight;
        req.italic = c.italic;
        req.charSet = c.charSet;
        req.pitchAndFamily = c.pitchAndFamily;
        MatchedFace m;
        // A failed match ends the whole test here, while a mismatch in the checks below still lets
        // the later rows run.
        ASSERT_TRUE(FontMatcher::Match(req, m));
        SCOPED_TRACE(FileName(m.path));
        EXPECT_EQ(FileName(m.path), c.file);
        EXPECT_EQ(m.family, std::u16string(c.family));
        EXPECT_EQ(m.syntheticBold, c.syntheticBold);
        EXPECT_EQ(m.symbolEncoding, c.symbol);
    }
}

TEST(SymbolEncoding, DingbatCodesBecomeTheirPictographs) {
    EXPECT_EQ(WingdingsToUnicode(U'l'), U'\u25CF');    // the round bullet
    EXPECT_EQ(WingdingsToUnicode(0xF0A7), U'\u25AA');  // the square bullet, moved range
    EXPECT_EQ(WingdingsToUnicode(0xFC), U'\u2714');    // the check mark
    // This pictograph lies above 0xFFFF, so the function has to return a full code point, not a
    // UTF-16 unit.
    EXPECT_EQ(WingdingsToUnicode(U'8'), U'\U0001F5B0');
    // Codes without a pictograph come back unchanged, inside the byte range or far beyond it.
    EXPECT_EQ(WingdingsToUnicode(0x7F), char32_t(0x7F));
    EXPECT_EQ(WingdingsToUnicode(0x4E00), char32_t(0x4E00));
}

TEST(SymbolEncoding, TranslatesBothCodeRangesAndLeavesTheRest) {
    EXPECT_EQ(SymbolToUnicode(U'a'), U'\u03B1');
    // 0xF061 less 0xF000 is 0x61, the letter a, hence the same alpha as above.
    EXPECT_EQ(SymbolToUnicode(0xF061), U'\u03B1');
    EXPECT_EQ(SymbolToUnicode(U'p'), U'\u03C0');
    EXPECT_EQ(SymbolToUnicode(U'D'), U'\u0394');
    // The upper half is not plain Latin-1: 0xB0 is the degree sign in both, but 0xAE is an arrow
    // here.
    EXPECT_EQ(SymbolToUnicode(0xB0), U'\u00B0');
    EXPECT_EQ(SymbolToUnicode(0xAE), U'\u2192');
    EXPECT_EQ(SymbolToUnicode(U'1'), U'1');
    EXPECT_EQ(SymbolToUnicode(0x7F), char32_t(0x7F));
    EXPECT_EQ(SymbolToUnicode(0x4E00), char32_t(0x4E00));
}

}  // namespace
}  // namespace gdi::text
