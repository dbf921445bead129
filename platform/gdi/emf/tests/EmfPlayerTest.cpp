// Playback: frame mapping, the handle table, saved states, the metafile's own
// mapping, clipping against the caller's clip, and what the caller's DC looks
// like afterwards. Exact pixels on small DIBs.

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/emf/tests/Canvas.h"
#include "platform/gdi/emf/tests/EmfBuilder.h"

namespace gdi::emf {
namespace {

using testing::Append;
using testing::Canvas;
using testing::EmfBuilder;
using testing::Words;
using Art = std::vector<std::string>;

enum : uint32_t {
    kSetWindowExtEx = 9,
    kSetViewportExtEx = 11,
    kSetViewportOrgEx = 12,
    kSetMapMode = 17,
    kSetBkColor = 25,
    kIntersectClipRect = 30,
    kSaveDc = 33,
    kRestoreDc = 34,
    kSetWorldTransform = 35,
    kSelectObject = 37,
    kCreatePen = 38,
    kCreateBrush = 39,
    kDeleteObject = 40,
    kRectangle = 43,
    kSmallTextOut = 108,
    kSetPixelV = 15,
    kGdiComment = 70,
    kArc = 45,
    kExtSelectClipRgn = 75,
    kPolyline = 4,
    kSetPolyFillMode = 19,
    kBeginPath = 59,
    kEndPath = 60,
    kFillPath = 62,
    kWidenPath = 66,
    kExtCreatePen = 95,
    kBitBlt = 76,
    kMaskBlt = 78,
    kCreateMonoBrush = 93,
    kSetTextColor = 24,
    kStretchDiBits = 81,
    kExtCreateFontIndirectW = 82,
    kExtTextOutA = 83,
    kExtTextOutW = 84,
    kSetLayout = 115,
};
constexpr uint32_t kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);
constexpr uint32_t kStock = 0x80000000u;

uint32_t F(float f) {
    return std::bit_cast<uint32_t>(f);
}

// Red pen in slot 1 and a brush of the given colour in slot 2, selected.
EmfBuilder& PenAndBrush(EmfBuilder& b, uint32_t brush = kRed) {
    return b.Add(kCreatePen, {1, PS_SOLID, 0, 0, kRed})
        .Add(kCreateBrush, {2, BS_SOLID, brush, 0})
        .Add(kSelectObject, {1})
        .Add(kSelectObject, {2});
}

BOOL Play(Canvas& c, const std::vector<uint8_t>& bytes, RECT rc) {
    HENHMETAFILE h = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    EXPECT_NE(h, nullptr);
    const BOOL ok = PlayEnhMetaFile(c.Dc(), h, &rc);
    DeleteEnhMetaFile(h);
    return ok;
}

TEST(EmfPlayer, FrameIsStretchedOntoTheTargetRectangle) {
    EmfBuilder b(8, 8);
    PenAndBrush(b).Add(kRectangle, {0, 0, 4, 4});
    const auto bytes = b.Finish();
    Canvas twice(12, 12);
    ASSERT_TRUE(Play(twice, bytes, {0, 0, 16, 16}));
    // Playback draws rectangles with their right and bottom edges.
    EXPECT_EQ(twice.Art(), Art({"rrrrrrrrr...", "rrrrrrrrr...", "rrrrrrrrr...", "rrrrrrrrr...",
                                "rrrrrrrrr...", "rrrrrrrrr...", "rrrrrrrrr...", "rrrrrrrrr...",
                                "rrrrrrrrr...", "............", "............", "............"}));
    Canvas offset(8, 8);
    ASSERT_TRUE(Play(offset, bytes, {4, 2, 8, 6}));
    EXPECT_EQ(offset.Art(), Art({"........", "........", "....rrr.", "....rrr.", "....rrr.",
                                 "........", "........", "........"}));
}

TEST(EmfPlayer, MissingFrameFallsBackToTheBounds) {
    EmfBuilder b(8, 8);
    PenAndBrush(b).Add(kRectangle, {0, 0, 3, 3});
    std::vector<uint8_t> bytes = b.Finish();
    for (size_t off = 24; off < 40; off += 4) testing::Poke32(&bytes, off, 0);  // rclFrame
    // Bounds 0,0-7,7 onto 0,0-7,7: one to one.
    Canvas c(8, 8);
    ASSERT_TRUE(Play(c, bytes, {0, 0, 7, 7}));
    EXPECT_EQ(c.Art(), Art({"rrrr....", "rrrr....", "rrrr....", "rrrr....", "........", "........",
                            "........", "........"}));
    // Neither frame nor bounds: nothing to map.
    for (size_t off = 8; off < 24; off += 4) testing::Poke32(&bytes, off, 0);
    Canvas none(8, 8);
    EXPECT_FALSE(Play(none, bytes, {0, 0, 7, 7}));
}

TEST(EmfPlayer, HandleTableMisuseIsIgnored) {
    EmfBuilder b(8, 8, 4);
    b.Add(kCreateBrush, {0, BS_SOLID, kRed, 0})      // slot 0 is the metafile itself
        .Add(kCreateBrush, {99, BS_SOLID, kRed, 0})  // beyond the table
        .Add(kSelectObject, {0})
        .Add(kSelectObject, {99})
        .Add(kSelectObject, {3})  // empty slot
        .Add(kCreatePen, {1, PS_SOLID, 0, 0, kRed})
        .Add(kCreateBrush, {2, BS_SOLID, kRed, 0})
        .Add(kCreateBrush, {2, BS_SOLID, kBlue, 0})              // reused without a delete
        .Add(kCreateBrush, {3, BS_DIBPATTERNPT, 0, 0x12345678})  // no pattern data: refused
        .Add(kSelectObject, {1})
        .Add(kSelectObject, {2})
        .Add(kSelectObject, {3})
        .Add(kRectangle, {0, 0, 4, 4})
        .Add(kDeleteObject, {2})  // still selected: keeps drawing
        .Add(kDeleteObject, {2})
        .Add(kDeleteObject, {kStock | BLACK_BRUSH})
        .Add(kSelectObject, {2})
        .Add(kRectangle, {4, 4, 8, 8})
        .Add(kSelectObject, {kStock | BLACK_BRUSH})
        .Add(kSelectObject, {kStock | 0x7FFF})  // no such stock object
        .Add(kRectangle, {4, 0, 8, 4});
    Canvas c(8, 8);
    ASSERT_TRUE(Play(c, b.Finish(), {0, 0, 8, 8}));
    EXPECT_EQ(c.Art(), Art({"rrrrrrrr", "rbbbr###", "rbbbr###", "rbbbr###", "rrrrrrrr", "....rbbb",
                            "....rbbb", "....rbbb"}));
}

TEST(EmfPlayer, SavedStatesNestDeeplyAndRestoreTheMapping) {
    EmfBuilder b(8, 8);
    PenAndBrush(b).Add(kSaveDc, {}).Add(kSetViewportOrgEx, {4, 4});
    for (int i = 0; i < 10000; ++i) b.Add(kSaveDc, {});
    b.Add(kRectangle, {0, 0, 4, 4})  // at 4,4
        .Add(kRestoreDc, {uint32_t(-10001)})
        .Add(kRestoreDc, {uint32_t(-3)})  // nothing left to restore
        .Add(kRestoreDc, {1})             // absolute levels are not the metafile's to name
        .Add(kRectangle, {0, 0, 4, 4});   // back at 0,0
    Canvas c(8, 8);
    ASSERT_TRUE(Play(c, b.Finish(), {0, 0, 8, 8}));
    EXPECT_EQ(c.Art(), Art({"rrrrr...", "rrrrr...", "rrrrr...", "rrrrr...", "rrrrrrrr", "....rrrr",
                            "....rrrr", "....rrrr"}));
}

TEST(EmfPlayer, MetafileMappingAndWorldTransform) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Art fiveSquare = {"rrrrr...", "rrrrr...", "rrrrr...", "rrrrr...",
                            "rrrrr...", "........", "........", "........"};
    struct Case {
        const char* what;
        std::vector<std::pair<uint32_t, std::vector<uint32_t>>> records;
        const Art& expected;
    };
    const Case cases[] = {
        {"anisotropic window 4, viewport 8",
         {{kSetMapMode, {MM_ANISOTROPIC}}, {kSetWindowExtEx, {4, 4}}, {kSetViewportExtEx, {8, 8}}},
         fiveSquare},
        {"extents ignored outside the scalable modes",
         {{kSetWindowExtEx, {1, 1}},
          {kSetViewportExtEx, {100, 100}},
          {kSetMapMode, {MM_ANISOTROPIC}},
          {kSetWindowExtEx, {4, 4}},
          {kSetViewportExtEx, {8, 8}},
          {kSetWindowExtEx, {0, 5}}},
         fiveSquare},
        {"world transform scaling by 2",
         {{kSetWorldTransform, {F(2), 0, 0, F(2), 0, 0}}},
         fiveSquare},
        {"singular and NaN transforms are ignored",
         {{kSetWorldTransform, {F(2), 0, 0, F(2), 0, 0}},
          {kSetWorldTransform, {0, 0, 0, 0, 0, 0}},
          {kSetWorldTransform, {F(nan), 0, 0, F(1), 0, 0}},
          {kSetWorldTransform, {F(1e38f), 0, 0, F(1e38f), 0, 0}}},
         fiveSquare},
    };
    for (const Case& c : cases) {
        EmfBuilder b(8, 8);
        PenAndBrush(b);
        for (const auto& [type, params] : c.records) {
            std::vector<uint8_t> body;
            for (uint32_t p : params) Append(&body, Words({p}));
            b.AddBytes(type, body);
        }
        b.Add(kRectangle, {0, 0, 2, 2});
        Canvas canvas(8, 8);
        ASSERT_TRUE(Play(canvas, b.Finish(), {0, 0, 8, 8})) << c.what;
        EXPECT_EQ(canvas.Art(), c.expected) << c.what;
    }
}

