/*
 * Builds and tears down a memory DC with a DIB section selected in it. Create starts from an empty
 * state and goes through the header, the colour table, the DC and the section; a failure at any
 * step leaves the object empty again, so it is either complete or holds nothing.
 */
#include "pixmeld/CDIB.h"

#include <cstring>
#include <new>

namespace pixmeld {

bool CDIB::Create(int width, int height, int bitCount) {
    Release();
    if (!Fits(width, height)) return false;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
        bitCount != 32) {
        return false;
    }
    colours_ = bitCount == 1 ? 2 : bitCount == 4 ? 16 : bitCount == 8 ? 256 : 0;
    // Rows are padded to 4 bytes: 5 pixels at 24 bits are 120 bits and take 16 bytes. A pixel
    // costs at most 4 bytes even so, and the limit of 2^28 pixels keeps the size within a DWORD.
    imageSize_ = static_cast<size_t>(ImageSizeFor(width, height, bitCount));

    info_.reset(new (std::nothrow) uint8_t[InfoSize()]());
    if (!info_) {
        Release();
        return false;
    }
    BITMAPINFOHEADER h{};
    h.biSize = 40;
    h.biWidth = width;
    h.biHeight = height;  // positive: rows run bottom-up
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bitCount);
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<DWORD>(imageSize_);
    std::memcpy(info_.get(), &h, sizeof(h));
    // A grey ramp for the palettised depths, which the renderer never asks for.
    for (size_t i = 0; i < colours_; ++i) {
        // With 16 colours, entry 5 is 5 * 255 / 15 = 85.
        const uint8_t v = static_cast<uint8_t>(i * 255 / (colours_ - 1));
        uint8_t* q = info_.get() + 40 + 4 * i;
        q[0] = q[1] = q[2] = v;
    }

    dc_ = CreateCompatibleDC(nullptr);
    if (!dc_) {
        Release();
        return false;
    }
    bitmap_ = CreateDIBSection(dc_, Info(), DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (!bitmap_ || !bits_) {
        Release();
        return false;
    }
    oldBitmap_ = SelectObject(dc_, bitmap_);
    if (!oldBitmap_ || oldBitmap_ == HGDI_ERROR) {
        // A failed selection displaced nothing, so Release must find no bitmap to put back.
        oldBitmap_ = nullptr;
        Release();
        return false;
    }
    return true;
}

void CDIB::Release() {
    if (dc_ && oldBitmap_) SelectObject(dc_, oldBitmap_);
    oldBitmap_ = nullptr;
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = nullptr;
    bits_ = nullptr;
    info_.reset();
    if (dc_) DeleteDC(dc_);
    dc_ = nullptr;
    colours_ = 0;
    imageSize_ = 0;
}

}  // namespace pixmeld
