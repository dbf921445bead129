/*
 * Owns a memory DC, its bitmap and the last font made here, and frees them when it goes out of
 * scope. Tests draw through the DC with GDI calls, then read the result straight from the bitmap's
 * memory, so no GDI call sits between the pixels and the check. Coordinates run top-down as in
 * GDI; the row lookup hides that the memory runs the other way.
 */
#pragma once
// A white 24-bit DIB section in a memory DC, for exact pixel checks of text.
#include <cstdint>

#include "platform/gdi/Gdi.h"

namespace gdi::text::testing {

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    bool Empty() const { return right <= left || bottom <= top; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

class TextCanvas {
  public:
    TextCanvas(int w, int h, COLORREF fill = RGB(255, 255, 255)) : w_(w), h_(h) {
        dc_ = CreateCompatibleDC(nullptr);
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = w;
        // A positive height makes the DIB bottom-up, which the flip in Row and Set relies on.
        bi.bmiHeader.biHeight = h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 24;
        void* bits = nullptr;
        bmp_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        bits_ = static_cast<uint8_t*>(bits);
        old_ = SelectObject(dc_, bmp_);
        Fill(fill);
    }
    ~TextCanvas() {
        // The bitmap has to leave the DC before it can be deleted.
        SelectObject(dc_, old_);
        if (font_) DeleteObject(font_);
        DeleteObject(bmp_);
        DeleteDC(dc_);
    }
    // A copy would free the same handles twice.
    TextCanvas(const TextCanvas&) = delete;
    TextCanvas& operator=(const TextCanvas&) = delete;

    HDC dc() const { return dc_; }
    bool Ok() const { return dc_ && bmp_ && bits_; }

    // Selects a new font (the previous one made here is deleted).
    void UseFont(const char16_t* face, int height, int weight = FW_NORMAL, int escapement = 0,
                 BYTE italic = 0, BYTE underline = 0, int width = 0) {
        LOGFONTW lf{};
        lf.lfHeight = height;
        lf.lfWidth = width;
        // In tenths of a degree: 900 is a quarter turn counter-clockwise.
        lf.lfEscapement = lf.lfOrientation = escapement;
        lf.lfWeight = weight;
        lf.lfItalic = italic;
        lf.lfUnderline = underline;
        lf.lfCharSet = DEFAULT_CHARSET;
        // Stops one short of the array, so the zeroed structure supplies the terminator.
        for (int i = 0; face[i] && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = face[i];
        HFONT f = CreateFontIndirectW(&lf);
        // Selecting the new font first releases the old one from the DC for deletion.
        SelectObject(dc_, f);
        if (font_) DeleteObject(font_);
        font_ = f;
    }

    void Fill(COLORREF c) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) Set(x, y, c);
    }
    COLORREF At(int x, int y) const {
        const uint8_t* p = Row(y) + 3 * x;
        return RGB(p[2], p[1], p[0]);
    }
    // Reads the blue byte alone, so it is the gray level only where all three channels are equal.
    uint8_t Gray(int x, int y) const { return Row(y)[3 * x]; }
    // Bounding box of pixels that are not `bg`.
    Box Ink(COLORREF bg = RGB(255, 255, 255)) const {
        // Starts inside out, so the first differing pixel sets all four edges; with none, it stays
        // empty and a zero box is returned.
        Box b{w_, h_, 0, 0};
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (At(x, y) != bg) {
                    if (x < b.left) b.left = x;
                    if (y < b.top) b.top = y;
                    if (x + 1 > b.right) b.right = x + 1;
                    if (y + 1 > b.bottom) b.bottom = y + 1;
                }
        return b.Empty() ? Box{} : b;
    }
    int Width() const { return w_; }
    int Height() const { return h_; }

  private:
    // DIB rows are padded to four bytes: 10 pixels take 30 bytes, stored as 32.
    int Stride() const { return (w_ * 3 + 3) & ~3; }
    const uint8_t* Row(int y) const { return bits_ + size_t(h_ - 1 - y) * Stride(); }
    void Set(int x, int y, COLORREF c) {
        uint8_t* p = bits_ + size_t(h_ - 1 - y) * Stride() + 3 * x;
        p[0] = GetBValue(c), p[1] = GetGValue(c), p[2] = GetRValue(c);
    }

    int w_, h_;
    HDC dc_ = nullptr;
    HBITMAP bmp_ = nullptr;
    HGDIOBJ old_ = nullptr;
    HFONT font_ = nullptr;
    uint8_t* bits_ = nullptr;
};

}  // namespace gdi::text::testing
