// Exact pixels of the basic drawing rules.
#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <vector>

#include "platform/gdi/tests/PixelFixture.h"

namespace {

using DrawTest = PixelTest;

TEST_F(DrawTest, LineLeavesOutItsLastPixel) {
    MoveToEx(dc_, 1, 1, nullptr);
    LineTo(dc_, 5, 1);
    EXPECT_EQ(Picture(), "........|.####...|........|........|........|........|........|........");
    POINT p;
    GetCurrentPositionEx(dc_, &p);
    EXPECT_EQ(p.x, 5);
}

TEST_F(DrawTest, RectangleExcludesRightAndBottomEdges) {
    SelectObject(dc_, GetStockObject(BLACK_BRUSH));
    Rectangle(dc_, 1, 1, 5, 4);
    EXPECT_EQ(Picture(), "........|.####...|.####...|.####...|........|........|........|........");
}

TEST_F(DrawTest, NullPenRectangleIsOnePixelSmaller) {
    SelectObject(dc_, GetStockObject(NULL_PEN));
    SelectObject(dc_, GetStockObject(BLACK_BRUSH));
    Rectangle(dc_, 1, 1, 5, 4);
    EXPECT_EQ(Picture(), "........|.###....|.###....|........|........|........|........|........");
}

TEST_F(DrawTest, PolygonCoversLeftTopEdgesOnly) {
    SelectObject(dc_, GetStockObject(NULL_PEN));
    SelectObject(dc_, GetStockObject(BLACK_BRUSH));
    POINT tri[3] = {{0, 0}, {4, 0}, {0, 4}};
    Polygon(dc_, tri, 3);
    EXPECT_EQ(Picture(), "####....|###.....|##......|#.......|........|........|........|........");
}

TEST_F(DrawTest, AlternateAndWindingDifferInTheOverlap) {
    SelectObject(dc_, GetStockObject(NULL_PEN));
    SelectObject(dc_, GetStockObject(BLACK_BRUSH));
    // Two squares drawn the same way round; their overlap is a hole only
    // in alternate mode.
    POINT pts[8] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 2}, {6, 2}, {6, 6}, {2, 6}};
    INT counts[2] = {4, 4};
    PolyPolygon(dc_, pts, counts, 2);
    EXPECT_EQ(Picture(), "####....|####....|##..##..|##..##..|..####..|..####..|........|........");
    SetPolyFillMode(dc_, WINDING);
    PolyPolygon(dc_, pts, counts, 2);
    EXPECT_EQ(Picture(), "####....|####....|######..|######..|..####..|..####..|........|........");
}

TEST_F(DrawTest, ClipRegionLimitsDrawing) {
    HRGN clip = CreateRectRgn(2, 2, 4, 8);
    SelectClipRgn(dc_, clip);
    DeleteObject(clip);
    RECT all{0, 0, 8, 8};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(Picture(), "........|........|..##....|..##....|..##....|..##....|..##....|..##....");
    SelectClipRgn(dc_, nullptr);
    RECT r{0, 0, 1, 1};
    FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(At(0, 0), RGB(0, 0, 0));
}

TEST_F(DrawTest, Rop2TruthTable) {
    // Pen 0x0F0F0F over destination 0x333333, for each of the 16 codes.
    const BYTE pen = 0x0F, dst = 0x33;
    const BYTE expect[16] = {0x00,
                             BYTE(~(pen | dst)),
                             BYTE(~pen & dst),
                             BYTE(~pen),
                             BYTE(pen & ~dst),
                             BYTE(~dst),
                             BYTE(pen ^ dst),
                             BYTE(~(pen & dst)),
                             BYTE(pen & dst),
                             BYTE(~(pen ^ dst)),
                             dst,
                             BYTE(~pen | dst),
                             pen,
                             BYTE(pen | ~dst),
                             BYTE(pen | dst),
                             0xFF};
    HPEN p = CreatePen(PS_SOLID, 1, RGB(pen, pen, pen));
    SelectObject(dc_, p);
    for (int rop = R2_BLACK; rop <= R2_WHITE; ++rop) {
        SetPixelV(dc_, 0, 0, RGB(dst, dst, dst));
        SetROP2(dc_, rop);
        MoveToEx(dc_, 0, 0, nullptr);
        LineTo(dc_, 1, 0);
        EXPECT_EQ(GetPixel(dc_, 0, 0), RGB(expect[rop - 1], expect[rop - 1], expect[rop - 1]))
            << "rop2 " << rop;
    }
    SelectObject(dc_, GetStockObject(BLACK_PEN));
    DeleteObject(p);
}

}  // namespace