TEST(EmfPlayer, ArcsKeepTheirDeviceDirectionUnderAFlippedMetafileMapping) {
    // y runs up in the metafile's own mapping; the counter-clockwise arc
    // from the right to the left point is the upper half as recorded.
    EmfBuilder b(8, 8);
    PenAndBrush(b)
        .Add(kSetMapMode, {MM_ANISOTROPIC})
        .Add(kSetWindowExtEx, {8, 8})
        .Add(kSetViewportExtEx, {8, uint32_t(-8)})
        .Add(kSetViewportOrgEx, {0, 8})
        .Add(kArc, {0, 0, 8, 8, 8, 4, 0, 4});
    Canvas c(8, 8);
    ASSERT_TRUE(Play(c, b.Finish(), {0, 0, 8, 8}));
    const Art art = c.Art();
    EXPECT_NE(art[0] + art[1], "................") << ::testing::PrintToString(art);
    EXPECT_EQ(art[6] + art[7], "................") << ::testing::PrintToString(art);
}

TEST(EmfPlayer, ClippingWorksOnTheCallersClipAsIfDrawnThere) {
    // The caller clips to the left half. The metafile intersects with that,
    // then replaces it with a region (in the reference device's pixels),
    // then removes clipping altogether; afterwards the caller's clip is back.
    EmfBuilder b(8, 8);
    PenAndBrush(b)
        .Add(kIntersectClipRect, {0, 0, 8, 2})
        .Add(kRectangle, {0, 0, 8, 8})
        .AddBytes(kExtSelectClipRgn,
                  Words({48, RGN_COPY, 32, RDH_RECTANGLES, 1, 16, 6, 2, 8, 8, 6, 2, 8, 8}))
        .Add(kCreateBrush, {3, BS_SOLID, kBlue, 0})
        .Add(kCreatePen, {1, PS_SOLID, 0, 0, kBlue})
        .Add(kSelectObject, {1})
        .Add(kSelectObject, {3})
        .Add(kRectangle, {0, 0, 8, 8})
        .Add(kExtSelectClipRgn, {0, RGN_COPY})
        .Add(kSetPixelV, {0, 7, RGB(0, 255, 0)});
    Canvas c(8, 8);
    HRGN left = CreateRectRgn(0, 0, 4, 8);
    SelectClipRgn(c.Dc(), left);
    DeleteObject(left);
    ASSERT_TRUE(Play(c, b.Finish(), {0, 0, 8, 8}));
    EXPECT_EQ(c.Art(), Art({"rrrr....", "rrrr....", "......bb", "......bb", "......bb", "......bb",
                            "......bb", "g.....bb"}));
    RECT box{};
    GetClipBox(c.Dc(), &box);
    EXPECT_EQ(box.right, 4);
    EXPECT_EQ(box.bottom, 8);
}

