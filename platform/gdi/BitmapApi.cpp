// Bitmaps and DIB sections, and moving pixels between them and DIBs.
#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/gdi/Blit.h"
#include "platform/gdi/Dib.h"
#include "platform/gdi/GdiExtensions.h"
#include "platform/gdi/Stock.h"

using namespace gdi;

namespace {

// Colour tables for DIBs we write at a depth other than the bitmap's own.
std::vector<RGBQUAD> DefaultColors(int bpp) {
    // Depths above 8 bits get an empty table, since their pixels hold the colour itself.
    std::vector<RGBQUAD> t;
    if (bpp == 1) {
        t = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    } else if (bpp == 4) {
        // Entries are written red, green, blue; the loop below reverses them into RGBQUAD's blue,
        // green, red order, so {128, 0, 0} becomes dark red.
        static const BYTE vga[16][3] = {
            {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
            {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {128, 128, 128},
            {192, 192, 192}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
            {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        for (auto& c : vga) t.push_back(RGBQUAD{c[2], c[1], c[0], 0});
    } else if (bpp == 8) {
        // Blue changes fastest and red slowest: index 100 gives blue 4 * 51 = 204, green 4 * 51 =
        // 204 and red 2 * 51 = 102. White is the cube's last entry, 215. The 40 grays run from 0
        // at index 216 to 234 at 255.
        for (int i = 0; i < 256; ++i) {
            // 6 x 6 x 6 cube, then grays.
            if (i < 216)
                t.push_back(
                    RGBQUAD{BYTE((i % 6) * 51), BYTE(((i / 6) % 6) * 51), BYTE((i / 36) * 51), 0});
            else
                t.push_back(
                    RGBQUAD{BYTE((i - 216) * 6), BYTE((i - 216) * 6), BYTE((i - 216) * 6), 0});
        }
    }
    return t;
}

// An unknown or null DC simply yields no palette, so callers need no check of their own before
// passing pal.get() on.
std::shared_ptr<Palette> DcPalette(HDC hdc) {
    auto dc = LookupDc(hdc);
    return dc ? dc->State().palette : nullptr;
}

// Passes null through, so a failed Create, View or Wrap becomes a null handle without each caller
// testing for it.
HBITMAP NewBitmap(std::shared_ptr<Bitmap> bm) {
    return bm ? Publish<HBITMAP>(bm) : nullptr;
}

// Copies pixel values between bitmaps of any formats, row `srcRow` to `dstRow`.
void ConvertRow(const Bitmap& src, int srcRow, Bitmap& dst, int dstRow, int width) {
    // Raw bytes may be copied only if equal native values mean equal colours on both sides: same
    // depth, same masks and, up to 8 bits, tables of the same length and content.
    bool sameFormat =
        src.Bpp() == dst.Bpp() && src.HasMasks() == dst.HasMasks() &&
        (!src.HasMasks() || std::equal(src.Masks(), src.Masks() + 3, dst.Masks())) &&
        (src.Bpp() > 8 || std::equal(src.Colors().begin(), src.Colors().end(), dst.Colors().begin(),
                                     dst.Colors().end(), [](const RGBQUAD& a, const RGBQUAD& b) {
                                         // Only blue, green and red count; a difference in the
                                         // reserved fourth byte does not force the slow path.
                                         return std::memcmp(&a, &b, 3) == 0;
                                     }));
    if (sameFormat) {
        // Rounds up to whole bytes: 10 pixels at 1 bit take 2 bytes, 3 pixels at 4 bits also 2.
        // The padding that fills the row to 4 bytes is not copied.
        size_t bytes = (size_t(width) * size_t(src.Bpp()) + 7) / 8;
        std::memcpy(dst.Row(dstRow), src.Row(srcRow), bytes);
        return;
    }
    // Goes through COLORREF, so an indexed destination gets the nearest entry of its own table.
    for (int x = 0; x < width; ++x) dst.SetPixel(x, dstRow, src.GetPixel(x, srcRow));
}

}  // namespace

extern "C" {

HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD) {
    // Cleared before any check, so that every failing return below leaves the caller a null
    // pointer.
    if (bits) *bits = nullptr;
    if (!info || section || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS)) return nullptr;
    DibInfo di;
    auto pal = DcPalette(hdc);
    if (!ParseDibInfo(info, SIZE_MAX, usage, pal.get(), di)) return nullptr;
    // The caller addresses the pixels directly, so run-length and other compressed layouts cannot
    // back a section.
    if (di.compression != BI_RGB && di.compression != BI_BITFIELDS) return nullptr;
    auto bm = Bitmap::Create(di.width, di.height, di.bpp, di.colors.data(), int(di.colors.size()),
                             di.hasMasks ? di.masks : nullptr, di.topDown, true);
    if (!bm) return nullptr;
    HBITMAP h = NewBitmap(bm);
    // This is the first row in memory, which for a bottom-up section is the bottom row of the
    // picture. The memory belongs to the bitmap, so the pointer is good only while the bitmap
    // lives.
    if (h && bits) *bits = bm->Bits();
    return h;
}

// Device-dependent parents are refused. The new handle shares pixels with the parent, so drawing
// through one shows in the other.
HBITMAP CreateDIBSectionView(HBITMAP parent, const RECT* area) {
    auto bm = Lookup<Bitmap>(parent, OBJ_BITMAP);
    if (!bm || !area || !bm->IsDib()) return nullptr;
    return NewBitmap(Bitmap::View(bm, *area));
}

// There is no DC here to supply a palette, so the colour table is read as RGB values only. The
// bitmap does not own `bits`: the caller keeps that memory valid for as long as the bitmap exists,
// or redirects it with MoveDIBSectionBits.
HBITMAP CreateDIBSectionOnBits(const BITMAPINFO* info, void* bits) {
    DibInfo di;
    if (!info || !bits || !ParseDibInfo(info, SIZE_MAX, DIB_RGB_COLORS, nullptr, di))
        return nullptr;
    if (di.compression != BI_RGB && di.compression != BI_BITFIELDS) return nullptr;
    return NewBitmap(Bitmap::Wrap(di.width, di.height, di.bpp, di.colors.data(),
                                  int(di.colors.size()), di.hasMasks ? di.masks : nullptr,
                                  di.topDown, true, static_cast<uint8_t*>(bits)));
}

// Succeeds only for bitmaps that wrap a caller's memory, as CreateDIBSectionOnBits makes them; the
// condition covers the whole `&&` expression, so an unknown handle gives FALSE.
BOOL MoveDIBSectionBits(HBITMAP section, void* bits) {
    auto bm = Lookup<Bitmap>(section, OBJ_BITMAP);
    return bm && bm->MoveBorrowedBits(static_cast<uint8_t*>(bits)) ? TRUE : FALSE;
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits) {
    if (width < 0 || height < 0 || planes != 1 || bitCount > 32) return nullptr;
    // An empty size hands out the handle of the shared default bitmap; nothing new is created.
    if (width == 0 || height == 0) return static_cast<HBITMAP>(HandleOf(DefaultBitmap().get()));
    // Depths between the supported ones round up: 0 becomes 1, 2 becomes 4, 15 becomes 16.
    int bpp = bitCount <= 1    ? 1
              : bitCount <= 4  ? 4
              : bitCount <= 8  ? 8
              : bitCount <= 16 ? 16
              : bitCount <= 24 ? 24
                               : 32;
    auto colors = DefaultColors(bpp);
    auto bm =
        Bitmap::Create(width, height, bpp, colors.data(), int(colors.size()), nullptr, true, false);
    if (!bm) return nullptr;
    if (bits) {
        // Device bitmap rows are word aligned.
        size_t srcStride = ((size_t(width) * size_t(bpp) + 15) / 16) * 2;
        // Source and destination strides differ, hence the copy row by row: 10 pixels at 1 bit
        // occupy 2 bytes in the caller's rows but 4 in the bitmap's. Only the bytes holding pixels
        // are copied.
        size_t rowBytes = (size_t(width) * size_t(bpp) + 7) / 8;
        for (int y = 0; y < height; ++y)
            std::memcpy(bm->Row(y), static_cast<const uint8_t*>(bits) + size_t(y) * srcStride,
                        rowBytes);
    }
    return NewBitmap(bm);
}

HBITMAP CreateBitmapIndirect(const BITMAP* b) {
    if (!b) return nullptr;
    // The row stride is derived from width and depth; bmWidthBytes plays no part.
    return CreateBitmap(b->bmWidth, b->bmHeight, b->bmPlanes, b->bmBitsPixel, b->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    auto dc = LookupDc(hdc);
    if (!dc || width < 0 || height < 0) return nullptr;
    if (width == 0 || height == 0) return static_cast<HBITMAP>(HandleOf(DefaultBitmap().get()));
    Bitmap* cur = dc->Surface();
    // A memory DC still holding its 1 x 1 default bitmap makes monochrome ones.
    if (!cur || (cur->Bpp() == 1 && !cur->IsDib()))
        return CreateBitmap(width, height, 1, 1, nullptr);
    // A DIB surface passes on its depth, colour table and masks, so later copies between the two
    // can take ConvertRow's byte path. The result is a bottom-up DIB whatever the surface's own
    // row order.
    if (cur->IsDib()) {
        auto bm = Bitmap::Create(width, height, cur->Bpp(), cur->Colors().data(),
                                 int(cur->Colors().size()),
                                 cur->HasMasks() ? cur->Masks() : nullptr, false, true);
        return NewBitmap(bm);
    }
    return CreateBitmap(width, height, 1, UINT(cur->Bpp()), nullptr);
}

int SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT lines, const void* bits,
              const BITMAPINFO* info, UINT usage) {
    auto bm = Lookup<Bitmap>(hbm, OBJ_BITMAP);
    // Stock bitmaps are shared, so they are never written to.
    if (!bm || !bits || !info || bm->IsStock()) return 0;
    DibInfo di;
    auto pal = DcPalette(hdc);
    if (!ParseDibInfo(info, SIZE_MAX, usage, pal.get(), di)) return 0;
    auto src = BitmapFromDib(di, bits, SIZE_MAX);
    if (!src) return 0;
    // Scan lines count from the bottom for bottom-up DIBs.
    int copied = 0;
    int w = std::min(src->Width(), bm->Width());
    for (UINT i = 0; i < lines; ++i) {
        // 64 bits wide so that a huge `start` plus `i` cannot wrap round to a valid row; it ends
        // the loop instead.
        int64_t scan = int64_t(start) + i;
        if (scan >= di.height || scan >= bm->Height()) break;
        // Bottom-up images line up at their bottom edges, top-down ones at their top. With a DIB
        // 10 rows high and a bitmap of 8, bottom-up scan 0 copies row 9 to row 7, and the loop
        // ends after scan 7.
        int srcRow = di.topDown ? int(scan) : di.height - 1 - int(scan);
        int dstRow = di.topDown ? int(scan) : bm->Height() - 1 - int(scan);
        ConvertRow(*src, srcRow, *bm, dstRow, w);
        ++copied;
    }
    return copied;
}

int GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT lines, LPVOID bits, BITMAPINFO* info,
              UINT usage) {
    auto bm = Lookup<Bitmap>(hbm, OBJ_BITMAP);
    if (!bm || !info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return 0;
    (void)hdc;
    BITMAPINFOHEADER& h = info->bmiHeader;
    // A zero bit count is a query: the header is filled in, `bits` and `lines` are ignored, and
    // the result is 1 instead of a row count.
    if (h.biBitCount == 0) {
        // Report the bitmap's own format.
        BITMAPINFOHEADER own = bm->Header();
        own.biHeight = bm->Height();
        own.biSizeImage =
            DWORD(size_t(((bm->Width() * bm->Bpp() + 31) / 32) * 4) * size_t(bm->Height()));
        h = own;
        // The three masks go directly behind the header, so the caller's structure needs 12 more
        // bytes there.
        if (bm->HasMasks() && bm->Bpp() > 8)
            std::memcpy(reinterpret_cast<uint8_t*>(info) + sizeof(BITMAPINFOHEADER), bm->Masks(),
                        12);
        return 1;
    }
    int bpp = h.biBitCount;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return 0;
    if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) return 0;
    // Only the sign of the caller's height is used, and it must be read before biHeight is
    // overwritten below.
    bool topDown = h.biHeight < 0;
    // At the bitmap's own indexed depth its own table is reported, which keeps the indices
    // unchanged; at another depth pixels are matched to the default table.
    std::vector<RGBQUAD> colors = bpp == bm->Bpp() && bpp <= 8 ? bm->Colors() : DefaultColors(bpp);
    DWORD masks[3];
    const DWORD* maskPtr = nullptr;
    if (h.biCompression == BI_BITFIELDS && bpp > 8) {
        std::memcpy(masks, reinterpret_cast<uint8_t*>(info) + sizeof(BITMAPINFOHEADER), 12);
        maskPtr = masks;
    }
    h.biWidth = bm->Width();
    h.biHeight = topDown ? -bm->Height() : bm->Height();
    h.biPlanes = 1;
    size_t stride = ((size_t(bm->Width()) * size_t(bpp) + 31) / 32) * 4;
    h.biSizeImage = DWORD(stride * size_t(bm->Height()));
    if (bpp <= 8) {
        h.biClrUsed = 0;
        // The whole table is written, up to 256 entries at 8 bits, so `info` must have room for it
        // even when `bits` is null.
        if (usage == DIB_RGB_COLORS)
            std::memcpy(info->bmiColors, colors.data(), colors.size() * sizeof(RGBQUAD));
    }
    if (!bits) return int(bm->Height());
    // A one-row scratch DIB in the requested format. Its stride equals `stride`, so the copy in
    // the loop takes in the row's padding as well.
    auto row =
        Bitmap::Create(bm->Width(), 1, bpp, colors.data(), int(colors.size()), maskPtr, true, true);
    if (!row) return 0;
    int copied = 0;
    for (UINT i = 0; i < lines; ++i) {
        int64_t scan = int64_t(start) + i;
        if (scan >= bm->Height()) break;
        int srcRow = topDown ? int(scan) : bm->Height() - 1 - int(scan);
        ConvertRow(*bm, srcRow, *row, 0, bm->Width());
        std::memcpy(static_cast<uint8_t*>(bits) + size_t(i) * stride, row->Row(0), stride);
        ++copied;
    }
    return copied;
}

LONG GetBitmapBits(HBITMAP hbm, LONG size, LPVOID bits) {
    auto bm = Lookup<Bitmap>(hbm, OBJ_BITMAP);
    if (!bm || size < 0) return 0;
    // Rows are word aligned here, not padded to 4 bytes as in the bitmap, so each row is copied
    // separately.
    size_t stride = ((size_t(bm->Width()) * size_t(bm->Bpp()) + 15) / 16) * 2;
    size_t total = stride * size_t(bm->Height());
    if (!bits) return LONG(total);
    size_t n = std::min(total, size_t(size));
    // The last row may be partial: with a stride of 4, 3 rows and size 10, the copies are 4, 4 and
    // 2 bytes.
    for (int y = 0; y < bm->Height() && size_t(y) * stride < n; ++y)
        std::memcpy(static_cast<uint8_t*>(bits) + size_t(y) * stride, bm->Row(y),
                    std::min(stride, n - size_t(y) * stride));
    return LONG(n);
}

LONG SetBitmapBits(HBITMAP hbm, DWORD size, const void* bits) {
    auto bm = Lookup<Bitmap>(hbm, OBJ_BITMAP);
    if (!bm || !bits || bm->IsStock()) return 0;
    size_t stride = ((size_t(bm->Width()) * size_t(bm->Bpp()) + 15) / 16) * 2;
    // A short buffer updates only the leading rows, and excess bytes are ignored; the result is
    // the number of bytes taken.
    size_t total = std::min(stride * size_t(bm->Height()), size_t(size));
    for (int y = 0; y < bm->Height() && size_t(y) * stride < total; ++y)
        std::memcpy(bm->Row(y), static_cast<const uint8_t*>(bits) + size_t(y) * stride,
                    std::min({stride, total - size_t(y) * stride, size_t(bm->Stride())}));
    return LONG(total);
}

UINT GetDIBColorTable(HDC hdc, UINT start, UINT count, RGBQUAD* colors) {
    auto dc = LookupDc(hdc);
    if (!dc || !colors || !dc->Surface() || !dc->Surface()->IsDib()) return 0;
    auto& t = dc->Surface()->Colors();
    // Must come before the subtraction below, which is unsigned and would wrap. A 16-entry table
    // with start 10 and count 20 then yields 6 entries.
    if (start >= t.size()) return 0;
    UINT n = UINT(std::min<size_t>(count, t.size() - start));
    std::copy_n(t.begin() + start, n, colors);
    return n;
}

UINT SetDIBColorTable(HDC hdc, UINT start, UINT count, const RGBQUAD* colors) {
    auto dc = LookupDc(hdc);
    if (!dc || !colors || !dc->Surface() || !dc->Surface()->IsDib()) return 0;
    auto& t = dc->Surface()->Colors();
    if (start >= t.size()) return 0;
    UINT n = UINT(std::min<size_t>(count, t.size() - start));
    // Entries are replaced in place and the table never grows. Pixels keep their indices, so those
    // using a changed entry take on its new colour.
    std::copy_n(colors, n, t.begin() + start);
    return n;
}

HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
    if (!header) return nullptr;
    // The height's size (INT_MIN has none and makes no bitmap).
    if (header->biHeight == INT_MIN) return nullptr;
    int w = header->biWidth, h = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    // With a DC the format follows its surface; without one the bitmap has 32 bits.
    HBITMAP bm = hdc ? CreateCompatibleBitmap(hdc, w, h) : CreateBitmap(w, h, 1, 32, nullptr);
    if (!bm) return nullptr;
    // `header` sets the bitmap's size while `info` describes the bits, and SetDIBits clips where
    // the two differ. Its result is not checked, so the handle is returned even if no row was
    // copied.
    if ((init & CBM_INIT) && bits && info) SetDIBits(hdc, bm, 0, UINT(h), bits, info, usage);
    return bm;
}

}  // extern "C"
