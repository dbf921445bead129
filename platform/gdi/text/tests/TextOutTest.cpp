#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/gdi/text/GlyphBlend.h"
#include "platform/gdi/text/tests/TextCanvas.h"

namespace gdi::text {
namespace {

using testing::Box;
using testing::TextCanvas;

// "Top" in 18-pixel Arial at (60, 25), top-aligned: the gray levels of the
// platform's own rendering, columns 62..90 and rows 29..45.
const char* const kTopReference[] = {
    "0000000000000000b2ffffffffffffffffffffffffffffffffffffffff",
    "d0d0a700b2d0d0d0e9ffffffffffffffffffffffffffffffffffffffff",
    "ffffd900d9ffffffffffffd97c00007cd9ffffff7c8ce17c004db2ffff",
    "ffffd900d9ffffffffffd9009ae1e19a00d0ffff7c6868d0e1a700b2ff",
    "ffffd900d9ffffffffff6868ffffffff7c68ffff7c00e1ffffff7c4dff",
    "ffffd900d9ffffffffff00b2ffffffffbd00f0ff7c4dffffffffbd00f0",
    "ffffd900d9ffffffffe900c7ffffffffc700e9ff7c68ffffffffc700e9",
    "ffffd900d9ffffffffe900c7ffffffffc700e9ff7c68ffffffffc700e9",
    "ffffd900d9ffffffffff00b2ffffffffb200ffff7c4dffffffffbd00f0",
    "ffffd900d9ffffffffff6868ffffffff7c68ffff7c00e9ffffff8c4dff",
    "ffffd900d9ffffffffffd9009ae1e19a00d9ffff7c4d68d9e9b200bdff",
    "ffffd900d9ffffffffffffd97c00007ce1ffffff7c7ce17c004dbdffff",
    "ffffffffffffffffffffffffffffffffffffffff7c7cffffffffffffff",
    "ffffffffffffffffffffffffffffffffffffffff7c7cffffffffffffff",
    "ffffffffffffffffffffffffffffffffffffffff7c7cffffffffffffff",
    "ffffffffffffffffffffffffffffffffffffffff7c7cffffffffffffff",
    "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
};

TEST(TextOut, GlyphsMatchTheReferenceRenderingPixelForPixel) {
    TextCanvas c(120, 60);
    ASSERT_TRUE(c.Ok());
    c.UseFont(u"Arial", -18);
    const INT dx[] = {11, 10, 10};
    // Spacing from the string itself and from an lpDx array lands the same.
    for (int withDx = 0; withDx < 2; ++withDx) {
        c.Fill(RGB(255, 255, 255));
        ASSERT_TRUE(ExtTextOutW(c.dc(), 60, 25, 0, nullptr, u"Top", 3, withDx ? dx : nullptr));
        for (int y = 29; y < 46; ++y) {
            const std::string row = kTopReference[y - 29];
            for (int x = 62; x < 91; ++x) {
                int want = std::stoi(row.substr(size_t(x - 62) * 2, 2), nullptr, 16);
                ASSERT_EQ(c.Gray(x, y), want) << "at " << x << "," << y << " dx " << withDx;
            }
        }
        Box ink = c.Ink();
        EXPECT_EQ(ink.left, 60);
        EXPECT_EQ(ink.top, 29);
        EXPECT_EQ(ink.bottom, 45);
    }
}

TEST(TextOut, BlendsLevelsOnTheGammaCurveFromEitherSide) {
    struct Case {
        int dst, text, level, want;
    } cases[] = {
        {255, 0, 0, 255},    {255, 0, 1, 255}, {255, 0, 2, 240},  {255, 0, 8, 189},
        {255, 0, 15, 77},    {255, 0, 16, 0},  {120, 0, 8, 88},   {255, 200, 7, 242},
        {255, 200, 15, 216}, {0, 255, 2, 104}, {0, 255, 15, 248}, {150, 255, 2, 193},
        {150, 255, 3, 202},  {90, 90, 9, 90},
    };
    for (const Case& k : cases)
        EXPECT_EQ(BlendChannel(k.dst, k.text, k.level), k.want)
            << k.dst << " " << k.text << " " << k.level;
}

TEST(TextMetrics, FollowTheFacesWindowsMetricsAndHeightSign) {
    struct Case {
        const char16_t* face;
        int height;
        LONG ascent, descent, internal, extentBase, widthB;
    } cases[] = {
        {u"Arial", -18, 16, 4, 2, 41, 12},
        {u"Arial", 20, 16, 4, 2, 41, 12},  // a cell of 20 is an em of 18
        {u"Times New Roman", -18, 16, 4, 2, 35, 12},
        {u"Courier New", -18, 15, 5, 2, 44, 11},
    };
    TextCanvas c(8, 8);
    for (const Case& k : cases) {
        c.UseFont(k.face, k.height);
        TEXTMETRICW tm{};
        ASSERT_TRUE(GetTextMetricsW(c.dc(), &tm));
        EXPECT_EQ(tm.tmAscent, k.ascent);
        EXPECT_EQ(tm.tmDescent, k.descent);
        EXPECT_EQ(tm.tmHeight, k.ascent + k.descent);
        EXPECT_EQ(tm.tmInternalLeading, k.internal);
        EXPECT_EQ(tm.tmWeight, FW_NORMAL);
        SIZE sz{};
        ASSERT_TRUE(GetTextExtentPoint32W(c.dc(), u"Base", 4, &sz));
        EXPECT_EQ(sz.cx, k.extentBase);
        EXPECT_EQ(sz.cy, tm.tmHeight);
        INT w = 0;
        ASSERT_TRUE(GetCharWidth32W(c.dc(), 'B', 'B', &w));
        EXPECT_EQ(w, k.widthB);
    }
    c.UseFont(u"Courier New", -18);
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(c.dc(), &tm));
    EXPECT_EQ(tm.tmPitchAndFamily & 0xF0, FF_MODERN);
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);  // the bit means variable pitch
}

TEST(TextMetrics, StockFontsKeepTheirBitmapSizesUnderAScaledPage) {
    // The stock fonts are bitmap fonts: at half the size the system font
    // keeps its 16 pixels (32 units), at twice the size it is doubled; the
    // OEM face has a 6-pixel size for half its 12, and nothing under 6 for a
    // third. A font made with the same face scales as any other (an 8-pixel
    // cell of 7 pixels of metrics).
    struct Case {
        int stock, window, viewport;
        LONG wantHeight;  // logical units
    } cases[] = {
        {SYSTEM_FONT, 1, 1, 16},     {SYSTEM_FONT, 2, 1, 32},
        {SYSTEM_FONT, 1, 2, 16},     {OEM_FIXED_FONT, 1, 1, 12},
        {OEM_FIXED_FONT, 2, 1, 12},  {OEM_FIXED_FONT, 3, 1, 18},
        {ANSI_FIXED_FONT, 2, 1, 24}, {-1, 2, 1, 14},
    };
    for (const Case& k : cases) {
        TextCanvas c(40, 40);
        SetMapMode(c.dc(), MM_ANISOTROPIC);
        SetWindowExtEx(c.dc(), k.window, k.window, nullptr);
        SetViewportExtEx(c.dc(), k.viewport, k.viewport, nullptr);
        if (k.stock >= 0) {
            SelectObject(c.dc(), GetStockObject(k.stock));
        } else {
            c.UseFont(u"System", 16, FW_BOLD);
        }
        TEXTMETRICW tm{};
        ASSERT_TRUE(GetTextMetricsW(c.dc(), &tm));
        EXPECT_EQ(tm.tmHeight, k.wantHeight) << k.stock << " " << k.window << ":" << k.viewport;
    }
}

