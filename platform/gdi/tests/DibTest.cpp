// Reading DIBs of every format, and refusing malformed or oversized ones.
#include <climits>
#include <cstring>
#include <vector>

#include "platform/gdi/GdiExtensions.h"
#include "platform/gdi/tests/PixelFixture.h"

namespace {

using DibTest = PixelTest;

// A packed 2 x 2 DIB: header, masks or colour table, then rows.
struct PackedDib {
    std::vector<uint8_t> bytes;
    BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(bytes.data()); }
    const void* Bits() const { return bytes.data() + bitsOffset; }
    size_t bitsOffset = 0;
};

PackedDib MakeDib(int bpp, DWORD compression, bool topDown, std::vector<uint32_t> table,
                  std::vector<std::vector<uint8_t>> rows) {
    PackedDib d;
    BITMAPINFOHEADER h{
        sizeof(BITMAPINFOHEADER),           2, topDown ? -2 : 2, 1, WORD(bpp), compression, 0, 0, 0,
        DWORD(bpp <= 8 ? table.size() : 0), 0};
    d.bytes.resize(sizeof h);
    std::memcpy(d.bytes.data(), &h, sizeof h);
    for (uint32_t v : table) {
        uint8_t b[4];
        std::memcpy(b, &v, 4);
        d.bytes.insert(d.bytes.end(), b, b + 4);
    }
    d.bitsOffset = d.bytes.size();
    for (auto& r : rows) {
        r.resize(size_t(((2 * bpp + 31) / 32) * 4), 0);
        d.bytes.insert(d.bytes.end(), r.begin(), r.end());
    }
    return d;
}

TEST_F(DibTest, EveryFormatDrawsTheSameFourColours) {
    // Top row: red, green; bottom row: blue, white (rows given in storage order).
    const COLORREF want[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)};
    struct Case {
        const char* name;
        PackedDib dib;
    } cases[] = {
        {"4-bit",
         MakeDib(4, BI_RGB, false, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}, {{0x23}, {0x01}})},
        {"8-bit top-down",
         MakeDib(8, BI_RGB, true, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}, {{0, 1}, {2, 3}})},
        {"16-bit 555",
         MakeDib(16, BI_RGB, false, {}, {{0x1F, 0x00, 0xFF, 0x7F}, {0x00, 0x7C, 0xE0, 0x03}})},
        {"16-bit 565 bitfields", MakeDib(16, BI_BITFIELDS, false, {0xF800, 0x07E0, 0x001F},
                                         {{0x1F, 0x00, 0xFF, 0xFF}, {0x00, 0xF8, 0xE0, 0x07}})},
        {"24-bit",
         MakeDib(24, BI_RGB, false, {}, {{255, 0, 0, 255, 255, 255}, {0, 0, 255, 0, 255, 0}})},
        {"32-bit bitfields",
         MakeDib(32, BI_BITFIELDS, true, {0x000000FF, 0x0000FF00, 0x00FF0000},
                 {{255, 0, 0, 0, 0, 255, 0, 0}, {0, 0, 255, 0, 255, 255, 255, 0}})},
    };
    for (auto& c : cases) {
        Make(8, 8);
        SCOPED_TRACE(c.name);
        int lines = StretchDIBits(dc_, 1, 1, 2, 2, 0, 0, 2, 2, c.dib.Bits(), c.dib.Info(),
                                  DIB_RGB_COLORS, SRCCOPY);
        EXPECT_EQ(lines, 2) << c.name;
        EXPECT_EQ(At(1, 1), want[0]) << c.name;
        EXPECT_EQ(At(2, 1), want[1]) << c.name;
        EXPECT_EQ(At(1, 2), want[2]) << c.name;
        EXPECT_EQ(At(2, 2), want[3]) << c.name;
    }
}

