#pragma once
// The off-screen bitmap of one render: the bitmap information block, the DIB
// section's bits, the section, the bitmap it displaced from the memory DC and
// the DC itself. Release() undoes them in the order that leaves no object
// selected when deleted; releasing an empty CDIB does nothing.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/gdi/Gdi.h"

namespace pixmeld {

class CDIB {
  public:
    // Bitmaps of more pixels than this are refused before anything is
    // allocated: 2^28 pixels is 768 MB at 24 bits (about 16384 x 16384),
    // room for a letter or A4 page at 1200 dpi.
    static constexpr uint64_t kMaxPixels = uint64_t{1} << 28;

    CDIB() = default;
    ~CDIB() { Release(); }
    CDIB(const CDIB&) = delete;
    CDIB& operator=(const CDIB&) = delete;

    // False (with everything made so far released) when any step fails.
    bool Create(int width, int height, int bitCount);
    // Whether Create takes this size at all (it may still run out of memory).
    static bool Fits(int64_t width, int64_t height) {
        return width > 0 && height > 0 && width <= INT32_MAX && height <= INT32_MAX &&
               static_cast<uint64_t>(width) * static_cast<uint64_t>(height) <= kMaxPixels;
    }
    void Release();

    HDC Dc() const { return dc_; }
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info_.get()); }
    const void* Bits() const { return bits_; }
    // Bytes of header plus colour table, and of pixel rows.
    size_t InfoSize() const { return 40 + 4 * colours_; }
    size_t ColourTableSize() const { return 4 * colours_; }
    size_t ImageSize() const { return imageSize_; }

    static uint64_t ImageSizeFor(int64_t width, int64_t height, int bitCount) {
        return static_cast<uint64_t>((width * bitCount + 31) / 32 * 4) *
               static_cast<uint64_t>(height);
    }

  private:
    std::unique_ptr<uint8_t[]> info_;
    void* bits_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    HDC dc_ = nullptr;
    size_t colours_ = 0;
    size_t imageSize_ = 0;
};

}  // namespace pixmeld