TEST(TextMetrics, ExtentsCountCharacterExtraAndFitWidths) {
    TextCanvas c(8, 8);
    c.UseFont(u"Arial", -18);
    SIZE plain{}, spaced{};
    ASSERT_TRUE(GetTextExtentPoint32W(c.dc(), u"Base", 4, &plain));
    SetTextCharacterExtra(c.dc(), 3);
    ASSERT_TRUE(GetTextExtentPoint32W(c.dc(), u"Base", 4, &spaced));
    EXPECT_EQ(spaced.cx, plain.cx + 12);
    SetTextCharacterExtra(c.dc(), 0);
    INT fit = -1, dx[4] = {};
    SIZE sz{};
    ASSERT_TRUE(GetTextExtentExPointW(c.dc(), u"Base", 4, 25, &fit, dx, &sz));
    EXPECT_EQ(fit, 2);  // B = 12, a = 10: 22 fits, 31 does not
    EXPECT_EQ(dx[0], 12);
    EXPECT_EQ(dx[1], 22);
    EXPECT_EQ(dx[3], 41);
    EXPECT_EQ(sz.cx, 41);
}

TEST(TextMetrics, FaceNameIsTheRequestedOneOrTheFallback) {
    TextCanvas c(8, 8);
    WCHAR name[LF_FACESIZE] = {};
    c.UseFont(u"Arial", -12);
    EXPECT_EQ(GetTextFaceW(c.dc(), LF_FACESIZE, name), 5);
    EXPECT_EQ(std::u16string(name), u"Arial");
    EXPECT_EQ(GetTextFaceW(c.dc(), 0, nullptr), 6);
    EXPECT_EQ(GetTextFaceW(c.dc(), 3, name), 2);  // truncated, still terminated
    EXPECT_EQ(std::u16string(name), u"Ar");
    c.UseFont(u"Nothing Like It", -12);
    GetTextFaceW(c.dc(), LF_FACESIZE, name);
    EXPECT_EQ(std::u16string(name), u"Liberation Sans");
}

// Where the ink of "HH" lands for each alignment, relative to TA_LEFT|TA_TOP.
TEST(TextOut, AlignmentMovesTheReferencePointAroundTheCell) {
    TextCanvas c(200, 100);
    c.UseFont(u"Arial", -18);
    SIZE ext{};
    GetTextExtentPoint32W(c.dc(), u"HH", 2, &ext);
    TEXTMETRICW tm{};
    GetTextMetricsW(c.dc(), &tm);
    auto inkFor = [&](UINT align) {
        c.Fill(RGB(255, 255, 255));
        SetTextAlign(c.dc(), align);
        EXPECT_TRUE(TextOutW(c.dc(), 100, 50, u"HH", 2));
        return c.Ink();
    };
    const Box base = inkFor(TA_LEFT | TA_TOP);
    ASSERT_FALSE(base.Empty());
    struct Case {
        UINT align;
        int dx, dy;
    } cases[] = {
        {TA_LEFT | TA_BASELINE, 0, -tm.tmAscent},
        {TA_LEFT | TA_BOTTOM, 0, -tm.tmHeight},
        {TA_RIGHT | TA_TOP, -ext.cx, 0},
        {TA_CENTER | TA_TOP, -ext.cx / 2, 0},
        {TA_CENTER | TA_BASELINE, -ext.cx / 2, -tm.tmAscent},
        {TA_RIGHT | TA_BOTTOM, -ext.cx, -tm.tmHeight},
    };
    for (const Case& k : cases) {
        Box b = inkFor(k.align);
        EXPECT_EQ(b.left - base.left, k.dx) << k.align;
        EXPECT_EQ(b.top - base.top, k.dy) << k.align;
        EXPECT_EQ(b.Width(), base.Width());
    }
    SetTextAlign(c.dc(), TA_LEFT | TA_TOP);
    EXPECT_EQ(GetTextAlign(c.dc()), UINT(TA_LEFT | TA_TOP));
}

TEST(TextOut, ScaledTopAndBottomRunsMoveByTheirMetricsInWholeLogicalUnits) {
    // At a hair over twice the size, 16-unit Arial is 32 pixels: its 29-pixel
    // ascent is 14 whole units (14.498), 28 pixels; its 7-pixel descent is 3
    // (3.4995), 6 pixels. Upright or turned, the run moves by those.
    struct Case {
        UINT align;
        int escapement, x, y;
        int Box::*edge;
        int want;
    } cases[] = {
        {TA_TOP, 0, 10, 5, &Box::bottom, 10 + 28},
        {TA_BOTTOM, 0, 10, 50, &Box::bottom, 100 - 6},
        {TA_TOP, 900, 5, 55, &Box::right, 10 + 28},
    };
    for (const Case& k : cases) {
        TextCanvas c(120, 120);
        SetMapMode(c.dc(), MM_ANISOTROPIC);
        SetWindowExtEx(c.dc(), 10000, 10000, nullptr);
        SetViewportExtEx(c.dc(), 20003, 20003, nullptr);
        c.UseFont(u"Arial", -16, FW_NORMAL, k.escapement);
        SetTextAlign(c.dc(), k.align);
        SetBkMode(c.dc(), TRANSPARENT);
        ASSERT_TRUE(TextOutW(c.dc(), k.x, k.y, u"HH", 2));
        EXPECT_EQ(c.Ink().*k.edge, k.want) << k.align << " " << k.escapement;
        // The background box is the cell of the same metrics: a top-aligned
        // one starts on the reference point, a bottom-aligned one ends there.
        if (k.escapement != 0) continue;
        c.Fill(RGB(255, 255, 255));
        SetBkMode(c.dc(), OPAQUE);
        SetBkColor(c.dc(), RGB(0, 0, 200));
        SetTextColor(c.dc(), RGB(0, 0, 200));
        ASSERT_TRUE(TextOutW(c.dc(), k.x, k.y, u"HH", 2));
        const Box box = c.Ink();
        EXPECT_EQ(k.align == TA_TOP ? box.top : box.bottom, 2 * k.y) << k.align;
        EXPECT_EQ(box.Height(), 28 + 6) << k.align;
        // Glyphs are cut to the realized font's own cell, a pixel deeper:
        // a descender still reaches the row under the box.
        if (k.align != TA_BOTTOM) continue;
        c.Fill(RGB(255, 255, 255));
        SetTextColor(c.dc(), RGB(0, 0, 0));
        ASSERT_TRUE(TextOutW(c.dc(), k.x, k.y, u"gg", 2));
        EXPECT_EQ(c.Ink().bottom, 2 * k.y + 1);
    }
}