namespace {

using DrawRuleTest = PixelTest;

TEST_F(DrawRuleTest, LineHalvesRoundToTheSmallerCoordinateEitherWay) {
    // (0,0)-(4,1) passes exactly between two rows at x = 2.
    MoveToEx(dc_, 0, 0, nullptr);
    LineTo(dc_, 4, 1);
    EXPECT_EQ(Picture().substr(0, 18), "###.....|...#....|");
    Make(8, 8);
    MoveToEx(dc_, 4, 1, nullptr);
    LineTo(dc_, 0, 0);
    EXPECT_EQ(Picture().substr(0, 18), ".##.....|...##...|");
}

TEST_F(DrawRuleTest, WidePenAndInteriorTouchEachPixelOnce) {
    // With XOR, a pixel drawn by both the brush and the pen would come out white.
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(255, 255, 255));
    SelectObject(dc_, pen);
    SelectObject(dc_, GetStockObject(WHITE_BRUSH));
    SetROP2(dc_, R2_XORPEN);
    Rectangle(dc_, 2, 2, 7, 7);
    // Edges at 2 and 6; the round joins leave the outer corner pixels white.
    EXPECT_EQ(Picture(), "........|..#####.|.#######|.#######|.#######|.#######|.#######|..#####.");
    SelectObject(dc_, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}

TEST_F(DrawRuleTest, WideSegmentBetweenWholePointsSnapsItsCorners) {
    // A flat-capped segment between whole points fills its quadrilateral by
    // the polygon rule, the corners put on whole points: across a sloped
    // segment the corners on the right-hand side go out to the next whole
    // point strictly beyond in both coordinates (a whole offset, such as
    // (4, -3) across a 3:4 segment ten wide, one further), those on the left
    // round to nearest; across an axis-aligned one halves round up, so an odd
    // width lies evenly about the centre line.
    struct Case {
        DWORD width;
        POINT from, to;
        const char* picture;
    } cases[] = {
        {2,
         {1, 1},
         {6, 4},
         "........|.###....|######..|..#####.|....##..|........|........|........"},
        {3,
         {1, 1},
         {6, 4},
         "..##....|.#####..|#######.|..#####.|....##..|........|........|........"},
        {3,
         {2, 1},
         {4, 6},
         "........|...##...|.####...|..####..|..####..|...###..|...##...|........"},
        {3,
         {1, 6},
         {6, 2},
         "........|........|....##..|...####.|..#####.|######..|.####...|..##...."},
        {2,
         {6, 1},
         {1, 3},
         "........|....###.|.######.|..###...|........|........|........|........"},
        {3,
         {1, 3},
         {6, 3},
         "........|........|.#####..|.#####..|.#####..|........|........|........"},
        {5,
         {2, 1},
         {5, 5},
         "....##..|...####.|..######|########|.######.|..####..|...##...|........"},
        {10,
         {0, 3},
         {3, 7},
         "....##..|...####.|..######|########|#######.|######..|#####...|###....."},
    };
    for (const Case& c : cases) {
        for (float scale : {1.0f, 1.0001f}) {
            // A mapping that moves the width off a whole number by a hair
            // draws the same pixels.
            Make(8, 8);
            SetGraphicsMode(dc_, GM_ADVANCED);
            XFORM xf{scale, 0, 0, scale, 0, 0};
            SetWorldTransform(dc_, &xf);
            LOGBRUSH lb{BS_SOLID, RGB(0, 0, 0), 0};
            HPEN pen =
                ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, c.width, &lb, 0, nullptr);
            HGDIOBJ old = SelectObject(dc_, pen);
            POINT pts[2] = {c.from, c.to};
            Polyline(dc_, pts, 2);
            EXPECT_EQ(Picture(), c.picture) << "width " << c.width << " scale " << scale;
            SelectObject(dc_, old);
            DeleteObject(pen);
        }
    }
}

TEST_F(DrawRuleTest, WideJoinsBetweenSnappedSegmentsLeaveNoGap) {
    // A flattened arc: short segments between whole points turning a few
    // degrees at each vertex, as drawing programs' curves arrive. Every pixel
    // whose centre lies 1.5 pixels or more inside the stroke must be drawn
    // (its edges may stair-step by that much).
    std::vector<POINT> arc;
    for (int i = 0; i <= 40; ++i) {
        const double a = 3.14159265358979 * i / 40;
        arc.push_back(
            {LONG(std::lround(100 - 80 * std::cos(a))), LONG(std::lround(100 - 70 * std::sin(a)))});
    }
    auto distance = [&](double x, double y) {
        double best = 1e9;
        for (size_t i = 0; i + 1 < arc.size(); ++i) {
            const double ax = arc[i].x, ay = arc[i].y, bx = arc[i + 1].x, by = arc[i + 1].y;
            const double dx = bx - ax, dy = by - ay;
            const double t =
                std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            best = std::min(best, std::hypot(x - ax - t * dx, y - ay - t * dy));
        }
        return best;
    };
    for (DWORD join : {PS_JOIN_BEVEL, PS_JOIN_MITER, PS_JOIN_ROUND}) {
        for (int width : {4, 6, 8, 11}) {
            Make(200, 110);
            LOGBRUSH lb{BS_SOLID, RGB(0, 0, 0), 0};
            HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | join, width, &lb, 0,
                                    nullptr);
            HGDIOBJ old = SelectObject(dc_, pen);
            Polyline(dc_, arc.data(), int(arc.size()));
            SelectObject(dc_, old);
            DeleteObject(pen);
            // Rows above the flat ends at y = 100.
            int gaps = 0;
            for (int y = 0; y < 99; ++y)
                for (int x = 0; x < 200; ++x)
                    if (At(x, y) != RGB(0, 0, 0) && distance(x + 0.5, y + 0.5) < width / 2.0 - 1.5)
                        ++gaps;
            EXPECT_EQ(gaps, 0) << "join " << std::hex << join << std::dec << " width " << width;
        }
    }
}