TEST(EmfPlayer, ClipRectanglesTurnWithTheWorldTransform) {
    // A 4 x 4 square turned 45 degrees about its corner at 4,1: the clip is
    // the diamond of its turned corners (pixels by the polygon rule), not
    // the box of two of them, which is empty here.
    const float c = std::sqrt(0.5f);
    EmfBuilder b(8, 8);
    PenAndBrush(b)
        .Add(kSetWorldTransform, {F(c), F(c), F(-c), F(c), F(4), F(1)})
        .Add(kIntersectClipRect, {0, 0, 4, 4})
        .Add(kSetWorldTransform, {F(1), 0, 0, F(1), 0, 0})
        .Add(kCreatePen, {3, PS_NULL, 0, 0, 0})
        .Add(kSelectObject, {3})
        .Add(kRectangle, {0, 0, 8, 8});
    Canvas canvas(8, 8);
    ASSERT_TRUE(Play(canvas, b.Finish(), {0, 0, 8, 8}));
    EXPECT_EQ(canvas.Art(), Art({"........", "........", "...rr...", "..rrrr..", "..rrrrr.",
                                 "...rrr..", "....r...", "........"}));
}

TEST(EmfPlayer, WidenedPathFillsTheSameByEitherRule) {
    // A V of a 5-pixel pen with round caps and joins, widened and filled
    // blue: the pieces of the outline overlap at the joint and the caps, and
    // must not leave holes there under the alternate rule.
    auto play = [](uint32_t fillMode) {
        EmfBuilder b(16, 16);
        PenAndBrush(b, kBlue)
            .Add(kSetPolyFillMode, {fillMode})
            .Add(kExtCreatePen, {3, 0, 0, 0, 0, PS_GEOMETRIC | PS_ENDCAP_ROUND | PS_JOIN_ROUND, 5,
                                 BS_SOLID, kBlue, 0, 0})
            .Add(kSelectObject, {3})
            .Add(kBeginPath, {})
            .Add(kPolyline, {0, 0, 0, 0, 3, 3, 3, 8, 12, 13, 3})
            .Add(kEndPath, {})
            .Add(kWidenPath, {})
            .Add(kFillPath, {0, 0, 0, 0});
        Canvas c(16, 16);
        EXPECT_TRUE(Play(c, b.Finish(), {0, 0, 16, 16}));
        return c.Art();
    };
    const Art alternate = play(ALTERNATE);
    EXPECT_EQ(alternate, play(WINDING));
    for (const auto& [x, y] : {std::pair{3, 3}, {8, 12}, {13, 3}})
        EXPECT_EQ(alternate[size_t(y)][size_t(x)], 'b') << x << "," << y;
}