TEST(TextOut, GlyphsKeepTheFacesProportionsOnASqueezedPage) {
    // The page's vertical scale sizes the font; without lfWidth a page twice
    // as wide (or a hair off square, as playback at another size leaves it)
    // draws the glyphs as at 1:1, while lfWidth is in logical units and so
    // scales with the page, cut to whole pixels (5 units at 0.502 are 2).
    struct Case {
        int windowX, viewportX, width;  // the page, the logical lfWidth
        int plainWidth;                 // the same glyphs at 1:1
    } cases[] = {{1, 2, 0, 0}, {1000, 1002, 0, 0}, {1, 2, 6, 12}, {1000, 502, 5, 2}};
    for (const Case& k : cases) {
        TextCanvas plain(80, 40), squeezed(80, 40);
        plain.UseFont(u"Arial", -20, FW_NORMAL, 0, 0, 0, k.plainWidth);
        ASSERT_TRUE(TextOutW(plain.dc(), 10, 10, u"HO", 2));
        SetMapMode(squeezed.dc(), MM_ANISOTROPIC);
        SetWindowExtEx(squeezed.dc(), k.windowX, 1, nullptr);
        SetViewportExtEx(squeezed.dc(), k.viewportX, 1, nullptr);
        squeezed.UseFont(u"Arial", -20, FW_NORMAL, 0, 0, 0, k.width);
        // Both runs start on device column 10.
        ASSERT_TRUE(TextOutW(squeezed.dc(), (10 * k.windowX + k.viewportX - 1) / k.viewportX, 10,
                             u"HO", 2));
        ASSERT_FALSE(plain.Ink().Empty());
        int differ = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 80; ++x) differ += plain.At(x, y) != squeezed.At(x, y);
        EXPECT_EQ(differ, 0) << k.windowX << ":" << k.viewportX << " width " << k.width;
    }
}

TEST(TextOut, UpdateCpDrawsAtAndMovesTheCurrentPosition) {
    TextCanvas c(200, 60);
    c.UseFont(u"Arial", -18);
    SIZE ext{};
    GetTextExtentPoint32W(c.dc(), u"ab", 2, &ext);
    SetTextAlign(c.dc(), TA_UPDATECP);
    MoveToEx(c.dc(), 20, 10, nullptr);
    ASSERT_TRUE(TextOutW(c.dc(), 150, 40, u"ab", 2));  // x, y ignored
    POINT cp{};
    GetCurrentPositionEx(c.dc(), &cp);
    EXPECT_EQ(cp.x, 20 + ext.cx);
    EXPECT_EQ(cp.y, 10);
    Box first = c.Ink();
    EXPECT_GE(first.left, 20);
    EXPECT_LE(first.right, 20 + ext.cx + 1);
    EXPECT_LT(first.bottom, 40);

    SetTextAlign(c.dc(), TA_UPDATECP | TA_RIGHT);
    ASSERT_TRUE(TextOutW(c.dc(), 0, 0, u"ab", 2));
    GetCurrentPositionEx(c.dc(), &cp);
    EXPECT_EQ(cp.x, 20);  // drawn leftwards from the end of the first run
}

TEST(TextOut, OpaqueAndClippedRectangles) {
    TextCanvas c(120, 40);
    c.UseFont(u"Arial", -18);
    SetBkColor(c.dc(), RGB(0, 0, 200));
    SetBkMode(c.dc(), TRANSPARENT);
    RECT rc{10, 5, 50, 30};
    // An empty string still fills the rectangle, exactly.
    ASSERT_TRUE(ExtTextOutW(c.dc(), 0, 0, ETO_OPAQUE, &rc, u"", 0, nullptr));
    Box b = c.Ink();
    EXPECT_EQ(b.left, 10);
    EXPECT_EQ(b.top, 5);
    EXPECT_EQ(b.right, 50);
    EXPECT_EQ(b.bottom, 30);
    EXPECT_EQ(c.At(10, 5), RGB(0, 0, 200));
    EXPECT_EQ(c.At(49, 29), RGB(0, 0, 200));

    // Clipped text leaves nothing outside the rectangle.
    c.Fill(RGB(255, 255, 255));
    RECT clip{20, 8, 40, 18};
    ASSERT_TRUE(ExtTextOutW(c.dc(), 12, 2, ETO_CLIPPED, &clip, u"WWWW", 4, nullptr));
    b = c.Ink();
    ASSERT_FALSE(b.Empty());
    EXPECT_GE(b.left, 20);
    EXPECT_GE(b.top, 8);
    EXPECT_LE(b.right, 40);
    EXPECT_LE(b.bottom, 18);
}

TEST(TextOut, OpaqueBackgroundModeFillsTheTextCell) {
    TextCanvas c(120, 40);
    c.UseFont(u"Arial", -18);
    SetBkColor(c.dc(), RGB(0, 150, 0));
    SetTextColor(c.dc(), RGB(255, 255, 255));
    ASSERT_EQ(GetBkMode(c.dc()), OPAQUE);
    ASSERT_TRUE(TextOutW(c.dc(), 7, 3, u"Base", 4));
    Box b = c.Ink();
    EXPECT_EQ(b.left, 7);
    EXPECT_EQ(b.top, 3);
    EXPECT_EQ(b.right, 7 + 41);
    EXPECT_EQ(b.bottom, 3 + 20);
    EXPECT_EQ(c.At(7, 3), RGB(0, 150, 0));
    // Fully covered pixels take the text colour exactly.
    bool white = false;
    for (int x = b.left; x < b.right; ++x) white |= c.At(x, 10) == RGB(255, 255, 255);
    EXPECT_TRUE(white);

    c.Fill(RGB(255, 255, 255));
    SetBkMode(c.dc(), TRANSPARENT);
    SetTextColor(c.dc(), RGB(0, 0, 0));
    ASSERT_TRUE(TextOutW(c.dc(), 7, 3, u"Base", 4));
    EXPECT_EQ(c.At(7, 3), RGB(255, 255, 255));
}

TEST(TextOut, ScaledAdvancesPlaceEachGlyphAtItsRoundedSumWithoutDrift) {
    // lpDx steps of 3 units on a page scaled by 1.5 are 4.5 pixels each: the
    // origins sit at the rounded sums 5, 9 and 14, so the box of three ends
    // 14 pixels on (15 if each step were rounded alone) and ten steps of 2.1
    // pixels end 21 on, not 20.
    struct Case {
        int window, viewport, count, right;
    };
    for (const Case k : {Case{2, 3, 3, 14}, Case{10, 7, 10, 21}}) {
        TextCanvas c(60, 40);
        SetMapMode(c.dc(), MM_ANISOTROPIC);
        SetWindowExtEx(c.dc(), k.window, k.window, nullptr);
        SetViewportExtEx(c.dc(), k.viewport, k.viewport, nullptr);
        c.UseFont(u"Arial", -12);
        SetBkColor(c.dc(), RGB(0, 150, 0));
        const std::vector<INT> dx(size_t(k.count), 3);
        const std::u16string spaces(size_t(k.count), u' ');
        ASSERT_TRUE(ExtTextOutW(c.dc(), 0, 0, 0, nullptr, reinterpret_cast<LPCWSTR>(spaces.data()),
                                UINT(k.count), dx.data()));
        const Box b = c.Ink();
        EXPECT_EQ(b.left, 0) << k.count;
        EXPECT_EQ(b.right, k.right) << k.count;
    }
}

TEST(TextOut, VerticalOffsetsLeaveTheBackgroundBoxOnTheLine) {
    // ETO_PDY pairs: the second "l" drops 12 pixels below the first. The
    // box stays at the origin, one cell tall and 20 wide; the dropped glyph
    // shows below it, uncut.
    const COLORREF ground = RGB(160, 192, 224);
    TextCanvas c(60, 60, ground);
    c.UseFont(u"Arial", -18);
    SetBkColor(c.dc(), RGB(255, 255, 255));
    const INT dx[] = {10, -12, 10, 0};
    ASSERT_TRUE(ExtTextOutW(c.dc(), 5, 4, ETO_PDY, nullptr, u"ll", 2, dx));
    int whiteTop = 60, whiteBottom = 0, whiteLeft = 60, whiteRight = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (c.At(x, y) == RGB(255, 255, 255)) {
                whiteTop = std::min(whiteTop, y), whiteBottom = std::max(whiteBottom, y + 1);
                whiteLeft = std::min(whiteLeft, x), whiteRight = std::max(whiteRight, x + 1);
            }
    EXPECT_EQ(whiteLeft, 5);
    EXPECT_EQ(whiteRight, 25);
    EXPECT_EQ(whiteTop, 4);
    EXPECT_EQ(whiteBottom, 4 + 20);
    EXPECT_EQ(c.Ink(ground).bottom, 4 + 12 + 16);  // the dropped "l" ends on its baseline
}

