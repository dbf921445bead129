/*
 * Gives tests a bitmap that GDI draws into through Dc() and that they can inspect without GDI
 * calls. The constructor creates the DIB section and selects it; from then on Fill, At and Art
 * work straight on its pixel memory. Row is the one place that knows the memory layout, and
 * coordinates are not range-checked.
 */
#pragma once
// A small 24-bit DIB in a memory DC for exact pixel tests, read back as rows
// of characters: '.' white, '#' black, 'r' red, 'g' green, 'b' blue, '?' other.

#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace gdi::emf::testing {

class Canvas {
  public:
    Canvas(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        // The positive height makes the DIB bottom-up, which Row relies on.
        info.bmiHeader = BITMAPINFOHEADER{40, width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        dc_ = CreateCompatibleDC(nullptr);
        bmp_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        old_ = SelectObject(dc_, bmp_);
        // Writes through bits_, so it has to follow CreateDIBSection.
        Fill(RGB(255, 255, 255));
    }
    // The old bitmap goes back in first, because GDI does not delete a bitmap that is still
    // selected into a device context.
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteObject(bmp_);
        DeleteDC(dc_);
    }
    // A copy would release the same handles a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return dc_; }
    // Writes memory directly, so the context's clip region and transform have no effect on it.
    void Fill(COLORREF c) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) Set(x, y, c);
    }
    COLORREF At(int x, int y) const {
        // Pixels are stored blue, green, red, the reverse of RGB's argument order.
        const uint8_t* p = Row(y) + x * 3;
        return RGB(p[2], p[1], p[0]);
    }
    std::vector<std::string> Art() const {
        std::vector<std::string> rows;
        for (int y = 0; y < height_; ++y) {
            std::string row;
            for (int x = 0; x < width_; ++x) {
                // Only exact colours match; a pixel one level off pure black shows as '?'.
                switch (At(x, y)) {
                    case RGB(255, 255, 255):
                        row += '.';
                        break;
                    case RGB(0, 0, 0):
                        row += '#';
                        break;
                    case RGB(255, 0, 0):
                        row += 'r';
                        break;
                    case RGB(0, 255, 0):
                        row += 'g';
                        break;
                    case RGB(0, 0, 255):
                        row += 'b';
                        break;
                    default:
                        row += '?';
                        break;
                }
            }
            rows.push_back(row);
        }
        return rows;
    }

  private:
    uint8_t* Row(int y) const {
        // DIB rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
        const size_t stride = (size_t(width_) * 3 + 3) / 4 * 4;
        // The last row in memory is the top of the picture, so with height 4, y = 0 starts at 3 *
        // stride.
        return static_cast<uint8_t*>(bits_) + size_t(height_ - 1 - y) * stride;
    }
    void Set(int x, int y, COLORREF c) {
        uint8_t* p = Row(y) + x * 3;
        p[0] = GetBValue(c), p[1] = GetGValue(c), p[2] = GetRValue(c);
    }

    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bmp_ = nullptr;
    HGDIOBJ old_ = nullptr;
    void* bits_ = nullptr;
};

}  // namespace gdi::emf::testing