TEST_F(DrawRuleTest, ThinUserStyledPensMeasureTheirDashesInTheirOwnUnits) {
    // A geometric pen thinner than a pixel is drawn a pixel wide, its dashes
    // still in logical units (Java's metafiles draw 40-unit dashes under a
    // 0.05 scale: 2 pixels); a cosmetic pen's are pixels whatever the scale.
    struct Case {
        DWORD kind;
        int width;
        DWORD dash;
        float scale;
        const char* row;
    } cases[] = {
        {PS_GEOMETRIC, 10, 40, 0.05f, "##..##..##..##..##.."},
        {PS_GEOMETRIC, 1, 3, 0.5f, "##..##..##..##..##.."},
        {PS_COSMETIC, 1, 3, 0.5f, "###...###...###...##"},
    };
    for (const Case& c : cases) {
        Make(20, 3);
        SetGraphicsMode(dc_, GM_ADVANCED);
        const XFORM xf{c.scale, 0, 0, c.scale, 0, 0};
        SetWorldTransform(dc_, &xf);
        LOGBRUSH lb{BS_SOLID, RGB(0, 0, 0), 0};
        const DWORD style[2] = {c.dash, c.dash};
        const DWORD cap = c.kind == PS_GEOMETRIC ? PS_ENDCAP_FLAT : 0;
        HPEN pen = ExtCreatePen(c.kind | PS_USERSTYLE | cap, c.width, &lb, 2, style);
        ASSERT_NE(pen, nullptr);
        HGDIOBJ old = SelectObject(dc_, pen);
        MoveToEx(dc_, 0, int(1 / c.scale), nullptr);
        LineTo(dc_, int(20 / c.scale), int(1 / c.scale));
        SelectObject(dc_, old);
        DeleteObject(pen);
        EXPECT_EQ(Picture(), std::string(20, '.') + "|" + c.row + "|" + std::string(20, '.'))
            << "width " << c.width << " scale " << c.scale;
    }
}

TEST_F(DrawRuleTest, PenScaledToAPixelByAHairDrawsOnePixelWide) {
    // 20 units at a single-precision 0.05 are 1.0000000149 pixels: the same
    // one-pixel line as a one-pixel pen, not a polygon a pixel wide that
    // covers two pixels in some columns.
    auto draw = [&](int width, float scale) {
        Make(20, 10);
        SetGraphicsMode(dc_, GM_ADVANCED);
        const XFORM xf{scale, 0, 0, scale, 0, 0};
        SetWorldTransform(dc_, &xf);
        LOGBRUSH lb{BS_SOLID, RGB(0, 0, 0), 0};
        HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, width, &lb, 0, nullptr);
        HGDIOBJ old = SelectObject(dc_, pen);
        MoveToEx(dc_, int(1 / scale), int(1 / scale), nullptr);
        LineTo(dc_, int(19 / scale), int(8 / scale));
        SelectObject(dc_, old);
        DeleteObject(pen);
        return Picture();
    };
    EXPECT_EQ(draw(20, 0.05f), draw(1, 1.0f));
}

TEST_F(DrawRuleTest, PenWidthsGoThroughTheWholeMappingInWholePixels) {
    // A width of 0 is one pixel whatever the mapping; any other width is in
    // logical units, carried through the page mapping and the world
    // transform, its ends on whole pixels, never under one pixel.
    struct Case {
        int width;
        int window, viewport;  // page scale viewport / window
        float world;
        int rows;  // pixels a horizontal line covers across
    } cases[] = {
        {0, 10, 20, 1, 1},    {1, 10, 20, 1, 2},    {3, 10, 20, 1, 6},  {1, 10, 10, 2, 2},
        {1, 20, 10, 1, 1},    {3, 20, 10, 1, 2},    {13, 100, 8, 1, 1}, {3, 10, 17, 1, 5},
        {2, 10, 10, 1.3f, 3}, {3, 10, 10, 0.6f, 2},
    };
    for (const Case& c : cases) {
        Make(12, 24);
        SetMapMode(dc_, MM_ANISOTROPIC);
        SetWindowExtEx(dc_, c.window, c.window, nullptr);
        SetViewportExtEx(dc_, c.viewport, c.viewport, nullptr);
        SetGraphicsMode(dc_, GM_ADVANCED);
        const XFORM xf{c.world, 0, 0, c.world, 0, 0};
        SetWorldTransform(dc_, &xf);
        // The line runs across the bitmap at device row 12.
        const double scale = double(c.viewport) / c.window * c.world;
        ScopedPen pen(dc_, PS_SOLID, c.width, RGB(0, 0, 0));
        MoveToEx(dc_, 0, int(std::lround(12 / scale)), nullptr);
        LineTo(dc_, int(std::lround(40 / scale)), int(std::lround(12 / scale)));
        int rows = 0;
        for (int y = 0; y < 24; ++y) rows += At(6, y) == RGB(0, 0, 0);
        EXPECT_EQ(rows, c.rows) << "width " << c.width << " at " << scale;
    }
}