TEST(EmfPlayer, CallersStateIsRestoredAfterPlayback) {
    EmfBuilder b(8, 8);
    PenAndBrush(b)
        .Add(kSetMapMode, {MM_ANISOTROPIC})
        .Add(kSetBkColor, {kBlue})
        .Add(kSaveDc, {})
        .Add(kSaveDc, {});  // left unbalanced
    Canvas c(8, 8);
    HBRUSH mine = CreateSolidBrush(RGB(0, 255, 0));
    HGDIOBJ before = SelectObject(c.Dc(), mine);
    SetBkColor(c.Dc(), RGB(1, 2, 3));
    ASSERT_TRUE(Play(c, b.Finish(), {0, 0, 8, 8}));
    EXPECT_EQ(GetCurrentObject(c.Dc(), OBJ_BRUSH), mine);
    EXPECT_EQ(GetBkColor(c.Dc()), RGB(1, 2, 3));
    EXPECT_EQ(GetMapMode(c.Dc()), MM_TEXT);
    EXPECT_EQ(GetGraphicsMode(c.Dc()), GM_COMPATIBLE);
    EXPECT_EQ(SaveDC(c.Dc()), 1);  // no level the metafile saved is left behind
    RestoreDC(c.Dc(), -1);
    SelectObject(c.Dc(), before);
    DeleteObject(mine);
}