TEST(TextOut, SmallSizesAreBlackAndWhiteWhereTheFaceAsksForIt) {
    // The face's smoothing table turns gray off from 9 to 17 pixels; the
    // original's bitmap faces have no gray at any size.
    struct Case {
        const char16_t* face;
        int height;
        bool gray;
    } cases[] = {{u"Arial", -8, true},       {u"Arial", -13, false},  {u"Arial", -17, false},
                 {u"Arial", -18, true},      {u"System", -18, false}, {u"Courier", -24, false},
                 {u"Courier New", -24, true}};
    for (const Case& k : cases) {
        TextCanvas c(100, 40);
        c.UseFont(k.face, k.height);
        ASSERT_TRUE(TextOutW(c.dc(), 2, 2, u"Sphinx", 6));
        bool sawGray = false;
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                uint8_t v = c.Gray(x, y);
                sawGray |= v != 0 && v != 255;
            }
        EXPECT_EQ(sawGray, k.gray) << k.height << " " << k.gray;
    }
}

TEST(TextOut, BlackAndWhiteGlyphsKeepDropoutPixelsAtTheirEdge) {
    // A stroke end thinner than a pixel at a glyph's edge (the lower left
    // of a "3", the turned "s"'s terminal) keeps its pixel in the column it
    // lies in, even when that column is outside the rounded glyph box.
    struct Case {
        const char16_t* text;
        int height, escapement, x, y;
        int on, off, row;  // columns of the pixel and its inner neighbour
    } cases[] = {{u"3", -11, 0, 10, 4, 10, 11, 12}, {u"es", -16, 1800, 60, 40, 52, 51, 27}};
    for (const Case& k : cases) {
        TextCanvas c(80, 50);
        c.UseFont(u"Times New Roman", k.height, FW_NORMAL, k.escapement);
        ASSERT_TRUE(
            TextOutW(c.dc(), k.x, k.y, k.text, int(std::char_traits<char16_t>::length(k.text))));
        EXPECT_EQ(c.At(k.on, k.row), RGB(0, 0, 0)) << k.height;
        EXPECT_EQ(c.At(k.off, k.row), RGB(255, 255, 255)) << k.height;
    }
}

TEST(TextOut, EscapementTurnsTheBaseline) {
    TextCanvas c(100, 100);
    c.UseFont(u"Arial", -16, FW_NORMAL, 900);
    ASSERT_TRUE(TextOutW(c.dc(), 30, 80, u"HHHH", 4));
    Box b = c.Ink();
    // Upwards from the reference point, the cell's top edge on its left.
    EXPECT_GT(b.Height(), 2 * b.Width());
    EXPECT_GE(b.left, 30);
    EXPECT_LE(b.right, 30 + 15);
    EXPECT_LE(b.bottom, 80);
    EXPECT_GE(b.top, 80 - 4 * 12 - 1);
}

// In the compatible mode the escapement is an angle from the device's x
// axis: a window flipped upside down moves the reference point but turns
// the baseline no other way, and the glyphs stay upright.
TEST(TextOut, CompatibleEscapementIsMeasuredOnTheDeviceUnderAFlippedWindow) {
    auto draw = [](bool flipped) {
        TextCanvas c(80, 80);
        c.UseFont(u"Arial", -14, FW_NORMAL, 300);
        if (flipped) {
            SetMapMode(c.dc(), MM_ANISOTROPIC);
            SetWindowOrgEx(c.dc(), 0, 80, nullptr);
            SetWindowExtEx(c.dc(), 80, -80, nullptr);
            SetViewportExtEx(c.dc(), 80, 80, nullptr);
        }
        // Device (10, 60) either way.
        TextOutW(c.dc(), 10, flipped ? 20 : 60, u"Wave", 4);
        const Box b = c.Ink();
        // The topmost ink in the run's first and last few columns.
        auto top = [&](int x0, int x1) {
            for (int y = 0; y < 80; ++y)
                for (int x = x0; x < x1; ++x)
                    if (c.At(x, y) != RGB(255, 255, 255)) return y;
            return 80;
        };
        std::vector<COLORREF> px;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) px.push_back(c.At(x, y));
        return std::tuple{top(b.left, b.left + 4), top(b.right - 4, b.right), px};
    };
    const auto [startTop, endTop, pixels] = draw(false);
    EXPECT_LT(endTop, startTop - 10);  // rising to the right
    EXPECT_EQ(std::get<2>(draw(true)), pixels);
}

// A right-to-left layout mirrors the reference point but not the glyphs: a
// left-aligned run ends where it would have started, drawing the same pixels
// as a right-aligned one at the mirrored device point drawn left to right.
TEST(TextOut, RightToLeftLayoutEndsARunAtItsMirroredReferencePoint) {
    auto draw = [](bool rtl) {
        TextCanvas c(40, 16);
        c.UseFont(u"Arial", -12);
        SetBkMode(c.dc(), TRANSPARENT);
        if (rtl) SetLayout(c.dc(), LAYOUT_RTL);
        SetTextAlign(c.dc(), rtl ? TA_LEFT : TA_RIGHT);
        TextOutW(c.dc(), rtl ? 2 : 37, 2, u"Fj7", 3);
        std::vector<COLORREF> px;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 40; ++x) px.push_back(c.At(x, y));
        return std::pair{c.Ink(), px};
    };
    const auto [ink, ltr] = draw(false);
    EXPECT_FALSE(ink.Empty());
    EXPECT_LE(ink.right, 38);
    EXPECT_EQ(draw(true).second, ltr);
}

// Offsets along a turned baseline come from the plain sine and cosine, and
// whole pixels are taken from them without any allowance: a quarter turn's
// cosine of -1.8e-16 pulls the top-aligned origin of a downward run back a
// pixel, and half of a 40-pixel run at 30 degrees rises 9.999... pixels, so 9.
TEST(TextOut, TurnedOffsetsAreCutFromThePlainSineAndCosine) {
    TextCanvas c(160, 160);
    struct Case {
        int escapement;
        UINT align;
        INT dx;
        // Ink shift against TA_LEFT | TA_BASELINE: x in ascents plus pixels, y.
        int ascentsX, wantX, wantY;
    } cases[] = {
        {2700, TA_LEFT | TA_TOP, 9, -1, 0, -1},
        {900, TA_LEFT | TA_TOP, 9, 1, 0, 0},  // the residue is positive here
        {300, TA_CENTER | TA_BASELINE, 40, 0, -17, 9},
    };
    for (const Case& k : cases) {
        c.UseFont(u"Arial", -16, FW_NORMAL, k.escapement);
        TEXTMETRICW tm{};
        GetTextMetricsW(c.dc(), &tm);
        auto inkFor = [&](UINT align) {
            c.Fill(RGB(255, 255, 255));
            SetTextAlign(c.dc(), align);
            EXPECT_TRUE(ExtTextOutW(c.dc(), 80, 80, 0, nullptr, u"H", 1, &k.dx));
            return c.Ink();
        };
        const Box base = inkFor(TA_LEFT | TA_BASELINE);
        const Box moved = inkFor(k.align);
        ASSERT_FALSE(base.Empty());
        EXPECT_EQ(moved.left - base.left, k.ascentsX * tm.tmAscent + k.wantX) << k.escapement;
        EXPECT_EQ(moved.top - base.top, k.wantY) << k.escapement;
    }
    SetTextAlign(c.dc(), TA_LEFT | TA_TOP);
}