TEST_F(DrawRuleTest, OddWidthRoundEndsCentreOnTheEndPixel) {
    // Round caps of an odd width at whole points are the disc of the box
    // centred on the end point's own pixel (ArcTest has the rule): a plus
    // sign for width 3, a 3-5-5-5-3 disc for width 5.
    struct Case {
        int width;
        POINT from, to;
        const char* picture;
    } cases[] = {
        {3,
         {2, 3},
         {5, 3},
         "........|........|..####..|.######.|..####..|........|........|........"},
        {5,
         {3, 3},
         {4, 3},
         "........|..####..|.######.|.######.|.######.|..####..|........|........"},
    };
    for (const Case& c : cases) {
        Make(8, 8);
        ScopedPen pen(dc_, PS_SOLID, c.width, RGB(0, 0, 0));
        MoveToEx(dc_, c.from.x, c.from.y, nullptr);
        LineTo(dc_, c.to.x, c.to.y);
        EXPECT_EQ(Picture(), c.picture) << "width " << c.width;
    }
}

TEST_F(DrawRuleTest, WidePenDrawsNothingForAFigureThatIsOnlyAMove) {
    // PolyDraw starts from the current position, but a move right away
    // leaves that point a figure of its own with nothing to draw.
    ScopedPen pen(dc_, PS_SOLID, 3, RGB(0, 0, 0));
    MoveToEx(dc_, 1, 1, nullptr);
    const POINT pts[2] = {{4, 5}, {6, 5}};
    const BYTE types[2] = {PT_MOVETO, PT_LINETO};
    ASSERT_TRUE(PolyDraw(dc_, pts, types, 2));
    EXPECT_EQ(Picture(), "........|........|........|........|....###.|...#####|....###.|........");
}

TEST_F(DrawRuleTest, HugeRoundDotCoversTheViewOnlyWhenItReachesIt) {
    // A dot of a pen a million pixels wide, far above the bitmap: one whose
    // circle holds the whole bitmap paints all of it, one that stops short of
    // the bitmap paints nothing.
    const struct {
        int y;
        const char* picture;
    } cases[] = {
        {-300000, "########|########|########|########|########|########|########|########"},
        {-500010, "........|........|........|........|........|........|........|........"},
    };
    for (const auto& c : cases) {
        Make(8, 8);
        ScopedPen pen(dc_, PS_SOLID, 1000000, RGB(0, 0, 0));
        const POINT dot[] = {{4, c.y}, {4, c.y}};
        ASSERT_TRUE(Polyline(dc_, dot, 2));
        EXPECT_EQ(Picture(), c.picture) << c.y;
    }
}

TEST_F(DrawRuleTest, MostNegativePenWidthIsTheWidestPen) {
    // A negative width counts as its size; INT_MIN has none in int.
    ScopedPen pen(dc_, PS_SOLID, INT_MIN, RGB(0, 0, 0));
    MoveToEx(dc_, 4, 4, nullptr);
    ASSERT_TRUE(LineTo(dc_, 5, 4));
    EXPECT_EQ(Picture(), "########|########|########|########|########|########|########|########");
}

TEST_F(DrawRuleTest, ThinPenEllipseIsTheDigitalEllipseOfItsBox) {
    // Box [1, 7) x [0, 7): radii 2.5 and 3 about (4, 3.5), one pixel per
    // column or row in each octant; the top and bottom rows keep only the two
    // pixels nearest the curve.
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    Ellipse(dc_, 1, 0, 7, 7);
    EXPECT_EQ(Picture(), "...##...|..#..#..|.#....#.|.#....#.|.#....#.|..#..#..|...##...|........");
}

TEST_F(DrawRuleTest, ThinPenRoundRectHasTheDigitalCornersOfItsCornerEllipse) {
    // Corners of 5 x 7: radii 2 and 3, so row 1 starts at x = 1 (the pixel
    // nearest the curve there), not at the box's edge.
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    RoundRect(dc_, 0, 0, 8, 8, 5, 7);
    EXPECT_EQ(Picture(), ".######.|.#....#.|#......#|#......#|#......#|#......#|.#....#.|.######.");
}

TEST_F(DrawRuleTest, ThinPenEllipseAndRoundRectCoverTheCentresInsideTheirBox) {
    // Box [0, 8) x [1, 7): centre (4, 4), radii 4 and 3. The pen takes the
    // pixels next to the outside, the brush the rest.
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    Ellipse(dc_, 0, 1, 8, 7);
    EXPECT_EQ(Picture(), "........|..####..|.#....#.|#......#|#......#|.#....#.|..####..|........");
    Make(8, 8);
    SelectObject(dc_, GetStockObject(GRAY_BRUSH));
    Ellipse(dc_, 0, 1, 8, 7);
    EXPECT_EQ(Picture(), "........|..####..|.#????#.|#??????#|#??????#|.#????#.|..####..|........");
    // Round rectangle [0, 8) x [0, 7) with corner radii 2.
    Make(8, 8);
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    RoundRect(dc_, 0, 0, 8, 7, 4, 4);
    EXPECT_EQ(Picture(), ".######.|#......#|#......#|#......#|#......#|#......#|.######.|........");
    // Huge boxes still draw (through the culled outline) and stay bounded.
    Make(8, 8);
    EXPECT_TRUE(Ellipse(dc_, -(1 << 26), -(1 << 26), 1 << 26, 1 << 26));
}