TEST(EmfPlayer, BitmapRecordsAndPatternBlits) {
    // StretchDIBits of a 2 x 2 bottom-up bitmap (top row red, green; bottom
    // row blue, black) onto 4 x 4 at 0,0, then a BitBlt without a bitmap.
    std::vector<uint8_t> body =
        Words({0, 0, 3, 3, 0, 0, 0, 0, 2, 2, 80, 40, 120, 16, DIB_RGB_COLORS, SRCCOPY, 4, 4});
    Append(&body, Words({40, 2, 2, 0x00180001, BI_RGB, 16, 0, 0, 0, 0}));
    Append(&body, {0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0});
    EmfBuilder b(8, 8);
    PenAndBrush(b, kBlue).AddBytes(kStretchDiBits, body);
    std::vector<uint8_t> blit = Words({0, 0, 0, 0, 4, 4, 4, 4, PATCOPY, 0, 0});
    Append(&blit, Words({F(1), 0, 0, F(1), 0, 0, 0, 0, 0, 0, 0, 0}));
    b.AddBytes(kBitBlt, blit);
    Canvas c(8, 8);
    ASSERT_TRUE(Play(c, b.Finish(), {0, 0, 8, 8}));
    EXPECT_EQ(c.Art(), Art({"rrgg....", "rrgg....", "bb##....", "bb##....", "....bbbb", "....bbbb",
                            "....bbbb", "....bbbb"}));
}

TEST(EmfPlayer, BlitsScaleWithThePicture) {
    // A 2 x 2 bitmap (top row red, green; bottom row blue, black) blitted 1:1
    // at 0,0, the picture played twice its size: BitBlt stretches its source
    // as StretchBlt does, and MaskBlt its mask with it (mask 1 takes the
    // source; 0 keeps the white destination).
    const std::vector<uint8_t> bits = {0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0};
    const std::vector<uint8_t> header = Words({40, 2, 2, 0x00180001, BI_RGB, 16, 0, 0, 0, 0});
    std::vector<uint8_t> bitblt = Words({0, 0, 1, 1, 0, 0, 2, 2, SRCCOPY, 0, 0});
    Append(&bitblt, Words({F(1), 0, 0, F(1), 0, 0, 0xFFFFFF, DIB_RGB_COLORS, 100, 40, 140, 16}));
    Append(&bitblt, header);
    Append(&bitblt, bits);
    std::vector<uint8_t> maskblt = Words({0, 0, 1, 1, 0, 0, 2, 2, 0xAACC0020u, 0, 0});
    Append(&maskblt, Words({F(1), 0, 0, F(1), 0, 0, 0xFFFFFF, DIB_RGB_COLORS, 128, 40, 168, 16}));
    Append(&maskblt, Words({0, 0, DIB_RGB_COLORS, 184, 48, 232, 8}));
    Append(&maskblt, header);
    Append(&maskblt, bits);
    Append(&maskblt, Words({40, 2, 2, 0x00010001, BI_RGB, 8, 0, 0, 2, 0, 0x000000, 0xFFFFFF}));
    Append(&maskblt, {0x80, 0, 0, 0, 0x40, 0, 0, 0});  // bottom row 1 0, top row 0 1
    const struct {
        uint32_t type;
        const std::vector<uint8_t>& body;
        Art expected;
    } cases[] = {
        {kBitBlt, bitblt, {"rrgg", "rrgg", "bb##", "bb##"}},
        {kMaskBlt, maskblt, {"..gg", "..gg", "bb..", "bb.."}},
    };
    for (const auto& c : cases) {
        EmfBuilder b(2, 2);
        b.AddBytes(c.type, c.body);
        Canvas canvas(4, 4);
        ASSERT_TRUE(Play(canvas, b.Finish(), {0, 0, 4, 4}));
        EXPECT_EQ(canvas.Art(), c.expected) << "record " << c.type;
    }
}