TEST(TextOut, ScaledTurnedStepsAreCutInLogicalUnitsThenMapped) {
    // A step of lpDx along a turned baseline is turned and cut to whole
    // logical units before the page maps it: 7 units at 45 degrees are 4
    // and -4, 8 pixels each way at twice the size (not 14 pixels turned
    // and cut, 9); 11 units at half the size are 7 and -7, 3.5 rounded up.
    struct Case {
        int window, viewport, escapement;
        INT step;
        int wantX, wantY;
    } cases[] = {
        {1, 2, 450, 7, 8, -8},
        {2, 1, 450, 11, 4, -3},
        {1, 2, 0, 7, 14, 0},
    };
    for (const Case& k : cases) {
        TextCanvas c(160, 160);
        SetMapMode(c.dc(), MM_ANISOTROPIC);
        SetWindowExtEx(c.dc(), k.window, k.window, nullptr);
        SetViewportExtEx(c.dc(), k.viewport, k.viewport, nullptr);
        SetBkMode(c.dc(), TRANSPARENT);
        c.UseFont(u"Arial", -16 * k.window / k.viewport, FW_NORMAL, k.escapement);
        const int x = 60 * k.window / k.viewport, y = 100 * k.window / k.viewport;
        const INT dx[] = {k.step, k.step};
        ASSERT_TRUE(ExtTextOutW(c.dc(), x, y, 0, nullptr, u"H", 1, dx));
        const Box alone = c.Ink();
        c.Fill(RGB(255, 255, 255));
        ASSERT_TRUE(ExtTextOutW(c.dc(), x, y, 0, nullptr, u" H", 2, dx));
        const Box after = c.Ink();
        ASSERT_FALSE(alone.Empty());
        EXPECT_EQ(after.left - alone.left, k.wantX) << k.escapement << " " << k.step;
        EXPECT_EQ(after.top - alone.top, k.wantY) << k.escapement << " " << k.step;
    }
}

TEST(TextOut, WorldTransformsScaleAndTurnTextInTheAdvancedMode) {
    TextCanvas c(200, 200);
    c.UseFont(u"Arial", -20);
    ASSERT_TRUE(TextOutW(c.dc(), 20, 20, u"HH", 2));
    const Box plain = c.Ink();
    ASSERT_FALSE(plain.Empty());

    c.Fill(RGB(255, 255, 255));
    SetGraphicsMode(c.dc(), GM_ADVANCED);
    const XFORM twice{2, 0, 0, 2, 0, 0};
    SetWorldTransform(c.dc(), &twice);
    ASSERT_TRUE(TextOutW(c.dc(), 10, 10, u"HH", 2));
    Box big = c.Ink();
    EXPECT_NEAR(big.Height(), 2 * plain.Height(), 2);
    EXPECT_NEAR(big.Width(), 2 * plain.Width(), 3);
    EXPECT_NEAR(big.left - 20, 2 * (plain.left - 20), 2);  // the same reference point

    // A quarter turn (counter-clockwise on the screen) stands the run upright.
    c.Fill(RGB(255, 255, 255));
    const XFORM turn{0, -1, 1, 0, 0, 190};
    SetWorldTransform(c.dc(), &turn);
    ASSERT_TRUE(TextOutW(c.dc(), 20, 20, u"HH", 2));
    Box up = c.Ink();
    EXPECT_NEAR(up.Width(), plain.Height(), 1);
    EXPECT_NEAR(up.Height(), plain.Width(), 1);
}

TEST(TextOut, WorldTransformsCarryTheFontHintedAtItsLogicalSize) {
    // 14-unit Arial squeezed to 0.8 x 0.5: hinted (and drawn black and
    // white, as the face asks at 14 pixels) at 14, then squeezed; realized
    // at 7 pixels it would be gray and its "x" symmetric.
    const char* const kX[] = {"#..##", ".#.#.", "..#..", ".#.#."};
    TextCanvas c(60, 40);
    c.UseFont(u"Arial", -14);
    SetGraphicsMode(c.dc(), GM_ADVANCED);
    const XFORM squeeze{0.8f, 0, 0, 0.5f, 0, 0};
    SetWorldTransform(c.dc(), &squeeze);
    ASSERT_TRUE(TextOutW(c.dc(), 20, 20, u"x", 1));
    const Box b = c.Ink();
    ASSERT_EQ(b.Width(), 5);
    ASSERT_EQ(b.Height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(c.At(b.left + x, b.top + y),
                      kX[y][x] == '#' ? RGB(0, 0, 0) : RGB(255, 255, 255))
                << x << "," << y;
}

TEST(TextOut, UniformWorldScaleDrawsTheFontOfTheScaledSize) {
    // Java's metafile writer draws 20 times too large under a 0.05 world
    // scale: the run must be the same pixels as the font of the device size,
    // hinted and smoothed (or not) as the face asks at that size.
    struct Case {
        const char16_t* face;
        int height;
        float scale;
    } cases[] = {{u"Times New Roman", -280, 0.05f}, {u"Arial", -28, 0.5f}, {u"Arial", -7, 2.0f}};
    for (const Case& k : cases) {
        TextCanvas plain(200, 40), scaled(200, 40);
        const int device = int(std::lround(-k.height * k.scale));
        plain.UseFont(k.face, -device);
        scaled.UseFont(k.face, k.height);
        SetGraphicsMode(scaled.dc(), GM_ADVANCED);
        const XFORM xf{k.scale, 0, 0, k.scale, 0, 0};
        SetWorldTransform(scaled.dc(), &xf);
        ASSERT_TRUE(TextOutW(plain.dc(), 4, 8, u"Quick fox 14", 12));
        ASSERT_TRUE(TextOutW(scaled.dc(), int(4 / k.scale), int(8 / k.scale), u"Quick fox 14", 12));
        int differ = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x) differ += plain.At(x, y) != scaled.At(x, y);
        EXPECT_EQ(differ, 0) << "scale " << k.scale;
        EXPECT_FALSE(plain.Ink().Empty());
    }
}

TEST(TextOut, TopAlignedRunsUnderAWorldTransformDropByTheCarriedLogicalAscent) {
    // 14-unit Arial has a 13-unit ascent; the transform carries it to the
    // device, where it is rounded (not the squeezed font's own 6 or 14).
    struct Case {
        XFORM xf;
        int baseline;
    } cases[] = {
        {{0.8f, 0, 0, 0.5f, 60, 40}, 26 + 7},  // 6.5 rounds up
        {{-1, 0, 0, 1.2f, 60, 130}, 96 + 16},  // 96.4 snaps to 96, then 15.6
        {{1, 0, 0, 1, 60, 60}, 32 + 13},       // unscaled: as in the compatible mode
    };
    for (const Case& k : cases) {
        TextCanvas c(160, 160);
        c.UseFont(u"Arial", -14);
        SetGraphicsMode(c.dc(), GM_ADVANCED);
        SetWorldTransform(c.dc(), &k.xf);
        ASSERT_TRUE(TextOutW(c.dc(), -45, -28, u"HH", 2));
        EXPECT_EQ(c.Ink().bottom, k.baseline) << k.xf.eM22;
    }
}