TEST_F(DrawRuleTest, NullPenEllipseAndRoundRectGiveTheirThinPenPixelsToTheBrush) {
    // The same boxes as above: without a pen the brush covers the pen's
    // pixels too, not the smaller shape the exact outline would fill.
    struct Case {
        bool round;
        const char* picture;
    } cases[] = {
        {false, "........|..????..|.??????.|????????|????????|.??????.|..????..|........"},
        {true, ".??????.|????????|????????|????????|????????|????????|.??????.|........"},
    };
    for (const Case& c : cases) {
        Make(8, 8);
        SelectObject(dc_, GetStockObject(NULL_PEN));
        SelectObject(dc_, GetStockObject(GRAY_BRUSH));
        if (c.round)
            RoundRect(dc_, 0, 0, 8, 7, 4, 4);
        else
            Ellipse(dc_, 0, 1, 8, 7);
        EXPECT_EQ(Picture(), c.picture) << c.round;
    }
}

TEST_F(DrawRuleTest, HatchesAreAnchoredAtTheBrushOrigin) {
    HBRUSH cross = CreateHatchBrush(HS_CROSS, RGB(0, 0, 0));
    RECT all{0, 0, 8, 8};
    FillRect(dc_, &all, cross);
    EXPECT_EQ(Picture(), "....#...|....#...|....#...|########|....#...|....#...|....#...|....#...");
    SetBrushOrgEx(dc_, 1, 1, nullptr);
    FillRect(dc_, &all, cross);
    EXPECT_EQ(Picture().substr(36, 8), "########");
    // Transparent background leaves the gaps alone.
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    SetBkMode(dc_, TRANSPARENT);
    FillRect(dc_, &all, cross);
    EXPECT_EQ(At(0, 0), RGB(128, 128, 128));
    EXPECT_EQ(At(5, 0), RGB(0, 0, 0));
    DeleteObject(cross);
}

// A mono pattern repeats from the brush origin, its 0 bits in the text
// colour and its 1 bits in the background colour, and mixes with the
// destination by the ROP2; a 32-bit surface gets the same colours.
TEST_F(DrawRuleTest, PatternBrushesRepeatFromTheOriginUnderTheRop2) {
    const BYTE rows[4] = {0x80, 0, 0x40, 0};  // 100 / 010, rows padded to 16 bits
    HBITMAP bits = CreateBitmap(3, 2, 1, 1, rows);
    HBRUSH pattern = CreatePatternBrush(bits);
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 8, 8, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* deepBits = nullptr;
    HDC deep = CreateCompatibleDC(nullptr);
    HBITMAP deepBmp = CreateDIBSection(deep, &bi, DIB_RGB_COLORS, &deepBits, nullptr, 0);
    HGDIOBJ deepOld = SelectObject(deep, deepBmp);
    auto draw = [&](HDC dc) {
        RECT all{0, 0, 8, 8};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetBrushOrgEx(dc, 1, 0, nullptr);
        RECT top{0, 0, 8, 2};
        FillRect(dc, &top, pattern);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        SelectObject(dc, GetStockObject(NULL_PEN));
        SelectObject(dc, pattern);
        SetROP2(dc, R2_XORPEN);
        Rectangle(dc, -1, 2, 9, 5);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
    };
    draw(dc_);
    draw(deep);
    EXPECT_EQ(Picture(), "#.##.##.|##.##.##|#..#..#.|.#..#..#|........|........|........|........");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(GetPixel(deep, x, y), At(x, y)) << x << "," << y;
    SelectObject(deep, deepOld);
    DeleteObject(deepBmp);
    DeleteDC(deep);
    DeleteObject(pattern);
    DeleteObject(bits);
}

// A horizontal gradient shades by column, a vertical one by row, from the
// vertex nearer the left or top whichever corner names it, each channel
// truncated; the visible region cuts the rows into runs.
TEST_F(DrawRuleTest, RectangleGradientsShadeByColumnOrRow) {
    HRGN notLeft = CreateRectRgn(2, 0, 8, 8);
    SelectClipRgn(dc_, notLeft);
    DeleteObject(notLeft);
    TRIVERTEX h[2] = {{0, 0, 0, 0, 0, 0}, {8, 4, 0xFF00, 0, 0, 0}};
    GRADIENT_RECT top{0, 1};
    ASSERT_TRUE(GradientFill(dc_, h, 2, &top, 1, GRADIENT_FILL_RECT_H));
    TRIVERTEX v[2] = {{0, 4, 0, 0, 0, 0}, {8, 8, 0, 0, 0xFF00, 0}};
    GRADIENT_RECT bottom{1, 0};  // lower-right corner named first
    ASSERT_TRUE(GradientFill(dc_, v, 2, &bottom, 1, GRADIENT_FILL_RECT_V));
    EXPECT_EQ(At(1, 0), RGB(255, 255, 255));  // clipped away
    EXPECT_EQ(At(2, 0), RGB(63, 0, 0));       // 255 * 2 / 8
    EXPECT_EQ(At(4, 3), RGB(127, 0, 0));
    EXPECT_EQ(At(7, 1), RGB(223, 0, 0));
    EXPECT_EQ(At(1, 6), RGB(255, 255, 255));
    EXPECT_EQ(At(2, 4), RGB(0, 0, 0));
    EXPECT_EQ(At(7, 6), RGB(0, 0, 127));  // 255 * 2 / 4
    EXPECT_EQ(At(5, 7), RGB(0, 0, 191));
}

