/*
 * Holds a bitmap's pixel layout, palette or channel masks, and converts colours to and from its
 * pixel values. Create, Wrap and View all set the layout through Shape and differ in where the
 * pixels live: in a block the bitmap owns, in memory the caller lends, or inside another bitmap
 * that is kept alive. The shifts and bit counts that Shape derives from the masks are what the
 * colour conversions rely on.
 */
#include "platform/gdi/Bitmap.h"

#include <cstdlib>
#include <cstring>

namespace gdi {
namespace {

// Gives the position of the lowest set bit, 10 for 0x7C00, and 32 for an empty mask.
int LowBit(DWORD m) {
    int s = 0;
    while (s < 32 && !(m & (1u << s))) ++s;
    return s;
}
// Each round clears the lowest set bit, so the loop runs once per set bit.
int BitCount(DWORD m) {
    int n = 0;
    for (; m; m &= m - 1) ++n;
    return n;
}
// Widens a channel of `bits` bits to 8 by repeating its high bits.
BYTE Expand(uint32_t v, int bits) {
    // Without this, a width of zero would keep the loop below from advancing.
    if (bits <= 0) return 0;
    if (bits >= 8) return BYTE(v >> (bits - 8));
    uint32_t r = v << (8 - bits);
    // Five bits 0x10 become 0x80, then 0x80 | 0x04 = 0x84; 0x1F becomes 0xFF, so full intensity
    // stays full.
    for (int have = bits; have < 8; have += bits) r |= r >> bits;
    return BYTE(r);
}
// The reverse of Expand: keeps the high bits, so 0x84 in five bits is 0x10 again. Channels wider
// than 8 bits get zeros below.
uint32_t Narrow(BYTE v, int bits) {
    if (bits <= 0) return 0;
    if (bits >= 8) return uint32_t(v) << (bits - 8);
    return uint32_t(v) >> (8 - bits);
}

}  // namespace

Bitmap::Bitmap() : Object(OBJ_BITMAP) {}

// The block comes from calloc, so it must go back through free, not delete.
void Bitmap::Free::operator()(uint8_t* p) const {
    std::free(p);
}

// Sets everything except the pixel pointer. Each refusal comes before the first assignment, so a
// rejected shape leaves the bitmap as it was.
bool Bitmap::Shape(Bitmap& bm, int width, int height, int bpp, const RGBQUAD* colors,
                   int colorCount, const DWORD* masks, bool topDown, bool isDib) {
    if (width <= 0 || height <= 0) return false;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
    // Rows are padded to four bytes: 3 pixels at 24 bits are 72 bits, which gives 12 bytes. In 64
    // bits neither this nor the total can overflow for any int width and height.
    uint64_t stride = ((uint64_t(width) * uint64_t(bpp) + 31) / 32) * 4;
    uint64_t total = stride * uint64_t(height);
    if (stride > 0x7FFFFFFF || total > kMaxBitmapBytes) return false;
    bm.width_ = width;
    bm.height_ = height;
    bm.bpp_ = bpp;
    bm.stride_ = int(stride);
    bm.topDown_ = topDown;
    bm.isDib_ = isDib;
    if (bpp <= 8) {
        int n = 1 << bpp;
        // The table has its full size whatever colorCount is; entries not supplied stay black.
        bm.colors_.assign(size_t(n), RGBQUAD{0, 0, 0, 0});
        if (colors) {
            for (int i = 0; i < n && i < colorCount; ++i) bm.colors_[size_t(i)] = colors[i];
        } else if (bpp == 1) {
            bm.colors_[1] = RGBQUAD{255, 255, 255, 0};
        }
    } else {
        DWORD def16[3] = {0x7C00, 0x03E0, 0x001F};
        DWORD def32[3] = {0xFF0000, 0x00FF00, 0x0000FF};
        const DWORD* m = bpp == 16 ? def16 : def32;
        // Masks count only at 16 or 32 bits and when none is zero. A zero mask would give a shift
        // of 32, which is undefined on a DWORD.
        if (masks && (bpp == 16 || bpp == 32) && masks[0] && masks[1] && masks[2]) {
            m = masks;
            bm.hasMasks_ = true;
        }
        for (int i = 0; i < 3; ++i) {
            bm.masks_[i] = m[i];
            bm.shift_[i] = LowBit(m[i]);
            // 0x7C00 shifted down by 10 is 0x1F, so the channel has 5 bits.
            bm.bits_count_[i] = BitCount(m[i] >> bm.shift_[i]);
        }
    }
    return true;
}

std::shared_ptr<Bitmap> Bitmap::Create(int width, int height, int bpp, const RGBQUAD* colors,
                                       int colorCount, const DWORD* masks, bool topDown,
                                       bool isDib) {
    auto bm = std::make_shared<Bitmap>();
    if (!Shape(*bm, width, height, bpp, colors, colorCount, masks, topDown, isDib)) return nullptr;
    // calloc: a large block comes zeroed from the system, with no pass over it.
    bm->owned_.reset(static_cast<uint8_t*>(std::calloc(bm->ByteSize(), 1)));
    bm->bits_ = bm->owned_.get();
    if (!bm->bits_) return nullptr;
    return bm;
}

// The bitmap borrows the caller's pixels: owned_ stays empty, so nothing is freed here and the
// memory must outlive its use.
std::shared_ptr<Bitmap> Bitmap::Wrap(int width, int height, int bpp, const RGBQUAD* colors,
                                     int colorCount, const DWORD* masks, bool topDown, bool isDib,
                                     uint8_t* bits) {
    auto bm = std::make_shared<Bitmap>();
    if (!bits || !Shape(*bm, width, height, bpp, colors, colorCount, masks, topDown, isDib))
        return nullptr;
    bm->bits_ = bits;
    return bm;
}

// Only a bitmap made by Wrap qualifies. Owned pixels and views are refused, as their pointer is
// tied to a block held elsewhere in the object.
bool Bitmap::MoveBorrowedBits(uint8_t* bits) {
    if (!bits || owned_ || parent_ || !bits_) return false;
    bits_ = bits;
    return true;
}

std::shared_ptr<Bitmap> Bitmap::View(const std::shared_ptr<Bitmap>& parent, const RECT& area) {
    // Below 8 bits a pixel's left edge can fall inside a byte, which a byte pointer cannot
    // express.
    if (!parent || parent->bpp_ < 8) return nullptr;
    if (area.left < 0 || area.top < 0 || area.right > parent->width_ ||
        area.bottom > parent->height_ || area.left >= area.right || area.top >= area.bottom)
        return nullptr;
    auto bm = std::make_shared<Bitmap>();
    const int w = area.right - area.left, h = area.bottom - area.top;
    // The palette is copied into the view; only the pixels are shared.
    if (!Shape(*bm, w, h, parent->bpp_, parent->colors_.data(), int(parent->colors_.size()),
               parent->hasMasks_ ? parent->masks_ : nullptr, parent->topDown_, parent->isDib_))
        return nullptr;
    // Replaces the stride Shape worked out from the narrower width, because the view's rows lie as
    // far apart as the parent's.
    bm->stride_ = parent->stride_;
    // The view's first row in memory is its top row when top-down, else its bottom one.
    const int firstRow = parent->topDown_ ? area.top : area.bottom - 1;
    bm->bits_ = parent->Row(firstRow) + size_t(area.left) * size_t(parent->bpp_ / 8);
    // A view of a view holds the outermost bitmap directly, which keeps the pixels alive without a
    // chain of views.
    bm->parent_ = parent->parent_ ? parent->parent_ : parent;
    return bm;
}

uint32_t Bitmap::ToNativeIndexedOrMasked(COLORREF c) const {
    BYTE r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    if (bpp_ <= 8) {
        // Nearest entry; a mono bitmap's two entries make this the
        // platform's "closer to white or to black" rule.
        uint32_t best = 0;
        // Above the largest possible distance, 3 * 255 * 255 = 195075, so the first entry is
        // always taken.
        int bestDist = 1 << 30;
        for (size_t i = 0; i < colors_.size(); ++i) {
            const RGBQUAD& q = colors_[i];
            int dr = int(q.rgbRed) - r, dg = int(q.rgbGreen) - g, db = int(q.rgbBlue) - b;
            int d = dr * dr + dg * dg + db * db;
            // Strictly less, so among equally near entries the lowest index wins.
            if (d < bestDist) {
                bestDist = d;
                best = uint32_t(i);
                if (d == 0) break;
            }
        }
        return best;
    }
    // Full red in a 0x7C00 mask is 31 << 10 = 0x7C00.
    return (Narrow(r, bits_count_[0]) << shift_[0]) | (Narrow(g, bits_count_[1]) << shift_[1]) |
           (Narrow(b, bits_count_[2]) << shift_[2]);
}

COLORREF Bitmap::FromNativeIndexedOrMasked(uint32_t v) const {
    if (bpp_ <= 8) {
        // An index beyond the table reads as black.
        if (v >= colors_.size()) return 0;
        const RGBQUAD& q = colors_[v];
        return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
    }
    return RGB(Expand((v & masks_[0]) >> shift_[0], bits_count_[0]),
               Expand((v & masks_[1]) >> shift_[1], bits_count_[1]),
               Expand((v & masks_[2]) >> shift_[2], bits_count_[2]));
}

BITMAPINFOHEADER Bitmap::Header() const {
    BITMAPINFOHEADER h{};
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = width_;
    // A negative height is how this header marks rows stored from the top down.
    h.biHeight = topDown_ ? -height_ : height_;
    h.biPlanes = 1;
    h.biBitCount = WORD(bpp_);
    h.biCompression = hasMasks_ ? BI_BITFIELDS : BI_RGB;
    h.biSizeImage = DWORD(ByteSize());
    h.biClrUsed = bpp_ <= 8 ? DWORD(colors_.size()) : 0;
    return h;
}

}  // namespace gdi