TEST(TextOut, WorldTransformRunsRoundTheirStepsAndDropSquareToTheBaseline) {
    // Steps of 8 units squeezed to 6.4 pixels: the glyphs sit 6 and 13
    // (12.8 rounded) pixels after the first, not 12 (cut toward zero).
    auto stems = [](const TextCanvas& c, int row) {
        std::vector<int> starts;
        for (int x = 1; x < c.Width(); ++x)
            if (c.At(x, row) != RGB(255, 255, 255) && c.At(x - 1, row) == RGB(255, 255, 255))
                starts.push_back(x);
        return starts;
    };
    {
        TextCanvas c(80, 40);
        c.UseFont(u"Arial", -14);
        SetGraphicsMode(c.dc(), GM_ADVANCED);
        const XFORM squeeze{0.8f, 0, 0, 1, 0, 0};
        SetWorldTransform(c.dc(), &squeeze);
        const INT dx[] = {8, 8, 8};
        ASSERT_TRUE(ExtTextOutW(c.dc(), 20, 10, 0, nullptr, u"lll", 3, dx));
        const std::vector<int> s = stems(c, 16);
        ASSERT_EQ(s.size(), 3u);
        EXPECT_EQ(s[1] - s[0], 6);
        EXPECT_EQ(s[2] - s[0], 13);
    }
    // A shear slants the glyphs but drops a top-aligned run's origin straight
    // down, square to its baseline: the foot of the "l" stays where the
    // sheared reference point puts it (12 pixels right), not 8 more.
    int foot[2] = {};
    for (int sheared = 0; sheared < 2; ++sheared) {
        TextCanvas c(80, 50);
        c.UseFont(u"Arial", -14);
        SetGraphicsMode(c.dc(), GM_ADVANCED);
        const XFORM xf{1, 0, sheared ? 0.6f : 0.0f, 1, 0, 0};
        SetWorldTransform(c.dc(), &xf);
        ASSERT_TRUE(TextOutW(c.dc(), 20, 20, u"l", 1));
        const Box b = c.Ink();
        ASSERT_FALSE(b.Empty());
        foot[sheared] = stems(c, b.bottom - 1).at(0);
    }
    EXPECT_EQ(foot[1] - foot[0], 12);
}

TEST(TextOut, TurnedLinesKeepAnUprightBackgroundBox) {
    const COLORREF ground = RGB(160, 192, 224);
    TextCanvas c(120, 120, ground);
    SetBkColor(c.dc(), RGB(255, 255, 255));
    c.UseFont(u"Arial", -16, FW_NORMAL, 450);
    SIZE ext{};
    GetTextExtentPoint32W(c.dc(), u"HHHH", 4, &ext);
    ASSERT_TRUE(TextOutW(c.dc(), 20, 80, u"HHHH", 4));
    // The white box: upright, at the baseline origin (the top-left corner
    // moved down the turned ascent), as wide as the run reaches sideways.
    Box box = c.Ink(ground);
    int left = 20 + 9, top = 80 + 9 - 14;  // 14-pixel ascent turned by 45 degrees
    // (Checked along the bottom row, where no glyph reaches.)
    const int bottom = top + 16;
    EXPECT_EQ(c.At(left, bottom), RGB(255, 255, 255));
    EXPECT_EQ(c.At(left - 1, bottom), ground);
    EXPECT_EQ(c.At(left + 4, bottom + 1), ground);
    int reach = int(ext.cx * 0.70710678);
    EXPECT_EQ(c.At(left + reach - 1, bottom), RGB(255, 255, 255));
    EXPECT_EQ(c.At(left + reach, bottom), ground);
    EXPECT_LT(box.top, top);  // glyphs rise above the box, uncut

    // Straight up: no box at all.
    c.Fill(ground);
    c.UseFont(u"Arial", -16, FW_NORMAL, 900);
    ASSERT_TRUE(TextOutW(c.dc(), 20, 100, u"HHHH", 4));
    int white = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) white += c.At(x, y) == RGB(255, 255, 255);
    EXPECT_EQ(white, 0);
}

TEST(TextOut, UnderlineAndWidthChangeTheRun) {
    TextCanvas c(200, 40);
    c.UseFont(u"Arial", -18, FW_NORMAL, 0, 0, 1);
    ASSERT_TRUE(TextOutW(c.dc(), 10, 5, u"i i", 3));
    SIZE ext{};
    GetTextExtentPoint32W(c.dc(), u"i i", 3, &ext);
    // A solid line under the whole run, spaces included, one pixel below the baseline.
    for (int x = 10; x < 10 + ext.cx; ++x) EXPECT_EQ(c.At(x, 5 + 16 + 1), RGB(0, 0, 0)) << x;
    EXPECT_EQ(c.At(10 + ext.cx, 5 + 16 + 1), RGB(255, 255, 255));

    c.Fill(RGB(255, 255, 255));
    c.UseFont(u"Arial", -14);
    TextOutW(c.dc(), 10, 5, u"W", 1);
    int natural = c.Ink().Width();
    c.Fill(RGB(255, 255, 255));
    // The face's average width in whole pixels (8.1 rounded to 8) is what
    // lfWidth stretches: by 30 / 8 the 13-pixel "W" becomes 47 wide (46 by
    // 30 / 8.1).
    c.UseFont(u"Arial", -14, FW_NORMAL, 0, 0, 0, 30);
    TextOutW(c.dc(), 10, 5, u"W", 1);
    EXPECT_EQ(natural, 13);
    EXPECT_EQ(c.Ink().Width(), 47);
    TEXTMETRICW tm{};
    GetTextMetricsW(c.dc(), &tm);
    EXPECT_EQ(tm.tmAveCharWidth, 30);
}

TEST(TextOut, TextInAPathBecomesOutlinesNotPixels) {
    TextCanvas c(120, 60);
    c.UseFont(u"Arial", -40);
    SetBkMode(c.dc(), TRANSPARENT);
    ASSERT_TRUE(BeginPath(c.dc()));
    ASSERT_TRUE(TextOutW(c.dc(), 10, 5, u"O", 1));
    ASSERT_TRUE(EndPath(c.dc()));
    EXPECT_TRUE(c.Ink().Empty());
    int n = GetPath(c.dc(), nullptr, nullptr, 0);
    ASSERT_GT(n, 0);
    std::vector<POINT> pts(static_cast<size_t>(n));
    std::vector<BYTE> types(static_cast<size_t>(n));
    ASSERT_EQ(GetPath(c.dc(), pts.data(), types.data(), n), n);
    int figures = 0, closed = 0;
    for (BYTE t : types) {
        figures += (t & ~PT_CLOSEFIGURE) == PT_MOVETO;
        closed += (t & PT_CLOSEFIGURE) != 0;
    }
    EXPECT_EQ(figures, 2);  // outer and inner contour of the O
    EXPECT_EQ(closed, 2);

    // Filled, the outline covers what drawing the text covers.
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    ASSERT_TRUE(FillPath(c.dc()));
    Box filled = c.Ink();
    c.Fill(RGB(255, 255, 255));
    TextOutW(c.dc(), 10, 5, u"O", 1);
    Box drawn = c.Ink();
    EXPECT_NEAR(filled.left, drawn.left, 1);
    EXPECT_NEAR(filled.top, drawn.top, 1);
    EXPECT_NEAR(filled.right, drawn.right, 1);
    EXPECT_NEAR(filled.bottom, drawn.bottom, 1);
}