TEST_F(DibTest, MonochromeRowsAndGetDIBitsRoundTrip) {
    // 1-bit, bottom-up: bottom row 10, top row 01 (MSB first).
    PackedDib d = MakeDib(1, BI_RGB, false, {0x000000, 0xFFFFFF}, {{0x80}, {0x40}});
    StretchDIBits(dc_, 0, 0, 2, 2, 0, 0, 2, 2, d.Bits(), d.Info(), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(Picture().substr(0, 18), "#.......|.#......|");

    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 8, -8, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<uint32_t> px(64);
    ASSERT_EQ(GetDIBits(dc_, bmp_, 0, 8, px.data(), &bi, DIB_RGB_COLORS), 8);
    EXPECT_EQ(px[0] & 0xFFFFFF, 0u);         // top-left black
    EXPECT_EQ(px[1] & 0xFFFFFF, 0xFFFFFFu);  // top-right of the DIB white
    EXPECT_EQ(px[9] & 0xFFFFFF, 0u);         // second row, second pixel black
}

TEST_F(DibTest, MalformedAndOversizedHeadersAreRefused) {
    void* bits = nullptr;
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 100000, 100000, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    EXPECT_EQ(CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    bi.bmiHeader.biWidth = bi.bmiHeader.biHeight = 4;
    bi.bmiHeader.biBitCount = 7;
    EXPECT_EQ(CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    // Bit fields without masks.
    PackedDib d = MakeDib(16, BI_BITFIELDS, false, {0, 0, 0}, {{0}, {0}});
    EXPECT_EQ(
        StretchDIBits(dc_, 0, 0, 2, 2, 0, 0, 2, 2, d.Bits(), d.Info(), DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(Picture(), "........|........|........|........|........|........|........|........");
    // A source height of INT_MIN (whose size int cannot hold) is refused.
    PackedDib g = MakeDib(24, BI_RGB, false, {}, {{0}, {0}});
    EXPECT_EQ(StretchDIBits(dc_, 0, 0, 2, 2, 0, 0, 2, INT_MIN, g.Bits(), g.Info(), DIB_RGB_COLORS,
                            SRCCOPY),
              0);
}

TEST_F(DibTest, StretchSamplesUnderPixelCentresAndMirrorsNegativeWidths) {
    // Four columns 0..3 (black, white, black, white) enlarged to 6 pixels:
    // centres fall on source columns 0,0,1,2,2,3.
    PackedDib d = MakeDib(1, BI_RGB, false, {0x000000, 0xFFFFFF}, {{0x50}, {0x50}});
    d.Info()->bmiHeader.biWidth = 4;
    StretchDIBits(dc_, 0, 0, 6, 1, 0, 0, 4, 1, d.Bits(), d.Info(), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(Picture().substr(0, 8), "##.##...");
    // Shrinking keeps the last source pixel before each destination pixel's
    // far edge: columns 1 and 3 (white) of the four.
    SetStretchBltMode(dc_, COLORONCOLOR);
    StretchDIBits(dc_, 0, 2, 2, 1, 0, 0, 4, 1, d.Bits(), d.Info(), DIB_RGB_COLORS, NOTSRCCOPY);
    EXPECT_EQ(Picture().substr(18, 2), "##");
    // A negative destination width covers x + w + 1 .. x, mirrored.
    StretchDIBits(dc_, 7, 1, -4, 1, 0, 0, 4, 1, d.Bits(), d.Info(), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(Picture().substr(9, 8), ".....#.#");
}

// A top-down 24-bit grey DIB, one row of values per entry.
struct GreyDib {
    explicit GreyDib(std::vector<std::vector<int>> rows) {
        int w = int(rows[0].size()), h = int(rows.size());
        stride = (w * 3 + 3) / 4 * 4;
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        bits.resize(size_t(stride * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                std::memset(&bits[size_t(y * stride + x * 3)], rows[size_t(y)][size_t(x)], 3);
    }
    BITMAPINFO info{};
    std::vector<uint8_t> bits;
    int stride = 0;
};

TEST_F(DibTest, HalftoneInterpolatesInSinglePrecisionAndMirrorsTheSource) {
    auto draw = [&](const GreyDib& d, int x, int y, int w, int h) {
        StretchDIBits(dc_, x, y, w, h, 0, 0, d.info.bmiHeader.biWidth, -d.info.bmiHeader.biHeight,
                      d.bits.data(), &d.info, DIB_RGB_COLORS, SRCCOPY);
    };
    auto row = [&](int y, int n) {
        std::vector<int> v;
        for (int x = 0; x < n; ++x) v.push_back(GetRValue(At(x, y)));
        return v;
    };
    struct Case {
        std::vector<std::vector<int>> src;
        int x, w, h;
        std::vector<std::vector<int>> want;
    } cases[] = {
        // Positions step by 3/8 from the first pixel; exact halves round up.
        {{{0, 101, 201}}, 0, 8, 1, {{0, 38, 76, 114, 151, 189, 201, 201}}},
        // Mirrored: the mirrored source sampled at the same positions, not the
        // mirror of the unmirrored result (201 201 189 151 ...).
        {{{0, 101, 201}}, 7, -8, 1, {{201, 164, 126, 88, 51, 13, 0, 0}}},
        // Shrinking interpolates too rather than averaging.
        {{{0, 10, 20, 30, 40, 50, 60, 70}}, 0, 3, 1, {{0, 27, 53}}},
        // Each row is interpolated and rounded before the rows are combined.
        {{{0, 100}, {50, 201}}, 0, 3, 3, {{0, 67, 100}, {33, 123, 167}, {50, 151, 201}}},
    };
    for (const Case& c : cases) {
        Make(8, 40);
        SetStretchBltMode(dc_, HALFTONE);
        draw(GreyDib(c.src), c.x, 0, c.w, c.h);
        for (size_t y = 0; y < c.want.size(); ++y)
            EXPECT_EQ(row(int(y), int(c.want[y].size())), c.want[y])
                << "case x=" << c.x << " w=" << c.w;
    }
    // The position is a running single-precision sum: 18 rows onto 40 reach
    // 4.5 exactly at row 10 but fall just short of 13.5 at row 30.
    std::vector<std::vector<int>> column;
    for (int y = 0; y < 18; ++y) column.push_back({13 * y});
    Make(1, 40);
    SetStretchBltMode(dc_, HALFTONE);
    draw(GreyDib(column), 0, 0, 1, 40);
    EXPECT_EQ(GetRValue(At(0, 10)), 59);   // 52 + 13 / 2 rounded up
    EXPECT_EQ(GetRValue(At(0, 30)), 175);  // 169 + just under 13 / 2
}

// A view draws straight into its rectangle of the parent, with the parent's
// row stride, keeps the parent's pixels alive after the parent is deleted,
// and is refused where its rows could not start at its left edge or it would
// reach outside the parent.
TEST_F(DibTest, SectionViewDrawsIntoItsRectangleOfTheParent) {
    const RECT area{2, 1, 6, 4};
    HBITMAP view = CreateDIBSectionView(bmp_, &area);
    ASSERT_NE(view, nullptr);
    BITMAP b{};
    ASSERT_EQ(GetObject(view, sizeof b, &b), int(sizeof b));
    EXPECT_EQ(b.bmWidth, 4);
    EXPECT_EQ(b.bmHeight, 3);
    EXPECT_EQ(b.bmWidthBytes, 24);
    HDC vdc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(vdc, view);
    RECT everything{-50, -50, 50, 50};
    FillRect(vdc, &everything, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetPixelV(vdc, 3, 2, RGB(255, 255, 255));
    EXPECT_EQ(Picture(), "........|..####..|..####..|..###...|........|........|........|........");

    Release();  // the parent goes; its pixels stay with the view
    SetPixelV(vdc, 0, 0, RGB(9, 8, 7));
    EXPECT_EQ(GetPixel(vdc, 0, 0), RGB(9, 8, 7));
    EXPECT_EQ(GetPixel(vdc, 3, 2), RGB(255, 255, 255));
    SelectObject(vdc, old);
    DeleteObject(view);
    DeleteDC(vdc);

    Make(8, 8);
    const RECT outside{4, 4, 9, 8}, empty{3, 3, 3, 5};
    EXPECT_EQ(CreateDIBSectionView(bmp_, &outside), nullptr);
    EXPECT_EQ(CreateDIBSectionView(bmp_, &empty), nullptr);
    EXPECT_EQ(CreateDIBSectionView(bmp_, nullptr), nullptr);
    PackedDib mono = MakeDib(1, BI_RGB, false, {0x000000, 0xFFFFFF}, {{0}, {0}});
    void* bits = nullptr;
    HBITMAP oneBit = CreateDIBSection(dc_, mono.Info(), DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(oneBit, nullptr);
    HBITMAP device = CreateBitmap(8, 8, 1, 24, nullptr);
    for (HBITMAP parent : {oneBit, device}) {
        EXPECT_EQ(CreateDIBSectionView(parent, &area), nullptr);
        DeleteObject(parent);
    }
}

// A section over a caller's bits follows them when the caller moves them:
// what is drawn next lands in the new place and nothing in the old one.
// Only such a section can be moved.
TEST_F(DibTest, SectionOnCallersBitsFollowsThemWhenMoved) {
    PackedDib dib = MakeDib(24, BI_RGB, false, {}, {{}, {}});
    std::vector<uint8_t> first(dib.bytes.begin() + ptrdiff_t(dib.bitsOffset), dib.bytes.end());
    HBITMAP section = CreateDIBSectionOnBits(dib.Info(), first.data());
    ASSERT_NE(section, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, section);
    SetPixelV(dc, 0, 0, RGB(1, 2, 3));
    std::vector<uint8_t> moved = first;
    ASSERT_TRUE(MoveDIBSectionBits(section, moved.data()));
    SetPixelV(dc, 1, 1, RGB(4, 5, 6));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(1, 2, 3));  // read from the new place
    // Rows of 8 bytes, bottom row first: (1, 1) at byte 3, (0, 0) at byte 8.
    EXPECT_EQ(moved[3], 6);
    EXPECT_EQ(first[3], 0);
    EXPECT_EQ(moved[8], 3);
    SelectObject(dc, old);
    DeleteDC(dc);

    EXPECT_FALSE(MoveDIBSectionBits(section, nullptr));
    const RECT area{0, 0, 2, 2};
    HBITMAP view = CreateDIBSectionView(bmp_, &area);
    for (HBITMAP other : {bmp_, view, static_cast<HBITMAP>(nullptr)})
        EXPECT_FALSE(MoveDIBSectionBits(other, moved.data()));
    DeleteObject(view);
    DeleteObject(section);
}

}  // namespace
