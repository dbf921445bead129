// Region algebra in its banded form, and drawing with regions.
#include <vector>

#include "platform/gdi/tests/PixelFixture.h"

namespace {

// Takes the region apart through GetRegionData in two calls: the first, with no buffer, gives the
// byte count, the second fills a buffer of that size. The rectangles follow the header in Buffer,
// nCount of them, and are copied into the result because buf dies on return.
std::vector<RECT> Rects(HRGN rgn) {
    DWORD size = GetRegionData(rgn, 0, nullptr);
    std::vector<char> buf(size);
    auto* data = reinterpret_cast<RGNDATA*>(buf.data());
    EXPECT_EQ(GetRegionData(rgn, size, data), size);
    const RECT* r = reinterpret_cast<const RECT*>(data->Buffer);
    return std::vector<RECT>(r, r + data->rdh.nCount);
}

// Keeps the vector's order and adds no separators, so comparing strings checks the order of the
// rectangles as well as their corners. An empty list gives an empty string.
std::string Str(const std::vector<RECT>& v) {
    std::string s;
    for (const RECT& r : v)
        s += "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
             std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
    return s;
}

TEST(RegionTest, CombineModesGiveBandedRectangles) {
    // The squares overlap in (2,2,4,4), which cuts the rows into bands 0-2, 2-4 and 4-6. In the
    // middle band OR joins the runs into 0-6, while XOR leaves 0-2 and 4-6 as two rectangles with
    // the same top and bottom.
    struct Case {
        int mode;
        int kind;
        const char* rects;
    } cases[] = {
        {RGN_AND, SIMPLEREGION, "(2,2,4,4)"},
        {RGN_OR, COMPLEXREGION, "(0,0,4,2)(0,2,6,4)(2,4,6,6)"},
        {RGN_XOR, COMPLEXREGION, "(0,0,4,2)(0,2,2,4)(4,2,6,4)(2,4,6,6)"},
        {RGN_DIFF, COMPLEXREGION, "(0,0,4,2)(0,2,2,4)"},
        {RGN_COPY, SIMPLEREGION, "(0,0,4,4)"},
    };
    // CombineRgn writes into a region that already exists, so out starts as an empty one; each
    // call replaces what it held.
    HRGN a = CreateRectRgn(0, 0, 4, 4), b = CreateRectRgn(2, 2, 6, 6),
         out = CreateRectRgn(0, 0, 0, 0);
    for (const Case& c : cases) {
        EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.kind) << c.mode;
        EXPECT_EQ(Str(Rects(out)), c.rects) << c.mode;
    }
    // Bands that end up alike merge: the union of two stacked halves is one rectangle.
    HRGN top = CreateRectRgn(0, 0, 4, 2), bottom = CreateRectRgn(0, 2, 4, 4);
    CombineRgn(out, top, bottom, RGN_OR);
    EXPECT_TRUE(EqualRgn(out, a));
    // Both sources may be the same handle; a region minus itself is empty.
    EXPECT_EQ(CombineRgn(out, a, a, RGN_DIFF), NULLREGION);
    for (HRGN h : {a, b, out, top, bottom}) DeleteObject(h);
}

TEST(RegionTest, QueriesAndOffsetsStayInRange) {
    HRGN r = CreateRectRgn(10, 10, 0, 0);  // corners in either order
    RECT box;
    EXPECT_EQ(GetRgnBox(r, &box), SIMPLEREGION);
    EXPECT_EQ(Str({box}), "(0,0,10,10)");
    EXPECT_TRUE(PtInRegion(r, 0, 0));
    EXPECT_FALSE(PtInRegion(r, 10, 5));                      // right edge is outside
    // The right edge at 10 plus 0x7FFFFFFF would not fit 32 bits. Only the return value is
    // checked, not where the region ends up, and the next call moves it on from there.
    EXPECT_NE(OffsetRgn(r, 0x7FFFFFFF, 0x7FFFFFFF), ERROR);  // clamped, no overflow
    EXPECT_NE(OffsetRgn(r, INT32_MIN, INT32_MIN), ERROR);
    DeleteObject(r);
}

