// AlphaBlend's arithmetic on each destination format, through stretching.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/Gdi.h"

namespace {

// Owns a memory DC with a DIB section selected into it for as long as the object lives. `bits`
// points at the section's own pixels, so a test can fill a source without going through SetPixel.
struct Dib {
    HDC dc = nullptr;
    HBITMAP bmp = nullptr;
    HGDIOBJ old = nullptr;
    void* bits = nullptr;
    Dib(int w, int h, int bpp, DWORD compression = BI_RGB, const DWORD* masks = nullptr) {
        struct {
            BITMAPINFOHEADER h;
            // BITMAPINFO declares a single colour entry, but BI_BITFIELDS needs three masks
            // straight after the header, so this layout makes room for them.
            DWORD masks[3];
        } info{{sizeof(BITMAPINFOHEADER), w, h, 1, WORD(bpp), compression, 0, 0, 0, 0, 0}, {}};
        if (masks) std::memcpy(info.masks, masks, sizeof info.masks);
        dc = CreateCompatibleDC(nullptr);
        bmp = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits,
                               nullptr, 0);
        old = SelectObject(dc, bmp);
    }
    ~Dib() {
        // A bitmap can't be deleted while a DC holds it, so the old one goes back in first.
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
};

TEST(BlendTest, AlphaBlendMixesAlikeOnEveryDestinationFormat) {
    // A 2 x 1 source: premultiplied (100, 50, 0) at alpha 128, then fully clear.
    Dib src(2, 1, 32);
    // Bytes run blue, green, red, alpha.
    const uint8_t px[8] = {0, 50, 100, 128, 0, 0, 0, 0};
    std::memcpy(src.bits, px, sizeof px);
    const DWORD m555[3] = {0x7C00, 0x03E0, 0x001F};
    const DWORD m32[3] = {0xFF0000, 0xFF00, 0xFF};
    struct Format {
        int bpp;
        DWORD compression;
        const DWORD* masks;
    } formats[] = {{24, BI_RGB, nullptr},
                   {32, BI_RGB, nullptr},
                   {32, BI_BITFIELDS, m32},
                   {16, BI_BITFIELDS, m555}};
    // Background and results chosen to survive 5-bit channels.
    const COLORREF bg = RGB(200, 96, 40);
    for (const Format& f : formats) {
        Dib dst(4, 1, f.bpp, f.compression, f.masks);
        for (int x = 0; x < 4; ++x) SetPixel(dst.dc, x, 0, bg);
        // Each source pixel covers two destination pixels.
        AlphaBlend(dst.dc, 0, 0, 4, 1, src.dc, 0, 0, 2, 1,
                   BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
        // 100 + 200 * 127 / 255, 50 + 96 * 127 / 255, 0 + 40 * 127 / 255, rounded.
        const COLORREF mixed = RGB(200, 98, 20);
        // The clear source pixel adds 0 and keeps 255/255 of what is there, so the right half
        // stays exactly the background.
        const COLORREF want[4] = {mixed, mixed, bg, bg};
        for (int x = 0; x < 4; ++x) {
            COLORREF got = GetPixel(dst.dc, x, 0);
            // Masking off the low three bits compares only what a 5-bit channel can hold: 98 is
            // stored as 12 and matches as 96, however it is widened again.
            if (f.bpp == 16)  // 5 bits a channel
                EXPECT_EQ(got & 0xF8F8F8, want[x] & 0xF8F8F8) << f.bpp << " x " << x;
            else
                EXPECT_EQ(got, want[x]) << f.bpp << "/" << f.compression << " x " << x;
        }
        // Constant alpha alone ignores the source's alpha: (s * 128 + d * 127) / 255.
        for (int x = 0; x < 4; ++x) SetPixel(dst.dc, x, 0, bg);
        AlphaBlend(dst.dc, 0, 0, 4, 1, src.dc, 0, 0, 2, 1, BLENDFUNCTION{AC_SRC_OVER, 0, 128, 0});
        if (f.bpp != 16) {
            // Red is (100 * 128 + 200 * 127) / 255 = 149.8, rounded to 150.
            EXPECT_EQ(GetPixel(dst.dc, 1, 0), RGB(150, 73, 20)) << f.bpp;
            // The clear pixel now counts as plain black, so the background is roughly halved here
            // instead of kept: 200 * 127 / 255 gives 100.
            EXPECT_EQ(GetPixel(dst.dc, 2, 0), RGB(100, 48, 20)) << f.bpp;
        }
    }
}

TEST(BlendTest, AlphaBlendShrinksAsAStretchDoesInMemoryOrder) {
    // A 4 x 4 bottom-up source, each pixel's red its column and green its
    // row from the top, halved: a destination pixel takes the last source
    // pixel before its far edge counted in memory order, so columns 1 and 3
    // and, counted from the bottom row, rows 2 and 0.
    Dib src(4, 4, 24);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) SetPixel(src.dc, x, y, RGB(x, y, 0));
    Dib dst(2, 2, 24);
    AlphaBlend(dst.dc, 0, 0, 2, 2, src.dc, 0, 0, 4, 4, BLENDFUNCTION{AC_SRC_OVER, 0, 255, 0});
    EXPECT_EQ(GetPixel(dst.dc, 0, 0), RGB(1, 0, 0));
    EXPECT_EQ(GetPixel(dst.dc, 1, 0), RGB(3, 0, 0));
    EXPECT_EQ(GetPixel(dst.dc, 0, 1), RGB(1, 2, 0));
    EXPECT_EQ(GetPixel(dst.dc, 1, 1), RGB(3, 2, 0));
}

}  // namespace