// "C" in 50-pixel italic Times New Roman at (2, 2), its path filled: the
// pixels the platform's own path covers, rows 15..46 and columns 4..36. Its
// curves follow the platform's outline (whole-pixel points, implied points cut
// down, each quadratic drawn as the cubic from its start through its start
// and control), which reaches a pixel past the exact curve in places.
const char* const kPathCReference[] = {
    ".............###################.", "..........#########......#######.",
    ".........#######............####.", "........#####................###.",
    ".......######................###.", "......######.................###.",
    ".....######..................###.", "....#######......................",
    "...#######.......................", "...######........................",
    "...#####.........................", "...#####.........................",
    "..######.........................", "..#####..........................",
    "..#####..........................", ".######..........................",
    ".######..........................", ".######..........................",
    ".######..........................", ".#####...........................",
    "..####...........................", "..####...........................",
    "..####.....................##....", "...####....................##....",
    "...####....................##....", "...#####..................###....",
    "...#####..................##.....", "....####.................###.....",
    "....#####..............#####.....", "......####...........#######.....",
    "........###################......", "..........###########............",
};

TEST(TextOut, TextPathFillsThePixelsOfThePlatformsOutline) {
    TextCanvas c(48, 56);
    c.UseFont(u"Times New Roman", -50, FW_NORMAL, 0, TRUE);
    SetBkMode(c.dc(), TRANSPARENT);
    ASSERT_TRUE(BeginPath(c.dc()));
    ASSERT_TRUE(TextOutW(c.dc(), 2, 2, u"C", 1));
    ASSERT_TRUE(EndPath(c.dc()));
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    ASSERT_TRUE(FillPath(c.dc()));
    const int x0 = 4, y0 = 15, rows = int(std::size(kPathCReference));
    const int cols = int(std::string(kPathCReference[0]).size());
    for (int r = 0; r < rows; ++r) {
        std::string got;
        for (int x = x0; x < x0 + cols; ++x)
            got += c.At(x, y0 + r) == RGB(255, 255, 255) ? '.' : '#';
        EXPECT_EQ(got, kPathCReference[r]) << "row " << y0 + r;
    }
    SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
    PatBlt(c.dc(), x0, y0, cols, rows, PATCOPY);
    EXPECT_TRUE(c.Ink().Empty()) << "ink outside the glyph's box";
}

TEST(TextOut, CharactersTheFaceLacksComeFromALinkedFaceAtTheSameSize) {
    // Each row: a face lacking the character (or drawing it through its own
    // code page), and a face that has it as the character shown.
    struct Case {
        const char16_t* face;
        const char16_t* text;
        const char16_t* twinFace;
        const char16_t* twinText;
    } cases[] = {
        {u"Arial", u"\u2713", u"DejaVu Sans", u"\u2713"},
        {u"Times New Roman", u"\u2605", u"DejaVu Sans", u"\u2605"},
        {u"Wingdings", u"l", u"DejaVu Sans", u"\u25CF"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.text[0]));
        TextCanvas a(60, 40), b(60, 40);
        a.UseFont(k.face, -24);
        b.UseFont(k.twinFace, -24);
        // On the baseline: the run keeps its own face's ascent.
        SetTextAlign(a.dc(), TA_BASELINE);
        SetTextAlign(b.dc(), TA_BASELINE);
        ASSERT_TRUE(TextOutW(a.dc(), 10, 30, k.text, 1));
        ASSERT_TRUE(TextOutW(b.dc(), 10, 30, k.twinText, 1));
        ASSERT_FALSE(a.Ink().Empty());
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) ASSERT_EQ(a.At(x, y), b.At(x, y)) << x << "," << y;
        SIZE sa{}, sb{};
        GetTextExtentPoint32W(a.dc(), k.text, 1, &sa);
        GetTextExtentPoint32W(b.dc(), k.twinText, 1, &sb);
        EXPECT_EQ(sa.cx, sb.cx);
    }
    // An ideograph in a Latin face: a wide flat bar, not the missing-glyph box.
    TextCanvas c(60, 40);
    c.UseFont(u"Arial", -24);
    ASSERT_TRUE(TextOutW(c.dc(), 10, 5, u"\u4E00", 1));
    Box ink = c.Ink();
    EXPECT_GT(ink.Width(), 4 * ink.Height());
    // A Hangul syllable in a Latin face is drawn, not boxed: unlike the box
    // it differs from the next syllable.
    TextCanvas ga(60, 40), gak(60, 40);
    ga.UseFont(u"Arial", -24);
    gak.UseFont(u"Arial", -24);
    ASSERT_TRUE(TextOutW(ga.dc(), 10, 5, u"\uAC00", 1));
    ASSERT_TRUE(TextOutW(gak.dc(), 10, 5, u"\uAC01", 1));
    bool differ = false;
    for (int y = 0; y < 40 && !differ; ++y)
        for (int x = 0; x < 60 && !differ; ++x) differ = ga.At(x, y) != gak.At(x, y);
    EXPECT_TRUE(differ);
}

TEST(TextOut, StylesAFaceLacksAreMadeUp) {
    // Faces with no italic and no bold of their own (asked for directly, or
    // linked in for an ideograph): italic slants the upright bar, bold widens it.
    struct Case {
        const char16_t* face;
        const char16_t* text;
    } cases[] = {
        {u"OpenSymbol", u"|"}, {u"Arial", u"\u4E28"},  // a vertical stroke, from the CJK face
    };
    // The leftmost ink column within rows [top, bottom).
    auto leftIn = [](const TextCanvas& c, int top, int bottom) {
        for (int x = 0; x < c.Width(); ++x)
            for (int y = top; y < bottom; ++y)
                if (c.At(x, y) != RGB(255, 255, 255)) return x;
        return -1;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.face, k.face + std::char_traits<char16_t>::length(k.face)));
        TextCanvas plain(80, 60), slanted(80, 60), bold(80, 60);
        plain.UseFont(k.face, -40);
        slanted.UseFont(k.face, -40, FW_NORMAL, 0, 1);
        bold.UseFont(k.face, -40, FW_BOLD);
        for (TextCanvas* c : {&plain, &slanted, &bold}) {
            SetTextAlign(c->dc(), TA_BASELINE);
            ASSERT_TRUE(TextOutW(c->dc(), 20, 45, k.text, 1));
        }
        const Box ink = plain.Ink();
        ASSERT_GT(ink.Height(), 20);
        const int top = ink.top + 2, low = ink.bottom - 6;
        // Upright: the bar's left edge is the same at its top and its foot.
        EXPECT_EQ(leftIn(plain, top, top + 4), leftIn(plain, low, low + 4));
        // Slanted about 12 degrees: the top leans right by a fifth of the drop.
        const int lean = leftIn(slanted, top, top + 4) - leftIn(slanted, low, low + 4);
        EXPECT_GE(lean, (low - top) / 6);
        EXPECT_GT(bold.Ink().Width(), ink.Width());
    }
    TextCanvas c(10, 10);
    c.UseFont(u"OpenSymbol", -40, FW_BOLD);
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(c.dc(), &tm));
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
}

