// Region algebra in its banded form, and drawing with regions.
#include <vector>

#include "platform/gdi/tests/PixelFixture.h"

namespace {

std::vector<RECT> Rects(HRGN rgn) {
    DWORD size = GetRegionData(rgn, 0, nullptr);
    std::vector<char> buf(size);
    auto* data = reinterpret_cast<RGNDATA*>(buf.data());
    EXPECT_EQ(GetRegionData(rgn, size, data), size);
    const RECT* r = reinterpret_cast<const RECT*>(data->Buffer);
    return std::vector<RECT>(r, r + data->rdh.nCount);
}

std::string Str(const std::vector<RECT>& v) {
    std::string s;
    for (const RECT& r : v)
        s += "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
             std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
    return s;
}

TEST(RegionTest, CombineModesGiveBandedRectangles) {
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
    EXPECT_NE(OffsetRgn(r, 0x7FFFFFFF, 0x7FFFFFFF), ERROR);  // clamped, no overflow
    EXPECT_NE(OffsetRgn(r, INT32_MIN, INT32_MIN), ERROR);
    DeleteObject(r);
}

TEST(RegionTest, ExtCreateRegionChecksItsSizes) {
    struct {
        RGNDATAHEADER rdh;
        RECT r[2];
    } data{{sizeof(RGNDATAHEADER), RDH_RECTANGLES, 2, 32, {0, 0, 4, 4}},
           {{0, 0, 2, 2}, {2, 2, 4, 4}}};
    HRGN ok = ExtCreateRegion(nullptr, sizeof data, reinterpret_cast<RGNDATA*>(&data));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(Str(Rects(ok)), "(0,0,2,2)(2,2,4,4)");
    // A count that claims more rectangles than the buffer has is refused.
    data.rdh.nCount = 0x40000000;
    EXPECT_EQ(ExtCreateRegion(nullptr, sizeof data, reinterpret_cast<RGNDATA*>(&data)), nullptr);
    // A transform scales the rectangles.
    data.rdh.nCount = 1;
    XFORM twice{2, 0, 0, 2, 1, 0};
    HRGN scaled = ExtCreateRegion(&twice, sizeof data, reinterpret_cast<RGNDATA*>(&data));
    EXPECT_EQ(Str(Rects(scaled)), "(1,0,5,4)");
    DeleteObject(ok);
    DeleteObject(scaled);
}

using RegionDrawTest = PixelTest;

TEST_F(RegionDrawTest, FrameRgnDrawsInsideTheRegionEdge) {
    HRGN r = CreateRectRgn(1, 1, 7, 6);
    FrameRgn(dc_, r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), 2, 1);
    EXPECT_EQ(Picture(), "........|.######.|.##..##.|.##..##.|.##..##.|.######.|........|........");
    InvertRgn(dc_, r);
    EXPECT_EQ(Picture(), "........|........|...##...|...##...|...##...|........|........|........");
    DeleteObject(r);
}

}  // namespace
