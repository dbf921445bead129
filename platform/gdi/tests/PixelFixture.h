// An 8 x 8 (or larger) 24-bit DIB section in a memory DC, filled white, with
// helpers to read its pixels as a character picture for exact comparisons.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/Gdi.h"

class PixelTest : public ::testing::Test {
  protected:
    void SetUp() override { Make(8, 8); }
    void TearDown() override { Release(); }

    void Make(int w, int h) {
        Release();
        width_ = w;
        height_ = h;
        dc_ = CreateCompatibleDC(nullptr);
        BITMAPINFO bi{};
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        bmp_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits_, nullptr, 0);
        ASSERT_NE(bmp_, nullptr);
        old_ = SelectObject(dc_, bmp_);
        RECT all{0, 0, w, h};
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    void Release() {
        if (!dc_) return;
        SelectObject(dc_, old_);
        DeleteObject(bmp_);
        DeleteDC(dc_);
        dc_ = nullptr;
    }

    // The pixel as stored in the section's bits (bottom-up BGR rows).
    COLORREF At(int x, int y) const {
        int stride = ((width_ * 24 + 31) / 32) * 4;
        const BYTE* p = static_cast<const BYTE*>(bits_) + (height_ - 1 - y) * stride + x * 3;
        return RGB(p[2], p[1], p[0]);
    }

    // One character per pixel: '.' white, '#' black, '?' anything else;
    // rows separated by '|'.
    std::string Picture() const {
        std::string s;
        for (int y = 0; y < height_; ++y) {
            if (y) s += '|';
            for (int x = 0; x < width_; ++x) {
                COLORREF c = At(x, y);
                s += c == RGB(255, 255, 255) ? '.' : c == RGB(0, 0, 0) ? '#' : '?';
            }
        }
        return s;
    }

    HDC dc_ = nullptr;
    HBITMAP bmp_ = nullptr;
    HGDIOBJ old_ = nullptr;
    void* bits_ = nullptr;
    int width_ = 0, height_ = 0;
};

// A pen selected into a DC for one scope, then put back and deleted.
class ScopedPen {
  public:
    ScopedPen(HDC dc, int style, int width, COLORREF color)
        : dc_(dc), pen_(CreatePen(style, width, color)), old_(SelectObject(dc, pen_)) {}
    ~ScopedPen() {
        SelectObject(dc_, old_);
        DeleteObject(pen_);
    }
    ScopedPen(const ScopedPen&) = delete;
    ScopedPen& operator=(const ScopedPen&) = delete;

  private:
    HDC dc_;
    HPEN pen_;
    HGDIOBJ old_;
};
