/*
 * Checks both ways a glyph's pixels are obtained: as a cached whole image, and as a clipped part
 * for glyphs too large to keep. Each test builds its own fonts, and a face matching Arial has to
 * be available.
 */
#include "platform/gdi/text/RealizedFont.h"

#include <gtest/gtest.h>

namespace gdi::text {
namespace {

// Returns null when no face matches, so callers assert before using the result. The em is passed
// in 64ths of a pixel: 300 becomes 19200.
std::shared_ptr<RealizedFont> Arial(int em, bool mono = false) {
    FontRequest req;
    req.face = u"Arial";
    req.height = -em;
    MatchedFace face;
    if (!FontMatcher::Match(req, face)) return nullptr;
    RealizeParams p;
    p.em64 = em * 64;
    p.mono = mono;
    return RealizedFont::Create(face, req, p);
}

// Glyphs too big to cache are drawn through a clipped render; it must give
// exactly the pixels of the whole image.
TEST(RealizedFont, ClippedRenderIsACutOfTheWholeImage) {
    for (bool mono : {false, true}) {
        auto rf = Arial(300, mono);
        ASSERT_TRUE(rf);
        uint32_t g = rf->GlyphIndex(U'W');
        const GlyphImage& whole = rf->Image(g);
        // A large image carries no levels, and the comparison below would then index an empty
        // vector.
        ASSERT_FALSE(whole.large);
        ASSERT_GT(whole.width, 100);
        const int penX = 1000, penY = 2000;
        const RECT area{penX + whole.left + 37, penY - whole.top + 50, penX + whole.left + 37 + 90,
                        penY - whole.top + 50 + 70};
        GlyphImage part;
        ASSERT_TRUE(rf->RenderClipped(g, penX, penY, area, part));
        ASSERT_EQ(part.width, 90);
        ASSERT_EQ(part.rows, 70);
        for (int y = 0; y < part.rows; ++y)
            for (int x = 0; x < part.width; ++x) {
                // The pen cancels out. A part cut at the area's corner has left = whole.left + 37
                // and top = whole.top - 50, so its pixel (0, 0) is compared with (37, 50) of the
                // whole.
                int wx = x + penX + part.left - (penX + whole.left);
                int wy = y + (penY - part.top) - (penY - whole.top);
                ASSERT_EQ(part.levels[size_t(y) * 90 + size_t(x)],
                          whole.levels[size_t(wy) * size_t(whole.width) + size_t(wx)])
                    << x << "," << y << " mono " << mono;
            }
        // Nothing of the glyph in the area: nothing to draw.
        const RECT away{penX - 500, penY - 500, penX - 400, penY - 400};
        EXPECT_FALSE(rf->RenderClipped(g, penX, penY, away, part));
    }
}

TEST(RealizedFont, HugeGlyphsAreNotCached) {
    auto rf = Arial(3000);
    ASSERT_TRUE(rf);
    const GlyphImage& img = rf->Image(rf->GlyphIndex(U'W'));
    EXPECT_TRUE(img.large);
    EXPECT_TRUE(img.levels.empty());
    // 3000 * 1854 / 2048 is 2715.8, which rounds to 2716.
    EXPECT_EQ(rf->Metrics().ascent, 2716);  // 1854 / 2048 of the em
}

}  // namespace
}  // namespace gdi::text
