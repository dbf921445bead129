// A bitmap: device-dependent ones made by CreateBitmap and friends, and DIB
// sections whose bits the caller may write directly. Pixels are kept exactly
// in the layout a DIB of the same header would have (rows padded to 4 bytes,
// bottom-up unless created top-down), so GetDIBits of the native format and the
// section's bit pointer see the same bytes. Row(y) always counts from the top.
//
// Most bitmaps own their pixels. Two kinds borrow them: a view onto a
// rectangle of another bitmap (its rows keep the other's stride, and it keeps
// that bitmap alive), and a transient wrapper of a caller's DIB bits that one
// call reads in place instead of copying.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gdi/Object.h"

namespace gdi {

// Largest pixel buffer a bitmap may have.
constexpr size_t kMaxBitmapBytes = size_t(1) << 30;

class Bitmap : public Object {
  public:
    // Makes a bitmap, or null when the size is out of range or too large.
    // colors: colour table for 1/4/8 bits (missing entries are black);
    // masks: for 16/32 bits with BI_BITFIELDS (null means the default 555 / 888).
    static std::shared_ptr<Bitmap> Create(int width, int height, int bpp, const RGBQUAD* colors,
                                          int colorCount, const DWORD* masks, bool topDown,
                                          bool isDib);
    // The same format over `bits`, which the bitmap does not own: rows of the
    // DIB layout, `bits` the first row in memory. The memory must outlive the
    // bitmap; it is written only if the caller draws into it.
    static std::shared_ptr<Bitmap> Wrap(int width, int height, int bpp, const RGBQUAD* colors,
                                        int colorCount, const DWORD* masks, bool topDown,
                                        bool isDib, uint8_t* bits);
    // For a wrapper of a caller's bits: the same pixels, now at `bits`.
    // False for bitmaps that own their pixels or show another's.
    bool MoveBorrowedBits(uint8_t* bits);
    // A bitmap of parent's format whose pixels are the rectangle `area` of
    // parent's (which must lie inside it); null for formats under 8 bits,
    // whose rows cannot start at any pixel.
    static std::shared_ptr<Bitmap> View(const std::shared_ptr<Bitmap>& parent, const RECT& area);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Bpp() const { return bpp_; }
    int Stride() const { return stride_; }
    bool TopDown() const { return topDown_; }
    bool IsDib() const { return isDib_; }
    bool HasMasks() const { return hasMasks_; }
    // Blue, green and red bytes in that order, 3 or 4 to a pixel: 24 bits, or
    // 32 without masks or with the 8-8-8 ones.
    bool PlainRgb() const {
        return bpp_ == 24 ||
               (bpp_ == 32 && (!hasMasks_ || (masks_[0] == 0xFF0000 && masks_[1] == 0xFF00 &&
                                              masks_[2] == 0xFF)));
    }
    const DWORD* Masks() const { return masks_; }
    uint8_t* Bits() { return bits_; }
    const uint8_t* Bits() const { return bits_; }
    size_t ByteSize() const { return size_t(stride_) * size_t(height_); }
    std::vector<RGBQUAD>& Colors() { return colors_; }
    const std::vector<RGBQUAD>& Colors() const { return colors_; }

    uint8_t* Row(int y) { return bits_ + size_t(MemRow(y)) * stride_; }
    const uint8_t* Row(int y) const { return bits_ + size_t(MemRow(y)) * stride_; }

    // Native pixel values (a colour index for <= 8 bits, packed bits otherwise).
    // Inline: every pixel-by-pixel path goes through them.
    uint32_t GetNative(int x, int y) const;
    void SetNative(int x, int y, uint32_t v);
    // Conversions between COLORREF and native values; for indexed formats the
    // nearest colour-table entry is chosen.
    uint32_t ToNative(COLORREF c) const {
        return PlainRgb() ? SwapRedBlue(c) : ToNativeIndexedOrMasked(c);
    }
    COLORREF FromNative(uint32_t v) const {
        return PlainRgb() ? SwapRedBlue(v) : FromNativeIndexedOrMasked(v);
    }
    // Bits in a native pixel value.
    uint32_t NativeMask() const { return bpp_ >= 32 ? 0xFFFFFFFFu : ((1u << bpp_) - 1); }

    COLORREF GetPixel(int x, int y) const { return FromNative(GetNative(x, y)); }
    void SetPixel(int x, int y, COLORREF c) { SetNative(x, y, ToNative(c)); }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // The BITMAPINFOHEADER a DIB of this bitmap's own format has.
    BITMAPINFOHEADER Header() const;

    Bitmap();

  private:
    struct Free {
        void operator()(uint8_t* p) const;
    };
    // Everything but the pixels; false for an unknown depth or a size out
    // of range.
    static bool Shape(Bitmap& bm, int width, int height, int bpp, const RGBQUAD* colors,
                      int colorCount, const DWORD* masks, bool topDown, bool isDib);
    int MemRow(int y) const { return topDown_ ? y : height_ - 1 - y; }
    // PlainRgb()'s native values have blue in the low byte, COLORREF red.
    static uint32_t SwapRedBlue(uint32_t v) {
        return ((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16);
    }
    uint32_t ToNativeIndexedOrMasked(COLORREF c) const;
    COLORREF FromNativeIndexedOrMasked(uint32_t v) const;

    int width_ = 0, height_ = 0, bpp_ = 1, stride_ = 4;
    bool topDown_ = false, isDib_ = false, hasMasks_ = false;
    DWORD masks_[3] = {0, 0, 0};
    int shift_[3] = {0, 0, 0}, bits_count_[3] = {0, 0, 0};
    uint8_t* bits_ = nullptr;
    std::unique_ptr<uint8_t, Free> owned_;  // bits_ when the bitmap owns them
    std::shared_ptr<Bitmap> parent_;        // whose pixels a view shows
    std::vector<RGBQUAD> colors_;
};

inline uint32_t Bitmap::GetNative(int x, int y) const {
    const uint8_t* row = Row(y);
    switch (bpp_) {
        case 1:
            return (row[x >> 3] >> (7 - (x & 7))) & 1;
        case 4:
            return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
        case 8:
            return row[x];
        case 16:
            return uint32_t(row[2 * x]) | (uint32_t(row[2 * x + 1]) << 8);
        case 24: {
            const uint8_t* p = row + 3 * x;
            return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
        }
        default: {
            uint32_t v;
            std::memcpy(&v, row + 4 * x, 4);
            return v;
        }
    }
}

inline void Bitmap::SetNative(int x, int y, uint32_t v) {
    uint8_t* row = Row(y);
    switch (bpp_) {
        case 1: {
            uint8_t bit = uint8_t(0x80 >> (x & 7));
            if (v & 1)
                row[x >> 3] |= bit;
            else
                row[x >> 3] &= uint8_t(~bit);
            break;
        }
        case 4: {
            uint8_t& b = row[x >> 1];
            if (x & 1)
                b = uint8_t((b & 0xF0) | (v & 0xF));
            else
                b = uint8_t((b & 0x0F) | ((v & 0xF) << 4));
            break;
        }
        case 8:
            row[x] = uint8_t(v);
            break;
        case 16:
            row[2 * x] = uint8_t(v);
            row[2 * x + 1] = uint8_t(v >> 8);
            break;
        case 24: {
            uint8_t* p = row + 3 * x;
            p[0] = uint8_t(v);
            p[1] = uint8_t(v >> 8);
            p[2] = uint8_t(v >> 16);
            break;
        }
        default:
            std::memcpy(row + 4 * x, &v, 4);
            break;
    }
}

}  // namespace gdi