TEST_F(DrawRuleTest, TriangleGradientUsesExactWeights) {
    TRIVERTEX v[3] = {{0, 0, 0xFF00, 0, 0, 0}, {8, 0, 0, 0xFF00, 0, 0}, {0, 8, 0, 0, 0xFF00, 0}};
    GRADIENT_TRIANGLE t{0, 1, 2};
    ASSERT_TRUE(GradientFill(dc_, v, 3, &t, 1, GRADIENT_FILL_TRIANGLE));
    EXPECT_EQ(At(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(At(4, 0), RGB(127, 127, 0));  // half way, 0xFF00 / 2 >> 8
    EXPECT_EQ(At(2, 2), RGB(127, 63, 63));
    EXPECT_EQ(At(7, 7), RGB(255, 255, 255));  // outside stays
}

}  // namespace

namespace {

using FloodTest = PixelTest;

TEST_F(FloodTest, FillsUpToTheBorderThroughNarrowGaps) {
    // A black ring with a one-pixel gap at the bottom leaks into the outside.
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    Rectangle(dc_, 1, 1, 6, 6);
    SetPixelV(dc_, 3, 5, RGB(255, 255, 255));
    SelectObject(dc_, GetStockObject(GRAY_BRUSH));
    EXPECT_TRUE(ExtFloodFill(dc_, 3, 3, RGB(0, 0, 0), FLOODFILLBORDER));
    EXPECT_EQ(At(0, 0), RGB(128, 128, 128));
    EXPECT_EQ(At(1, 1), RGB(0, 0, 0));
    Make(8, 8);
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    Rectangle(dc_, 1, 1, 6, 6);
    SelectObject(dc_, GetStockObject(GRAY_BRUSH));
    EXPECT_TRUE(ExtFloodFill(dc_, 3, 3, RGB(255, 255, 255), FLOODFILLSURFACE));
    EXPECT_EQ(At(3, 3), RGB(128, 128, 128));
    EXPECT_EQ(At(0, 0), RGB(255, 255, 255));
    EXPECT_FALSE(
        ExtFloodFill(dc_, 1, 1, RGB(255, 255, 255), FLOODFILLSURFACE));  // seed on the border
}

TEST_F(FloodTest, AnOutlineScaledBelowTwoPixelsStaysClosed) {
    // A 2-unit pen at a little over half the size is a hair over a pixel: an
    // outline that thin drawn as a polygon had gaps a flood fill leaked
    // through; drawn one pixel wide it holds.
    Make(60, 60);
    SetMapMode(dc_, MM_ANISOTROPIC);
    SetWindowExtEx(dc_, 239, 239, nullptr);
    SetViewportExtEx(dc_, 120, 120, nullptr);
    ScopedPen pen(dc_, PS_SOLID, 2, RGB(0, 0, 0));
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    Ellipse(dc_, 10, 10, 109, 109);
    SelectObject(dc_, GetStockObject(GRAY_BRUSH));
    EXPECT_TRUE(ExtFloodFill(dc_, 60, 60, RGB(0, 0, 0), FLOODFILLBORDER));
    EXPECT_EQ(At(30, 30), RGB(128, 128, 128));
    for (POINT outside : {POINT{2, 2}, POINT{57, 2}, POINT{2, 57}, POINT{57, 57}})
        EXPECT_EQ(At(outside.x, outside.y), RGB(255, 255, 255)) << outside.x << "," << outside.y;
}

}  // namespace

namespace {

using CurveTest = PixelTest;

TEST_F(CurveTest, BeziersDrawThroughWholeDevicePoints) {
    // A drawn curve is its flattening rounded to whole device points: a wide
    // pen gives the same pixels as a polyline through the points the
    // flattened path reports.
    const POINT curves[][4] = {
        {{12, 4}, {5, 10}, {15, 13}, {13, 10}},
        {{10, 5}, {12, 11}, {14, 15}, {3, 0}},
        {{9, 12}, {13, 0}, {15, 9}, {15, 0}},
        {{8, 9}, {1, 14}, {9, 0}, {11, 8}},
    };
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    for (const auto& c : curves) {
        Make(16, 16);
        SelectObject(dc_, pen);
        PolyBezier(dc_, c, 4);
        std::string drawn = Picture();
        Make(16, 16);
        SelectObject(dc_, pen);
        BeginPath(dc_);
        PolyBezier(dc_, c, 4);
        EndPath(dc_);
        FlattenPath(dc_);
        POINT pts[256];
        BYTE types[256];
        int n = GetPath(dc_, pts, types, 256);
        ASSERT_GT(n, 1);
        AbortPath(dc_);
        Polyline(dc_, pts, n);
        EXPECT_EQ(drawn, Picture()) << c[1].x << "," << c[1].y;
        SelectObject(dc_, GetStockObject(BLACK_PEN));
    }
    DeleteObject(pen);
}

TEST_F(CurveTest, AngleArcFollowsTheCircleOfItsBoxWithoutRightAndBottomEdge) {
    // Centre (4,4), radius 3: in a path (and for wide pens) the arc is the
    // circle about (3.5,3.5) with radius 2.5, through whole points about a
    // pixel apart, after the line from the current position.
    MoveToEx(dc_, 7, 7, nullptr);
    BeginPath(dc_);
    ASSERT_TRUE(AngleArc(dc_, 4, 4, 3, 0, 180));
    EndPath(dc_);
    POINT pts[32];
    BYTE types[32];
    const int n = GetPath(dc_, pts, types, 32);
    const POINT want[] = {{7, 7}, {6, 4}, {6, 3}, {6, 2}, {5, 1}, {4, 1},
                          {4, 1}, {3, 1}, {2, 1}, {1, 2}, {1, 3}, {1, 3}};
    ASSERT_EQ(n, int(std::size(want)));
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(pts[i].x, want[i].x) << i;
        EXPECT_EQ(pts[i].y, want[i].y) << i;
    }
    AbortPath(dc_);
    POINT p;
    GetCurrentPositionEx(dc_, &p);
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, 4);
}