TEST(RegionTest, ExtCreateRegionChecksItsSizes) {
    struct {
        RGNDATAHEADER rdh;
        // Two rectangles of 16 bytes make up the 32 in the header.
        RECT r[2];
    } data{{sizeof(RGNDATAHEADER), RDH_RECTANGLES, 2, 32, {0, 0, 4, 4}},
           {{0, 0, 2, 2}, {2, 2, 4, 4}}};
    HRGN ok = ExtCreateRegion(nullptr, sizeof data, reinterpret_cast<RGNDATA*>(&data));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(Str(Rects(ok)), "(0,0,2,2)(2,2,4,4)");
    // A count that claims more rectangles than the buffer has is refused.
    data.rdh.nCount = 0x40000000;
    // 0x40000000 rectangles of 16 bytes come to 2^34 bytes, which is 0 in 32-bit arithmetic, so a
    // size check that multiplies in 32 bits would let this count through.
    EXPECT_EQ(ExtCreateRegion(nullptr, sizeof data, reinterpret_cast<RGNDATA*>(&data)), nullptr);
    // A transform scales the rectangles.
    data.rdh.nCount = 1;
    // x becomes 2x + 1 and y becomes 2y, so (0,0,2,2) turns into (1,0,5,4). With nCount at 1 the
    // second rectangle in the buffer is not read.
    XFORM twice{2, 0, 0, 2, 1, 0};
    HRGN scaled = ExtCreateRegion(&twice, sizeof data, reinterpret_cast<RGNDATA*>(&data));
    EXPECT_EQ(Str(Rects(scaled)), "(1,0,5,4)");
    DeleteObject(ok);
    DeleteObject(scaled);
}

// The banded form is unique for a set of pixels: besides covering the right
// pixels, rectangles are sorted, each band's runs are apart, and touching
// bands differ. Random overlapping rectangles on a small grid, built from
// rectangle lists (also through a mirroring transform) and combined in every
// mode, are checked pixel by pixel and for that form.
TEST(RegionTest, RandomRegionsKeepTheirPixelsAndTheUniqueForm) {
    constexpr int kGrid = 12;
    using Pixels = std::vector<bool>;
    // A fixed seed makes each run build the same regions, so a failure can be repeated.
    uint32_t seed = 12345;
    // Gives 0 to n - 1; n must be above zero. The unsigned product wraps by design, and the upper
    // half is used because the low bits of such a generator repeat after short periods.
    auto rnd = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % uint32_t(n));
    };
    auto wellFormed = [](const std::vector<RECT>& v) {
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i].left >= v[i].right || v[i].top >= v[i].bottom) return false;
            if (i == 0) continue;
            const RECT &p = v[i - 1], &r = v[i];
            if (p.top == r.top) {
                // Runs of one band share their bottom and need a gap between them: p.right ==
                // r.left would be two runs that should have been one.
                if (p.bottom != r.bottom || p.right >= r.left) return false;
            } else if (p.top > r.top || p.bottom > r.top) {
                return false;
            }
        }
        // Touching bands must have different runs.
        for (size_t i = 0; i < v.size();) {
            // Entries i to e are one band and e to f the next. They are compared only if the
            // second starts where the first ends, so (0,0,4,2)(0,2,4,4) is refused, while equal
            // runs with empty rows between them are fine.
            size_t e = i;
            while (e < v.size() && v[e].top == v[i].top) ++e;
            size_t f = e;
            while (f < v.size() && v[f].top == v[e].top) ++f;
            if (e < v.size() && v[e].top == v[i].bottom && f - e == e - i) {
                bool same = true;
                for (size_t k = 0; k < e - i; ++k)
                    same =
                        same && v[i + k].left == v[e + k].left && v[i + k].right == v[e + k].right;
                if (same) return false;
            }
            i = e;
        }
        return true;
    };
    // Builds a region and, in px, the pixels it should hold, worked out separately from the region
    // code.
    auto make = [&](Pixels& px, bool mirror) {
        struct {
            RGNDATAHEADER rdh;
            RECT r[6];
        } data{};
        int n = 1 + rnd(6);
        data.rdh = {sizeof(RGNDATAHEADER), RDH_RECTANGLES, DWORD(n), 0, {}};
        px.assign(kGrid * kGrid, false);
        for (int i = 0; i < n; ++i) {
            // Corners in either order; some rectangles are empty.
            RECT& r = data.r[i];
            // Coordinates run to 12 inclusive because right and bottom are exclusive edges. Braces
            // evaluate left to right, which keeps the random sequence fixed.
            r = {rnd(kGrid + 1), rnd(kGrid + 1), rnd(kGrid + 1), rnd(kGrid + 1)};
            for (int y = std::min(r.top, r.bottom); y < std::max(r.top, r.bottom); ++y)
                for (int x = std::min(r.left, r.right); x < std::max(r.left, r.right); ++x)
                    px[size_t((mirror ? kGrid - 1 - y : y) * kGrid + x)] = true;
        }
        // Edge y goes to 12 - y, so pixel row y, lying between edges y and y + 1, lands on row 11
        // - y; px is filled with the same kGrid - 1 - y.
        XFORM flip{1, 0, 0, -1, 0, kGrid};
        return ExtCreateRegion(mirror ? &flip : nullptr, sizeof data,
                               reinterpret_cast<RGNDATA*>(&data));
    };
    auto check = [&](HRGN h, const Pixels& px, const std::string& what) {
        std::vector<RECT> v = Rects(h);
        EXPECT_TRUE(wellFormed(v)) << what << " " << Str(v);
        // Goes one pixel beyond the grid on each side, where nothing may be inside, and stops at
        // the first wrong pixel to keep the output short.
        for (int y = -1; y <= kGrid; ++y)
            for (int x = -1; x <= kGrid; ++x) {
                bool in = x >= 0 && y >= 0 && x < kGrid && y < kGrid && px[size_t(y * kGrid + x)];
                if (bool(PtInRegion(h, x, y)) != in) {
                    ADD_FAILURE() << what << " at " << x << "," << y << " " << Str(v);
                    return;
                }
            }
    };
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    // Mirroring every third a and every fifth b covers all four pairings of plain and mirrored
    // sources.
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        Pixels pa, pb;
        HRGN a = make(pa, round % 3 == 0), b = make(pb, round % 5 == 0);
        // All rectangles may have come out empty; that must still give a valid handle to an empty
        // region.
        ASSERT_TRUE(a && b);
        check(a, pa, "built");
        for (int mode : {RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF}) {
            Pixels want(pa.size());
            for (size_t i = 0; i < pa.size(); ++i)
                want[i] = mode == RGN_AND   ? pa[i] && pb[i]
                          : mode == RGN_OR  ? pa[i] || pb[i]
                          : mode == RGN_XOR ? pa[i] != pb[i]
                                            : pa[i] && !pb[i];
            CombineRgn(out, a, b, mode);
            check(out, want, "mode " + std::to_string(mode));
        }
        DeleteObject(a);
        DeleteObject(b);
    }
    DeleteObject(out);
}

