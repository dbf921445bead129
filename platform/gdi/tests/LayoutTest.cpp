// Right-to-left layout: the device's x axis runs from its right edge,
// x' = (width - 1) - x, for everything drawn; bitmaps are mirrored with the
// picture unless the layout keeps their orientation (text: TextOutTest).
#include "platform/gdi/tests/PixelFixture.h"

namespace {

using LayoutTest = PixelTest;

// A 24-bit source DC of two pixels, red then blue.
struct TwoPixels {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = nullptr;
    HGDIOBJ old = nullptr;
    TwoPixels() {
        BITMAPINFO bi{};
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, 1, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        old = SelectObject(dc, bmp);
        SetPixelV(dc, 0, 0, RGB(255, 0, 0));
        SetPixelV(dc, 1, 0, RGB(0, 0, 255));
    }
    ~TwoPixels() {
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
};

TEST_F(LayoutTest, DrawingIsMirroredAcrossTheSurface) {
    EXPECT_EQ(SetLayout(dc_, LAYOUT_RTL), 0u);
    EXPECT_EQ(GetLayout(dc_), DWORD(LAYOUT_RTL));
    ScopedPen pen(dc_, PS_SOLID, 0, RGB(0, 0, 0));
    MoveToEx(dc_, 0, 1, nullptr);
    LineTo(dc_, 3, 1);
    POINT p{2, 5};
    LPtoDP(dc_, &p, 1);
    EXPECT_EQ(p.x, 5);
    // A clip region is in the mirrored device's units too: pixels 2 and 3
    // of it are pixels 5 and 4.
    HRGN clip = CreateRectRgn(2, 3, 4, 4);
    SelectClipRgn(dc_, clip);
    RECT all{0, 0, 8, 8};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(Picture(), "........|.....###|........|....##..|........|........|........|........");
    HRGN back = CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(GetClipRgn(dc_, back), 1);
    EXPECT_TRUE(EqualRgn(back, clip));
    DeleteObject(back);
    DeleteObject(clip);
}

TEST_F(LayoutTest, BitmapsAreMirroredUnlessTheirOrientationIsKept) {
    TwoPixels src;
    constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);
    struct Case {
        DWORD layout, rop;
        COLORREF at6, at7;
    } cases[] = {
        {LAYOUT_RTL, SRCCOPY, kBlue, kRed},
        {LAYOUT_RTL | LAYOUT_BITMAPORIENTATIONPRESERVED, SRCCOPY, kRed, kBlue},
        {LAYOUT_RTL, SRCCOPY | NOMIRRORBITMAP, kRed, kBlue},
    };
    // The same two pixels as a bottom-up DIB.
    const BITMAPINFOHEADER head{sizeof(BITMAPINFOHEADER), 2, 1, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    const uint8_t bits[8] = {0, 0, 255, 255, 0, 0, 0, 0};
    for (const Case& c : cases) {
        Make(8, 3);
        SetLayout(dc_, c.layout);
        // Logical pixels 0 and 1 are device pixels 7 and 6.
        ASSERT_TRUE(BitBlt(dc_, 0, 0, 2, 1, src.dc, 0, 0, c.rop));
        EXPECT_EQ(At(6, 0), c.at6) << std::hex << c.layout << " " << c.rop;
        EXPECT_EQ(At(7, 0), c.at7) << std::hex << c.layout << " " << c.rop;
        EXPECT_EQ(At(5, 0), RGB(255, 255, 255));
        // StretchBlt and SetDIBitsToDevice mirror alike.
        ASSERT_TRUE(StretchBlt(dc_, 0, 1, 2, 1, src.dc, 0, 0, 2, 1, c.rop));
        EXPECT_EQ(At(6, 1), c.at6) << std::hex << c.layout << " " << c.rop;
        EXPECT_EQ(At(7, 1), c.at7) << std::hex << c.layout << " " << c.rop;
        if (c.rop != SRCCOPY) continue;  // SetDIBitsToDevice has no raster operation
        ASSERT_EQ(SetDIBitsToDevice(dc_, 0, 2, 2, 1, 0, 0, 0, 1, bits,
                                    reinterpret_cast<const BITMAPINFO*>(&head), DIB_RGB_COLORS),
                  1);
        EXPECT_EQ(At(6, 2), c.at6) << std::hex << c.layout;
        EXPECT_EQ(At(7, 2), c.at7) << std::hex << c.layout;
    }
}

}  // namespace