TEST_F(CurveTest, ThinAngleArcIsTheDigitalCircleOfItsBox) {
    // Centre (4,4), radius 4: the circle of radius 3.5 about the pixel corner
    // (4,4), one pixel per column or row in each octant (both where they
    // meet), from the first pixel past the start angle; the last one, at
    // -8 degrees, is left out.
    MoveToEx(dc_, 7, 3, nullptr);
    ASSERT_TRUE(AngleArc(dc_, 4, 4, 4, 0, 360));
    EXPECT_EQ(Picture(), "..####..|.#....#.|#......#|#......#|#.......|#......#|.#....#.|..####..");
    POINT p;
    GetCurrentPositionEx(dc_, &p);
    EXPECT_EQ(p.x, 8);
    EXPECT_EQ(p.y, 4);
}

TEST_F(CurveTest, ThinClockwiseAngleArcLineEndsAtTheExactStartPoint) {
    // Start 180 degrees at (0,4): a pixel of the circle, though just outside
    // the clockwise sweep by its centre, so the line from (7,7) ends there
    // (two pixels a row), not at (0,3), the first pixel within the sweep.
    MoveToEx(dc_, 7, 7, nullptr);
    ASSERT_TRUE(AngleArc(dc_, 4, 4, 4, 180, -90));
    EXPECT_EQ(Picture(), "........|.#......|#.......|#.......|.#......|..##....|....##..|......##");
}

TEST_F(CurveTest, ThinAngleArcEndsAtTheRadialThroughItsRoundedEndPoint) {
    // Centre (4,4), radius 4, from the start point. Pixels are measured at
    // their corners nearest the centre against the radial through the end
    // point rounded: ending on the vertical axis leaves out the pixel touching
    // it, and the one before it as the last; at 70 degrees the end (5.37, 0.24)
    // rounds to (5,0), so (6,1) stays in.
    struct Case {
        POINT from;
        float start, sweep;
        const char* picture;
    } cases[] = {
        {{8, 4}, 0, 90, "........|......#.|.......#|.......#|........|........|........|........"},
        {{0, 4},
         180,
         -270,
         "..####..|.#....#.|#......#|#......#|.......#|.......#|......#.|........"},
        {{8, 4}, 0, 70, "........|......#.|.......#|.......#|........|........|........|........"},
    };
    for (const Case& c : cases) {
        Make(8, 8);
        MoveToEx(dc_, c.from.x, c.from.y, nullptr);
        ASSERT_TRUE(AngleArc(dc_, 4, 4, 4, c.start, c.sweep));
        EXPECT_EQ(Picture(), c.picture) << c.start << " " << c.sweep;
    }
}

TEST_F(CurveTest, ThinAngleArcRadialsStartAtTheBoxCentreRoundedDown) {
    // At 120/239 of the size the box (35,25)-(85,75) lands on [18, 43) x
    // [13, 38), centre (30.5, 25.5); the end (60,75) rounds to (30,38). The
    // radials run from the centre rounded down, (30,25), so the clockwise
    // arc ends on the vertical through it and (30,37) is its last pixel,
    // left out with the one before it on the radial: (31,37) stays white.
    Make(44, 40);
    SetMapMode(dc_, MM_ANISOTROPIC);
    SetWindowExtEx(dc_, 239, 239, nullptr);
    SetViewportExtEx(dc_, 120, 120, nullptr);
    MoveToEx(dc_, 60, 10, nullptr);
    ASSERT_TRUE(AngleArc(dc_, 60, 50, 25, 180, -270));
    EXPECT_EQ(At(32, 37), RGB(0, 0, 0));
    EXPECT_EQ(At(31, 37), RGB(255, 255, 255));
    EXPECT_EQ(At(30, 37), RGB(255, 255, 255));
}