TEST(EmfPlayer, RunLengthMaskIsStretchedAsRecorded) {
    // A 4 x 2 RLE8 mask ORed onto red (black keeps, white whitens), as
    // recorders write the transparency of an image: bottom row two black,
    // two white, end of line; top row four white, end of bitmap.
    std::vector<uint8_t> body =
        Words({0, 0, 3, 1, 0, 0, 0, 0, 4, 2, 80, 48, 128, 10, DIB_RGB_COLORS, SRCPAINT, 4, 2});
    Append(&body, Words({40, 4, 2, 0x00080001, BI_RLE8, 10, 0, 0, 2, 0, 0x000000, 0xFFFFFF}));
    Append(&body, {2, 0, 2, 1, 0, 0, 4, 1, 0, 1});
    EmfBuilder b(8, 4);
    b.AddBytes(kStretchDiBits, body);
    Canvas c(8, 4);
    c.Fill(kRed);
    ASSERT_TRUE(Play(c, b.Finish(), {0, 0, 8, 4}));
    EXPECT_EQ(c.Art(), Art({"....rrrr", "rr..rrrr", "rrrrrrrr", "rrrrrrrr"}));
}

TEST(EmfPlayer, MonochromePatternBrushTakesTextAndBackgroundColours) {
    // An 8 x 8 one-bit pattern recorded without a colour table (usage 2):
    // bottom-up rows alternate all-ones and all-zeros. Zeros draw in the
    // text colour, ones in the background colour.
    std::vector<uint8_t> body = Words({1, 2, 32, 40, 72, 32});
    Append(&body, Words({40, 8, 8, 0x00010001, BI_RGB, 32, 0, 0, 0, 0}));
    for (int row = 0; row < 8; ++row) Append(&body, Words({row % 2 ? 0u : 0xFFu}));
    EmfBuilder b(8, 8);
    b.AddBytes(kCreateMonoBrush, body)
        .Add(kSelectObject, {1})
        .Add(kSelectObject, {kStock | NULL_PEN})
        .Add(kSetTextColor, {kRed})
        .Add(kSetBkColor, {kBlue})
        .Add(kRectangle, {0, 0, 8, 8});
    Canvas c(8, 8);
    ASSERT_TRUE(Play(c, b.Finish(), {0, 0, 8, 8}));
    EXPECT_EQ(c.At(2, 2), kRed);   // bitmap row 5 from the bottom: zeros
    EXPECT_EQ(c.At(2, 3), kBlue);  // row 4: ones
    EXPECT_EQ(c.At(5, 5), kBlue);  // row 2
}