using RegionDrawTest = PixelTest;

TEST_F(RegionDrawTest, FrameRgnDrawsInsideTheRegionEdge) {
    HRGN r = CreateRectRgn(1, 1, 7, 6);
    // The sides are 2 pixels wide and the top and bottom 1 high, all within [1,7) x [1,6), leaving
    // a hole at columns 3-4, rows 2-4.
    FrameRgn(dc_, r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), 2, 1);
    EXPECT_EQ(Picture(), "........|.######.|.##..##.|.##..##.|.##..##.|.######.|........|........");
    // Inverting swaps frame and hole but leaves the pixels outside the region white.
    InvertRgn(dc_, r);
    EXPECT_EQ(Picture(), "........|........|...##...|...##...|...##...|........|........|........");
    DeleteObject(r);
}

TEST_F(RegionDrawTest, FrameRgnFramesInLogicalUnitsThenMaps) {
    // A 10-unit square framed one unit wide at half the size: the frame's
    // bands are mapped as they are, so the right and bottom ones, which
    // start and end on the same pixel, vanish.
    SetMapMode(dc_, MM_ANISOTROPIC);
    SetWindowExtEx(dc_, 2, 2, nullptr);
    SetViewportExtEx(dc_, 1, 1, nullptr);
    HRGN r = CreateRectRgn(0, 0, 10, 10);
    FrameRgn(dc_, r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), 1, 1);
    EXPECT_EQ(Picture(), "#####...|#.......|#.......|#.......|#.......|........|........|........");
    DeleteObject(r);
}

}  // namespace