TEST_F(CurveTest, PenThinnedToAPixelStrokesAnAngleArcAsAWidePen) {
    // A 2-unit pen at 120/239 of the size is a pixel wide, yet it strokes
    // as a wide pen does: through the thin circle about (90,70) from the
    // start rounded on it, (90,55), which the line from (65,70) reaches, to
    // the end rounded on it, (90,84), left out as a line's end.
    Make(96, 88);
    SetMapMode(dc_, MM_ANISOTROPIC);
    SetWindowExtEx(dc_, 239, 239, nullptr);
    SetViewportExtEx(dc_, 120, 120, nullptr);
    ScopedPen pen(dc_, PS_SOLID, 2, RGB(0, 0, 0));
    MoveToEx(dc_, 130, 140, nullptr);
    ASSERT_TRUE(AngleArc(dc_, 180, 140, 30, 90, 180));
    const struct {
        int x, y;
        bool black;
    } pixels[] = {{90, 55, true}, {91, 55, false}, {89, 56, true}, {87, 56, false},
                  {89, 84, true}, {88, 84, true},  {90, 84, false}};
    for (const auto& p : pixels)
        EXPECT_EQ(At(p.x, p.y), p.black ? RGB(0, 0, 0) : RGB(255, 255, 255)) << p.x << "," << p.y;
}

TEST_F(CurveTest, ThinArcIsPartOfTheDigitalEllipseOfItsBox) {
    // Box [0, 8): the circle of radius 3.5 about (4,4); from the radial
    // through (8,4) counter-clockwise to the one through (4,0), the last
    // pixel left out.
    ASSERT_TRUE(Arc(dc_, 0, 0, 8, 8, 8, 4, 4, 0));
    EXPECT_EQ(Picture(), ".....#..|......#.|.......#|.......#|........|........|........|........");
}

TEST_F(CurveTest, WholePointBeziersHalveInSixteenthsOfAPixel) {
    // Halved with midpoints rounded up in sixteenths until flat; the right half
    // halves once more than the left because the test steps along each chord
    // from its start. Vertices are the halving points rounded: (2.875, 7.75),
    // (7, 10), (9.25, 9.4375), (11.125, 7.75).
    const POINT curve[4] = {{1, 1}, {1, 13}, {13, 13}, {13, 1}};
    BeginPath(dc_);
    PolyBezier(dc_, curve, 4);
    EndPath(dc_);
    FlattenPath(dc_);
    POINT pts[32];
    BYTE types[32];
    const int n = GetPath(dc_, pts, types, 32);
    const POINT want[] = {{1, 1}, {3, 8}, {7, 10}, {9, 9}, {11, 8}, {13, 1}};
    ASSERT_EQ(n, int(std::size(want)));
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(pts[i].x, want[i].x) << i;
        EXPECT_EQ(pts[i].y, want[i].y) << i;
    }
    AbortPath(dc_);
}

TEST_F(CurveTest, ThinChordClosesTheDigitalArcWithACosmeticLine) {
    // Box [0, 8), upper half: the arc's pixels from (7,3) to (0,3), the line
    // back along row 3, the brush between them.
    SelectObject(dc_, GetStockObject(GRAY_BRUSH));
    ASSERT_TRUE(Chord(dc_, 0, 0, 8, 8, 8, 4, 0, 4));
    EXPECT_EQ(Picture(), "..####..|.#????#.|#??????#|########|........|........|........|........");
}

TEST_F(CurveTest, ThinPieRadialsMeetAtTheBoxCentreRoundedDown) {
    // Box [0, 9): centre (4.5, 4.5); the radials from the arc's ends at
    // (8,4) and (4,0) meet at pixel (4,4), not (5,5).
    Make(9, 9);
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    ASSERT_TRUE(Pie(dc_, 0, 0, 9, 9, 9, 4, 4, 0));
    EXPECT_EQ(Picture(),
              "....##...|....#.##.|....#..#.|....#...#|....#####|.........|.........|"
              ".........|.........");
}

TEST_F(CurveTest, PathLinesLandOnWholeDevicePoints) {
    // Widening (1,1)-(6,4) with a flat width-3 pen gives corners off the
    // pixel grid; the path keeps them as whole points, so filling it covers
    // the polygon through (2,0), (7,3), (5,5), (0,2).
    LOGBRUSH lb{BS_SOLID, RGB(0, 0, 0), 0};
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, 3, &lb, 0, nullptr);
    HGDIOBJ oldPen = SelectObject(dc_, pen);
    HGDIOBJ oldBrush = SelectObject(dc_, GetStockObject(BLACK_BRUSH));
    BeginPath(dc_);
    MoveToEx(dc_, 1, 1, nullptr);
    LineTo(dc_, 6, 4);
    EndPath(dc_);
    ASSERT_TRUE(WidenPath(dc_));
    POINT pts[16];
    BYTE types[16];
    const int n = GetPath(dc_, pts, types, 16);
    ASSERT_EQ(n, 4);
    FillPath(dc_);
    std::string filled = Picture();
    Make(8, 8);
    SelectObject(dc_, GetStockObject(NULL_PEN));
    SelectObject(dc_, GetStockObject(BLACK_BRUSH));
    const POINT quad[4] = {{2, 0}, {7, 3}, {5, 5}, {0, 2}};
    Polygon(dc_, quad, 4);
    EXPECT_EQ(filled, Picture());
    SelectObject(dc_, oldBrush);
    SelectObject(dc_, oldPen);
    DeleteObject(pen);
}

}  // namespace