TEST(EmfPlayer, OpaqueTextBoxUsesTheRecordedBackground) {
    // No characters: only the opaque rectangle 1,1-5,3 is filled, whether it
    // comes in an EMR_EXTTEXTOUTW or an EMR_SMALLTEXTOUT.
    const std::vector<uint8_t> bodies[] = {
        Words({0, 0, 8, 8, GM_COMPATIBLE, F(1), F(1), 1, 1, 0, 76, ETO_OPAQUE, 1, 1, 5, 3, 0}),
        Words({1, 1, 0, ETO_OPAQUE | 0x200, GM_COMPATIBLE, F(1), F(1), 1, 1, 5, 3}),
    };
    const uint32_t types[] = {kExtTextOutW, kSmallTextOut};
    for (int i = 0; i < 2; ++i) {
        EmfBuilder b(8, 8);
        b.Add(kSetBkColor, {kBlue}).AddBytes(types[i], bodies[i]);
        Canvas c(8, 8);
        ASSERT_TRUE(Play(c, b.Finish(), {0, 0, 8, 8}));
        EXPECT_EQ(c.Art(), Art({"........", ".bbbb...", ".bbbb...", "........", "........",
                                "........", "........", "........"}))
            << types[i];
    }
}

TEST(EmfPlayer, NarrowTextInASymbolFaceIsTheFontsOwnCodes) {
    // "Symbol" asked for with the default character set is a symbol font:
    // the narrow bytes C3 A9, though valid UTF-8, are two of its codes and
    // draw as U+F0C3 U+F0A9 do in wide text.
    std::vector<uint8_t> font = Words({1, uint32_t(-20), 0, 0, 0, 400, DEFAULT_CHARSET << 24});
    Append(&font, Words({0}));
    for (char16_t ch : std::u16string(u"Symbol")) Append(&font, {uint8_t(ch), uint8_t(ch >> 8)});
    font.resize(4 + 92, 0);
    auto run = [&](uint32_t type, const std::vector<uint8_t>& chars) {
        std::vector<uint8_t> body =
            Words({0, 0, 39, 23, GM_COMPATIBLE, F(1), F(1), 2, 2, 2, 76, 0, 0, 0, 0, 0, 0});
        Append(&body, chars);
        EmfBuilder b(40, 24);
        b.AddBytes(kExtCreateFontIndirectW, font).Add(kSelectObject, {1}).AddBytes(type, body);
        Canvas c(40, 24);
        EXPECT_TRUE(Play(c, b.Finish(), {0, 0, 40, 24}));
        return c.Art();
    };
    const Art narrow = run(kExtTextOutA, {0xC3, 0xA9});
    EXPECT_EQ(narrow, run(kExtTextOutW, {0xC3, 0xF0, 0xA9, 0xF0}));
    EXPECT_NE(narrow, Art(24, std::string(40, '.')));
}

TEST(EmfPlayer, RightToLeftLayoutMirrorsThePictureUntilPlaybackEnds) {
    EmfBuilder b(8, 4);
    PenAndBrush(b).Add(kSetLayout, {LAYOUT_RTL}).Add(kRectangle, {0, 0, 2, 1});
    Canvas c(8, 4);
    ASSERT_TRUE(Play(c, b.Finish(), {0, 0, 8, 4}));
    EXPECT_EQ(c.Art(), Art({".....rrr", ".....rrr", "........", "........"}));
    EXPECT_EQ(GetLayout(c.Dc()), 0u);
}

TEST(EmfPlayer, CommentsAndUnknownRecordsAreSkipped) {
    EmfBuilder b(8, 8);
    // An EMF+ comment (its records would fill everything) and a record kind
    // that does not exist, then the EMF drawing itself.
    PenAndBrush(b)
        .Add(kGdiComment, {16, 0x2B464D45, 0x00010008, 8, 0})
        .Add(200, {1, 2, 3})
        .Add(kRectangle, {0, 0, 2, 2});
    Canvas c(8, 8);
    ASSERT_TRUE(Play(c, b.Finish(), {0, 0, 8, 8}));
    EXPECT_EQ(c.At(1, 1), kRed);
    EXPECT_EQ(c.At(5, 5), RGB(255, 255, 255));
}

