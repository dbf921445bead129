/*
 * Blends a glyph's coverage levels into the device context's bitmap, a row at a time. Each row is
 * cut to the visible region's runs, then to the optional clip's, and the pixels left are mixed
 * channel by channel through one ink table. Nothing is kept between calls.
 */
#include "platform/gdi/text/GlyphBlend.h"

#include <algorithm>
#include <cstdint>

namespace gdi::text {
namespace {

// Share of ink (of 255) a coverage level gives, on a gamma curve.
constexpr int kInk[17] = {0,   77,  104, 124, 140, 154, 167, 178, 189,
                          199, 208, 217, 225, 233, 240, 248, 255};

}  // namespace

// Level 8 of black on white keeps kInk[8] = 189 of 255 and gives 189; white on black keeps 255 -
// 189 = 66 and also gives 189. Level 16 keeps 0, so the text colour lands exactly.
int BlendChannel(int dst, int text, int level) {
    if (level <= 1 || dst == text) return dst;
    if (level > 16) level = 16;
    // Weight of the destination left in the result.
    int keep = text < dst ? kInk[16 - level] : 255 - kInk[level];
    return text + (dst - text) * keep / 255;  // truncates toward the text colour
}

void BlendGlyph(DeviceContext& dc, const GlyphImage& img, int x, int y, COLORREF color,
                const Region* clip) {
    Bitmap* bm = dc.Surface();
    if (!bm || img.width <= 0 || img.rows <= 0) return;
    color = dc.ResolveColor(color);
    const int cr = GetRValue(color), cg = GetGValue(color), cb = GetBValue(color);
    const Region& vis = dc.Visible();
    const RECT vb = vis.Bounds();
    // The sums are 64-bit because x or y near INT32_MAX would overflow an int.
    if (vis.Empty() || int64_t(x) + img.width <= vb.left || x >= vb.right ||
        int64_t(y) + img.rows <= vb.top || y >= vb.bottom)
        return;
    const bool direct = bm->Bpp() == 24 || (bm->Bpp() == 32 && !bm->HasMasks());
    const int64_t x0 = x, x1 = int64_t(x) + img.width;
    // Columns a to b are surface coordinates, b excluded; a must not be less than x, since px - x
    // indexes the row's levels.
    auto run = [&](int row, const uint8_t* levels, int a, int b) {
        for (int px = a; px < b; ++px) {
            int lv = levels[px - x];
            if (lv <= 1) continue;
            if (direct) {
                // Bytes lie blue, green, red; a fourth byte at 32 bpp is left as it was.
                uint8_t* p = bm->Row(row) + size_t(px) * size_t(bm->Bpp() / 8);
                p[0] = uint8_t(BlendChannel(p[0], cb, lv));
                p[1] = uint8_t(BlendChannel(p[1], cg, lv));
                p[2] = uint8_t(BlendChannel(p[2], cr, lv));
            } else {
                COLORREF d = bm->GetPixel(px, row);
                bm->SetPixel(px, row,
                             RGB(BYTE(BlendChannel(GetRValue(d), cr, lv)),
                                 BYTE(BlendChannel(GetGValue(d), cg, lv)),
                                 BYTE(BlendChannel(GetBValue(d), cb, lv))));
            }
        }
    };
    for (int r = 0; r < img.rows; ++r) {
        int64_t row = int64_t(y) + r;
        if (row < INT32_MIN || row > INT32_MAX) continue;
        const uint8_t* levels = &img.levels[size_t(r) * size_t(img.width)];
        int lo = int(std::max<int64_t>(x0, INT32_MIN)), hi = int(std::min<int64_t>(x1, INT32_MAX));
        vis.ForEachRun(int(row), lo, hi, [&](int a, int b) {
            if (clip)
                clip->ForEachRun(int(row), a, b,
                                 [&](int c, int d) { run(int(row), levels, c, d); });
            else
                run(int(row), levels, a, b);
        });
    }
}

}  // namespace gdi::text
