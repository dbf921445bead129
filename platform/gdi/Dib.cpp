/*
 * Turns a BITMAPINFO and its pixel bytes into a Bitmap in two steps. ParseDibInfo checks the
 * header, masks and colour table and fills a DibInfo; BitmapFromDib or DibInPlace then builds the
 * bitmap from it, so both need a DibInfo that parsed successfully. Uncompressed pixels are copied
 * or wrapped as one block of imageBytes, while run-length data goes through DecodeRle into a new
 * bitmap.
 */
#include "platform/gdi/Dib.h"

#include <cstring>

#include "platform/gdi/Stock.h"

namespace gdi {
namespace {

DWORD ReadDword(const uint8_t* p) {
    DWORD v;
    std::memcpy(&v, p, 4);
    return v;
}

// Decodes RLE8 / RLE4 into a bottom-up bitmap; stops quietly at the end of input.
void DecodeRle(Bitmap& bm, const uint8_t* src, size_t size, bool rle4) {
    int x = 0, y = 0;  // y counts from the bottom
    size_t i = 0;
    int w = bm.Width(), h = bm.Height();
    // Writes are clipped but x still advances, so a run past the right edge loses its extra pixels
    // instead of wrapping to the next row.
    auto put = [&](int v) {
        if (x < w && y < h) bm.SetNative(x, h - 1 - y, uint32_t(v));
        ++x;
    };
    while (i + 1 < size && y < h) {
        int count = src[i], value = src[i + 1];
        i += 2;
        if (count > 0) {
            // In RLE4 the two nibbles alternate, high one first: count 5 with value 0x12 gives 1,
            // 2, 1, 2, 1.
            for (int k = 0; k < count; ++k)
                put(rle4 ? ((k & 1) ? value & 0xF : value >> 4) : value);
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++y;
        } else if (value == 1) {  // end of bitmap
            break;
        } else if (value == 2) {  // delta
            if (i + 1 >= size) break;
            x += src[i];
            y += src[i + 1];
            i += 2;
        } else {  // absolute run
            int n = value;
            size_t bytes = rle4 ? size_t((n + 1) / 2) : size_t(n);
            // A run cut short by the end of input is dropped whole, before any of its pixels is
            // read.
            if (i + bytes > size) break;
            for (int k = 0; k < n; ++k) {
                int v = rle4
                            ? ((k & 1) ? src[i + size_t(k / 2)] & 0xF : src[i + size_t(k / 2)] >> 4)
                            : src[i + size_t(k)];
                put(v);
            }
            // Three RLE8 pixels take 3 bytes and skip 4; five RLE4 pixels also take 3 and skip 4.
            // The step may pass size by one, which the loop condition catches.
            i += (bytes + 1) & ~size_t(1);  // runs are word aligned
        }
    }
}

}  // namespace

bool ParseDibInfo(const void* infoPtr, size_t available, UINT usage, const Palette* palette,
                  DibInfo& out) {
    out = DibInfo{};
    const uint8_t* p = static_cast<const uint8_t*>(infoPtr);
    if (!p || available < 12) return false;
    DWORD size = ReadDword(p);
    int64_t w, h;
    int bpp;
    DWORD compression = BI_RGB, clrUsed = 0;
    if (size == 12) {  // BITMAPCOREHEADER
        uint16_t cw, ch, planes, bits;
        std::memcpy(&cw, p + 4, 2);
        std::memcpy(&ch, p + 6, 2);
        std::memcpy(&planes, p + 8, 2);
        std::memcpy(&bits, p + 10, 2);
        w = cw;
        h = ch;
        bpp = bits;
    } else {
        // Any header size from 40 up to the readable bytes is accepted, which also keeps the copy
        // into bh within bounds.
        if (size < 40 || size > available) return false;
        BITMAPINFOHEADER bh;
        std::memcpy(&bh, p, sizeof bh);
        w = bh.biWidth;
        h = bh.biHeight;
        bpp = bh.biBitCount;
        compression = bh.biCompression;
        clrUsed = bh.biClrUsed;
        out.imageBytes = bh.biSizeImage;
    }
    if (w <= 0 || h == 0 || h == INT32_MIN) return false;
    out.topDown = h < 0;
    if (h < 0) h = -h;
    if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
    if (compression == BI_RLE8 && bpp != 8) return false;
    if (compression == BI_RLE4 && bpp != 4) return false;
    if (compression == BI_BITFIELDS && bpp != 16 && bpp != 32) return false;
    if (compression != BI_RGB && compression != BI_RLE8 && compression != BI_RLE4 &&
        compression != BI_BITFIELDS)
        return false;
    if ((compression == BI_RLE8 || compression == BI_RLE4) && out.topDown) return false;
    // Rows are padded to 4 bytes: 5 pixels at 24 bpp are 120 bits, (120 + 31) / 32 = 4 words, so
    // 16 bytes. With both sides below 2^31 and at most 32 bpp, stride times height still fits 64
    // bits, so the size test never sees a wrapped product.
    uint64_t stride = ((uint64_t(w) * uint64_t(bpp) + 31) / 32) * 4;
    if (stride * uint64_t(h) > kMaxBitmapBytes) return false;
    out.width = int(w);
    out.height = int(h);
    out.bpp = bpp;
    out.compression = compression;
    out.headerSize = size;
    out.stride = size_t(stride);
    if (compression != BI_RLE8 && compression != BI_RLE4)
        out.imageBytes = size_t(stride * uint64_t(h));

    size_t pos = size;
    if (compression == BI_BITFIELDS) {
        // 52 bytes are the 40-byte header plus three masks. The size was already held to
        // `available`, so only the masks that follow a shorter header need a length check.
        if (size >= 52) {  // masks inside a V2+ header
            for (int i = 0; i < 3; ++i) out.masks[i] = ReadDword(p + 40 + 4 * i);
        } else {
            if (available < pos + 12) return false;
            for (int i = 0; i < 3; ++i) out.masks[i] = ReadDword(p + pos + 4 * size_t(i));
            pos += 12;
        }
        out.hasMasks = out.masks[0] && out.masks[1] && out.masks[2];
        if (!out.hasMasks) return false;
    }
    if (bpp <= 8) {
        size_t n = size_t(1) << bpp;
        // biClrUsed can only shorten the table: 4 bpp has 16 entries, 10 when the field says 10,
        // and still 16 when it says 0 or 300.
        if (clrUsed && clrUsed < n) n = clrUsed;
        size_t entry = size == 12 ? 3 : (usage == DIB_PAL_COLORS ? 2 : 4);
        if (pos + n * entry > available) return false;
        // Holds a reference to the stock palette while the loop below reads it through the raw
        // pointer.
        std::shared_ptr<Object> stock;
        if (usage == DIB_PAL_COLORS && !palette) {
            stock = StockObject(DEFAULT_PALETTE);
            palette = static_cast<const Palette*>(stock.get());
        }
        for (size_t i = 0; i < n; ++i) {
            const uint8_t* e = p + pos + i * entry;
            RGBQUAD q{0, 0, 0, 0};
            if (entry == 2) {
                uint16_t idx;
                std::memcpy(&idx, e, 2);
                if (idx < palette->entries.size()) {
                    const PALETTEENTRY& pe = palette->entries[idx];
                    q = RGBQUAD{pe.peBlue, pe.peGreen, pe.peRed, 0};
                }
            } else {
                q = RGBQUAD{e[0], e[1], e[2], 0};
            }
            out.colors.push_back(q);
        }
        pos += n * entry;
    }
    out.infoBytes = pos;
    return true;
}

std::shared_ptr<Bitmap> BitmapFromDib(const DibInfo& info, const void* bits, size_t bitsAvailable) {
    bool rle = info.compression == BI_RLE8 || info.compression == BI_RLE4;
    if (!bits || (!rle && bitsAvailable < info.imageBytes)) return nullptr;
    auto bm = Bitmap::Create(info.width, info.height, info.bpp, info.colors.data(),
                             int(info.colors.size()), info.hasMasks ? info.masks : nullptr,
                             info.topDown, true);
    if (!bm) return nullptr;
    if (rle) {
        // A biSizeImage of 0, or one larger than the bytes given, falls back to bitsAvailable, so
        // the decoder stays within the input.
        size_t n =
            info.imageBytes && info.imageBytes < bitsAvailable ? info.imageBytes : bitsAvailable;
        DecodeRle(*bm, static_cast<const uint8_t*>(bits), n, info.compression == BI_RLE4);
    } else {
        // Row order and padding go over unchanged, so Create has to be given the DIB's own depth
        // and topDown.
        std::memcpy(bm->Bits(), bits, info.imageBytes);
    }
    return bm;
}

std::shared_ptr<const Bitmap> DibInPlace(const DibInfo& info, const void* bits,
                                         size_t bitsAvailable) {
    // Decided before the length check, since imageBytes of a run-length DIB is not the size of its
    // decoded pixels.
    if (info.compression == BI_RLE8 || info.compression == BI_RLE4)
        return BitmapFromDib(info, bits, bitsAvailable);
    if (!bits || bitsAvailable < info.imageBytes) return nullptr;
    // Wrap takes writable bits for the bitmaps that are drawn into; this one
    // is handed out as const and only read.
    return Bitmap::Wrap(info.width, info.height, info.bpp, info.colors.data(),
                        int(info.colors.size()), info.hasMasks ? info.masks : nullptr, info.topDown,
                        true, static_cast<uint8_t*>(const_cast<void*>(bits)));
}

}  // namespace gdi