TEST(EmfPlayer, GiganticCoordinatesAreDrawnClipped) {
    EmfBuilder b(8, 8);
    PenAndBrush(b).Add(kRectangle, {uint32_t(INT_MIN + 1), uint32_t(INT_MIN + 1), uint32_t(INT_MAX),
                                    uint32_t(INT_MAX)});
    Canvas c(8, 8);
    ASSERT_TRUE(Play(c, b.Finish(), {0, 0, 8, 8}));
    EXPECT_EQ(c.At(0, 0), kRed);
    EXPECT_EQ(c.At(7, 7), kRed);
}

struct Enumeration {
    int records = 0;
    int stopAfter = -1;
};

int CALLBACK_Play(HDC hdc, HANDLETABLE* table, const ENHMETARECORD* rec, int objects, LPARAM data) {
    auto* e = reinterpret_cast<Enumeration*>(data);
    if (e->records++ == e->stopAfter) return 0;
    if (hdc) PlayEnhMetaFileRecord(hdc, table, rec, UINT(objects));
    return 1;
}

TEST(EmfPlayer, EnumerationPlaysRecordByRecord) {
    EmfBuilder b(8, 8);
    PenAndBrush(b).Add(kRectangle, {0, 0, 4, 4});
    const auto bytes = b.Finish();
    HENHMETAFILE h = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    ASSERT_NE(h, nullptr);
    Canvas c(8, 8);
    RECT rc{0, 0, 8, 8};
    Enumeration all;
    EXPECT_TRUE(EnumEnhMetaFile(c.Dc(), h, CALLBACK_Play, &all, &rc));
    EXPECT_EQ(all.records, 7);  // header, four object records, rectangle, EOF
    EXPECT_EQ(c.At(3, 3), kRed);
    EXPECT_EQ(c.At(5, 5), RGB(255, 255, 255));
    Enumeration some{0, 2};
    EXPECT_FALSE(EnumEnhMetaFile(nullptr, h, CALLBACK_Play, &some, nullptr));
    EXPECT_EQ(some.records, 3);
    // Outside an enumeration there is no handle table to play against.
    HGDIOBJ table[4] = {};
    EXPECT_FALSE(PlayEnhMetaFileRecord(c.Dc(), reinterpret_cast<HANDLETABLE*>(table),
                                       reinterpret_cast<const ENHMETARECORD*>(bytes.data()), 4));
    DeleteEnhMetaFile(h);
}

TEST(EnhMetaFileApi, HandlesAreCheckedAndTheHeaderIsCopied) {
    const auto bytes = EmfBuilder(20, 10, 5).Finish();
    HENHMETAFILE h = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    ASSERT_NE(h, nullptr);
    ENHMETAHEADER header{};
    EXPECT_EQ(GetEnhMetaFileHeader(h, 0, nullptr), sizeof(ENHMETAHEADER));
    EXPECT_EQ(GetEnhMetaFileHeader(h, sizeof(header), &header), sizeof(ENHMETAHEADER));
    EXPECT_EQ(header.rclBounds.right, 19);
    EXPECT_EQ(header.nHandles, 5);
    EXPECT_EQ(header.nBytes, bytes.size());
    EXPECT_EQ(GetEnhMetaFileBits(h, 0, nullptr), bytes.size());
    RECT rc{0, 0, 8, 8};
    EXPECT_FALSE(PlayEnhMetaFile(nullptr, h, &rc));
    EXPECT_TRUE(DeleteEnhMetaFile(h));
    EXPECT_FALSE(DeleteEnhMetaFile(h));  // already gone
    EXPECT_EQ(GetEnhMetaFileHeader(h, sizeof(header), &header), 0u);
    int notAHandle = 0;
    EXPECT_FALSE(DeleteEnhMetaFile(reinterpret_cast<HENHMETAFILE>(&notAHandle)));
    EXPECT_EQ(SetEnhMetaFileBits(10, bytes.data()), nullptr);
}

}  // namespace
}  // namespace gdi::emf