TEST(TextOut, RightToLeftRunsAreDrawnInDisplayOrder) {
    // Each row: a run as stored, and the same run already in display order,
    // which draws identically when the language handling is turned off.
    struct Case {
        const char16_t* logical;
        const char16_t* visual;
        UINT options;
        const char16_t* face;
    } cases[] = {
        {u"\u05E9\u05DC\u05D5\u05DD", u"\u05DD\u05D5\u05DC\u05E9", 0, u"Arial"},
        // Numbers after a Hebrew run belong to it (and keep their own order).
        {u"ab \u05D0\u05D1 12", u"ab 12 \u05D1\u05D0", 0, u"Arial"},
        // Right-to-left reading puts the Latin run after the Hebrew one.
        {u"\u05D0\u05D1 ab", u"ab \u05D1\u05D0", ETO_RTLREADING, u"Arial"},
        // Arabic letters take their joined forms: initial, medial, final (shaped).
        {u"\u0633\u0645\u064A\u0631", u"\uFEAE\uFEF4\uFEE4\uFEB3", 0, u"DejaVu Sans"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.logical[0]));
        const UINT n = UINT(std::char_traits<char16_t>::length(k.logical));
        // Advances follow their characters: the first (logical) one is wide.
        std::vector<INT> dx(n, 12), visualDx(n, 12);
        dx[0] = 30;
        const std::u16string vis(k.visual);
        for (UINT v = 0; v < n; ++v)
            if (vis[v] == k.logical[0] || (k.logical[0] == 0x0633 && vis[v] == 0xFEB3))
                visualDx[v] = 30;
        for (int withDx = 0; withDx < 2; ++withDx) {
            TextCanvas a(160, 40), b(160, 40);
            a.UseFont(k.face, -20);
            b.UseFont(k.face, -20);
            ASSERT_TRUE(ExtTextOutW(a.dc(), 5, 5, k.options, nullptr, k.logical, n,
                                    withDx ? dx.data() : nullptr));
            ASSERT_TRUE(ExtTextOutW(b.dc(), 5, 5, ETO_IGNORELANGUAGE, nullptr, k.visual, n,
                                    withDx ? visualDx.data() : nullptr));
            ASSERT_FALSE(a.Ink().Empty());
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 160; ++x)
                    ASSERT_EQ(a.At(x, y), b.At(x, y)) << x << "," << y << " dx " << withDx;
        }
    }
}

TEST(TextOut, PolyTextOutDrawsEachString) {
    TextCanvas c(200, 60);
    c.UseFont(u"Arial", -18);
    POLYTEXTW t[2] = {};
    t[0] = {10, 5, 2, u"ab", 0, {0, 0, 0, 0}, nullptr};
    t[1] = {120, 30, 2, u"cd", 0, {0, 0, 0, 0}, nullptr};
    ASSERT_TRUE(PolyTextOutW(c.dc(), t, 2));
    Box b = c.Ink();
    EXPECT_LT(b.left, 20);
    EXPECT_GT(b.right, 120);
    EXPECT_GT(b.bottom, 30);
}

TEST(TextOut, SurvivesHostileFontsAndGlyphIndices) {
    TextCanvas c(64, 64);
    struct Case {
        LONG height, width, escapement;
    } cases[] = {
        {INT32_MIN, 0, 0},     {INT32_MAX, INT32_MAX, 0},
        {-20, INT32_MAX, 450}, {-20, 1, INT32_MIN},
        {1, -1, 3599},         {0, 0, 0},
    };
    for (const Case& k : cases) {
        c.UseFont(u"Arial", k.height, FW_NORMAL, k.escapement, 0, 1, k.width);
        EXPECT_TRUE(TextOutW(c.dc(), 10, 10, u"Wg", 2));
        SIZE sz{};
        EXPECT_TRUE(GetTextExtentPoint32W(c.dc(), u"Wg", 2, &sz));
        TEXTMETRICW tm{};
        EXPECT_TRUE(GetTextMetricsW(c.dc(), &tm));
    }
    c.UseFont(u"Arial", -12);
    const WCHAR glyphs[] = {0, 3, 0xFFFF, 0x7FFF};
    EXPECT_TRUE(ExtTextOutW(c.dc(), 5, 5, ETO_GLYPH_INDEX, nullptr, glyphs, 4, nullptr));
    // Steps adding up far past any coordinate a pixel can have, in either mode.
    const std::vector<INT> far(40, INT32_MAX / 2);
    const std::u16string run(far.size(), u'W');
    EXPECT_TRUE(ExtTextOutW(c.dc(), 5, 5, 0, nullptr, run.c_str(), UINT(run.size()), far.data()));
    SetGraphicsMode(c.dc(), GM_ADVANCED);
    const XFORM huge{1e6f, 0, 0, 1, 0, 0};
    SetWorldTransform(c.dc(), &huge);
    EXPECT_TRUE(ExtTextOutW(c.dc(), 5, 5, 0, nullptr, run.c_str(), UINT(run.size()), far.data()));
}

TEST(TextOut, ThreadsDrawingWithSharedFontsGetTheSamePixels) {
    const int sizes[] = {-14, -19, -22, -30};
    HFONT fonts[4];
    for (int i = 0; i < 4; ++i)
        fonts[i] = CreateFontW(sizes[i], 0, i == 1 ? 300 : 0, i == 1 ? 300 : 0, FW_NORMAL, 0, 0, 0,
                               DEFAULT_CHARSET, 0, 0, 0, 0, u"Times New Roman");
    auto draw = [&](std::vector<COLORREF>& out, int i) {
        TextCanvas c(80, 40);
        HGDIOBJ old = SelectObject(c.dc(), fonts[i]);
        TextOutW(c.dc(), 4, 4, u"Quartz", 6);
        SelectObject(c.dc(), old);
        out.clear();
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 80; ++x) out.push_back(c.At(x, y));
    };
    std::vector<COLORREF> want[4];
    for (int i = 0; i < 4; ++i) draw(want[i], i);
    // New font objects are matched and realized while other threads draw.
    for (HFONT f : fonts) DeleteObject(f);
    for (int i = 0; i < 4; ++i)
        fonts[i] = CreateFontW(sizes[i], 0, i == 1 ? 300 : 0, i == 1 ? 300 : 0, FW_NORMAL, 0, 0, 0,
                               DEFAULT_CHARSET, 0, 0, 0, 0, u"Times New Roman");
    std::vector<std::thread> threads;
    int mismatches[8] = {};
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            std::vector<COLORREF> got;
            for (int round = 0; round < 20; ++round) {
                int i = (t + round) % 4;
                draw(got, i);
                if (got != want[i]) ++mismatches[t];
            }
        });
    for (auto& th : threads) th.join();
    for (int m : mismatches) EXPECT_EQ(m, 0);
    for (HFONT f : fonts) DeleteObject(f);
}

TEST(TextOut, RefusesBadArguments) {
    TextCanvas c(20, 20);
    EXPECT_FALSE(TextOutW(nullptr, 0, 0, u"a", 1));
    EXPECT_FALSE(TextOutW(c.dc(), 0, 0, u"a", -1));
    EXPECT_FALSE(ExtTextOutW(c.dc(), 0, 0, 0, nullptr, nullptr, 3, nullptr));
    EXPECT_FALSE(GetTextMetricsW(c.dc(), nullptr));
    EXPECT_FALSE(GetTextExtentPoint32W(c.dc(), u"a", 1, nullptr));
    EXPECT_FALSE(GetCharWidth32W(c.dc(), 'b', 'a', nullptr));
    EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
    // Nothing was drawn by the refused calls.
    EXPECT_TRUE(c.Ink().Empty());
    // A zero-length string is fine and draws nothing.
    EXPECT_TRUE(TextOutW(c.dc(), 0, 0, u"", 0));
}

}  // namespace
}  // namespace gdi::text
