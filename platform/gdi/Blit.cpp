#include "platform/gdi/Blit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/gdi/BrushSampler.h"
#include "platform/gdi/Rop.h"

namespace gdi {
namespace {

// Holds references to both bitmaps, so it must not outlive them. The lastIn/lastOut pair remembers
// the latest conversion; since ToDest updates it, an instance carries state from pixel to pixel.
struct ColorMap {
    const Bitmap& src;
    Bitmap& dst;
    COLORREF fg, bg, srcBk;
    COLORREF lastIn = CLR_INVALID;
    uint32_t lastOut = 0;

    // A 1-bit source that is not a DIB has no colours of its own: set bits take bg and clear bits
    // take fg, which both callers fill from the destination DC. Other formats report their own
    // pixel colour.
    COLORREF SourceColor(int x, int y) const {
        if (src.Bpp() == 1 && !src.IsDib()) return src.GetNative(x, y) ? bg : fg;
        return src.GetPixel(x, y);
    }
    // Runs of equal colour cost one conversion. When a source that is not 1-bit goes to a 1-bit
    // non-DIB target, the result is not a nearest match: exactly srcBk becomes 1 and every other
    // colour 0.
    uint32_t ToDest(COLORREF c) {
        if (c == lastIn) return lastOut;
        lastIn = c;
        if (dst.Bpp() == 1 && !dst.IsDib() && !(src.Bpp() == 1))
            lastOut = c == srcBk ? 1 : 0;
        else
            lastOut = dst.ToNative(c);
        return lastOut;
    }
};

// Source pixels of destination pixel j when s source pixels span d
// destination ones: the pixel under its centre [c], and when shrinking all
// source pixels whose centres fall into it [k0, k1).
struct SourceSpan {
    int64_t c, k0, k1;
};
// Integer division truncates toward zero, so the signs are handled apart; b must be positive.
// CeilDiv(-7, 2) gives -3 and FloorDiv(-7, 2) gives -4, where plain division gives -3 for both.
int64_t CeilDiv(int64_t a, int64_t b) {
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}
int64_t FloorDiv(int64_t a, int64_t b) {
    return a >= 0 ? a / b : -CeilDiv(-a, b);
}
// Both extents must be positive; callers remove the signs first and express mirroring through j.
// The reversed flag changes the result only when shrinking, because the enlarging branch returns
// before it is looked at.
SourceSpan Map(int64_t j, int64_t s, int64_t d, bool reversed) {
    SourceSpan r;
    if (s <= d) {
        // With s = 2 and d = 3, the centre of j = 1 falls exactly on source position 1;
        // subtracting 1 gives 5 / 6 = 0, the lower pixel.
        r.c = FloorDiv((2 * j + 1) * s - 1, 2 * d);  // an exact half goes to the lower pixel
        r.k0 = r.c;
        r.k1 = r.c + 1;
        return r;
    }
    // Shrinking keeps the last source pixel whose centre lies before the
    // destination pixel's far edge, stepping in memory order (so from the
    // bottom for bottom-up rows); the pixels since the previous one combine.
    if (reversed) j = d - 1 - j;
    // For s = 5 and d = 2, last(0) = 7 / 4 = 1 and last(1) = 17 / 4 = 4, so the spans are [0, 2)
    // and [2, 5). Starting each span just after the previous last pixel means no source pixel is
    // dropped or counted twice.
    auto last = [&](int64_t k) { return FloorDiv(2 * (k + 1) * s - d - 1, 2 * d); };
    r.c = last(j);
    r.k0 = j > 0 ? last(j - 1) + 1 : 0;
    r.k1 = r.c + 1;
    if (reversed) {
        // Turn the result back into top-based positions; a half-open span [k0, k1) flips to [s -
        // k1, s - k0). For s = 5 and d = 2 the upper row now gets [0, 3) and the lower one [3, 5).
        r.c = s - 1 - r.c;
        int64_t k0 = s - r.k1, k1 = s - r.k0;
        r.k0 = k0;
        r.k1 = k1;
    }
    return r;
}

// Halftone stretching interpolates linearly between the two nearest source
// pixels on each axis, in single precision as the platform does: the source
// position starts at the rectangle's first pixel and adds source/destination
// extent once per destination pixel (so rounding errors accumulate the same),
// each row is interpolated across and rounded first, then the two rows.
// A mirrored transfer samples the mirrored source with unmirrored positions.
struct HalftoneTap {
    int p0, p1;
    float t;
};
std::vector<HalftoneTap> HalftoneTaps(int64_t s0, int64_t sn, int64_t dn, bool flip, int64_t from,
                                      int64_t to, int limit) {
    std::vector<HalftoneTap> taps;
    taps.reserve(size_t(to - from));
    const float step = float(sn) / float(dn);
    // A destination starting far outside the visible area is not walked from
    // its start (hostile extents would make every blit slow): the sum is
    // taken up at the first visible pixel.
    constexpr int64_t kMaxWalk = int64_t(1) << 16;
    int64_t k = from > kMaxWalk ? from : 0;
    float u = float(s0) + float(k) * step;
    const int64_t last = s0 + sn - 1;
    auto place = [&](int64_t p) {
        p = std::clamp(p, s0, last);
        if (flip) p = 2 * s0 + sn - 1 - p;
        return int(std::clamp<int64_t>(p, 0, limit - 1));
    };
    for (; k < to; ++k, u += step) {
        if (k < from) continue;
        float whole = std::floor(u);
        int64_t p = int64_t(whole);
        taps.push_back({place(p), place(p + 1), u - whole});
    }
    return taps;
}
int HalftoneLerp(int a, int b, float t) {
    float v = float(a) + float(b - a) * t;
    return int(std::floor(double(v) + 0.5));
}
// One source row interpolated across at every destination column's tap,
// each channel rounded: the first half of a halftone sample, which every
// destination row reading that source row shares.
struct HalftoneRow {
    int source = -1;
    std::vector<int> channels;  // three per column
};
void InterpolateAcross(const ColorMap& cm, const std::vector<HalftoneTap>& taps, int row,
                       HalftoneRow& out) {
    out.source = row;
    out.channels.resize(taps.size() * 3);
    for (size_t k = 0; k < taps.size(); ++k) {
        const COLORREF c0 = cm.SourceColor(taps[k].p0, row), c1 = cm.SourceColor(taps[k].p1, row);
        for (int ch = 0; ch < 3; ++ch) {
            const int shift = 8 * ch;
            out.channels[3 * k + size_t(ch)] =
                HalftoneLerp(int((c0 >> shift) & 0xFF), int((c1 >> shift) & 0xFF), taps[k].t);
        }
    }
}
// The second half: the two rows' values at column k combined down.
COLORREF HalftoneSample(const HalftoneRow& top, const HalftoneRow& bottom, size_t k, float t) {
    COLORREF c = 0;
    for (int ch = 0; ch < 3; ++ch) {
        const int v =
            HalftoneLerp(top.channels[3 * k + size_t(ch)], bottom.channels[3 * k + size_t(ch)], t);
        c |= DWORD(std::clamp(v, 0, 255)) << (8 * ch);
    }
    return c;
}

// Reduces the source block [x0, x1) by [y0, y1) to one colour. Callers clip the block to the
// bitmap and check that (cx, cy) lies inside it. On each axis up to 31 pixels are read in full;
// from 32 on the step grows, so a span of 40 is read at every second pixel.
COLORREF Combine(const ColorMap& cm, int mode, int x0, int x1, int y0, int y1, int cx, int cy) {
    if (mode == COLORONCOLOR || mode == HALFTONE || (x1 - x0 <= 1 && y1 - y0 <= 1))
        return cm.SourceColor(cx, cy);
    // Cap the work per destination pixel on extreme shrinking.
    int stepX = std::max(1, (x1 - x0) / 16), stepY = std::max(1, (y1 - y0) / 16);
    // Start from the neutral value: white for AND, where dark pixels win, and black for OR, where
    // light pixels win.
    COLORREF acc = mode == BLACKONWHITE ? 0xFFFFFF : 0;
    for (int y = y0; y < y1; y += stepY)
        for (int x = x0; x < x1; x += stepX) {
            COLORREF c = cm.SourceColor(x, y);
            acc = mode == BLACKONWHITE ? (acc & c) : (acc | c);
        }
    return acc;
}

}  // namespace

int64_t StretchSource(int64_t j, int64_t s, int64_t d, bool bottomUp) {
    return Map(j, s, d, bottomUp).c;
}

void Blit(DeviceContext& dc, const BlitParams& s) {
    Bitmap* dst = dc.Surface();
    if (!dst || s.dw == 0 || s.dh == 0) return;
    uint8_t rop = uint8_t(s.rop >> 16);
    uint8_t backRop = uint8_t(s.backRop >> 16);
    bool useSrc = Rop3UsesSource(rop) || (s.mask && Rop3UsesSource(backRop));
    bool usePat = Rop3UsesPattern(rop) || (s.mask && Rop3UsesPattern(backRop));
    if (useSrc && (!s.src || s.sw == 0 || s.sh == 0)) return;
    int64_t dx = s.dx, dy = s.dy, dw = s.dw, dh = s.dh;
    bool mirrorX = false, mirrorY = false;
    // A negative extent covers the pixels from x + w + 1 to x, mirrored.
    if (dw < 0) {
        dx += dw + 1;
        dw = -dw;
        mirrorX = !mirrorX;
    }
    if (dh < 0) {
        dy += dh + 1;
        dh = -dh;
        mirrorY = !mirrorY;
    }
    int64_t sx = s.sx, sy = s.sy, sw = s.sw, sh = s.sh;
    if (useSrc) {
        if (sw < 0) {
            sx += sw + 1;
            sw = -sw;
            mirrorX = !mirrorX;
        }
        if (sh < 0) {
            sy += sh + 1;
            sh = -sh;
            mirrorY = !mirrorY;
        }
    }
    const Region& vis = dc.Visible();
    RECT vb = vis.Bounds();
    int64_t x0 = std::max<int64_t>(dx, vb.left), x1 = std::min<int64_t>(dx + dw, vb.right);
    int64_t y0 = std::max<int64_t>(dy, vb.top), y1 = std::min<int64_t>(dy + dh, vb.bottom);
    if (x0 >= x1 || y0 >= y1) return;

    Brush scratch;
    const Brush* brush = nullptr;
    if (usePat) {
        const auto& b = dc.State().brush;
        if (b && b->dcBrush) {
            scratch.color = dc.State().dcBrushColor;
            brush = &scratch;
        } else if (b && !b->IsNull()) {
            brush = b.get();
        } else {
            brush = &scratch;  // a null brush acts as black
            scratch.color = 0;
        }
    }
    std::optional<BrushSampler> pat;
    if (brush) pat.emplace(dc, *brush);
    std::optional<ColorMap> cm;
    if (s.src)
        cm.emplace(ColorMap{*s.src, *dst, dc.ResolveColor(dc.State().textColor),
                            dc.ResolveColor(dc.State().bkColor), s.srcBkColor});
    const int mode = dc.State().stretchMode;
    const uint32_t nmask = dst->NativeMask();
    const bool plainCopy =
        rop == 0xCC && !s.mask && !s.transparent && s.src && s.src->Bpp() == dst->Bpp() &&
        sw == dw && sh == dh && !mirrorX &&
        (s.src->Bpp() >= 24 || s.src->Colors().size() == dst->Colors().size()) &&
        (s.src->Bpp() != 1 || (s.src->IsDib() && dst->IsDib())) &&
        s.src->HasMasks() == dst->HasMasks() && s.src->Bpp() >= 8 &&
        (s.src->Bpp() > 8 ||
         std::equal(
             s.src->Colors().begin(), s.src->Colors().end(), dst->Colors().begin(),
             [](const RGBQUAD& a, const RGBQUAD& b) { return std::memcmp(&a, &b, 3) == 0; }));
    const int bytesPP = dst->Bpp() / 8;
    const bool halftone = useSrc && mode == HALFTONE && (sw != dw || sh != dh);
    std::vector<HalftoneTap> tapsX, tapsY;
    HalftoneRow halftoneRows[2];  // the last two source rows interpolated across
    if (halftone) {
        tapsX = HalftoneTaps(sx, sw, dw, mirrorX, x0 - dx, x1 - dx, s.src->Width());
        tapsY = HalftoneTaps(sy, sh, dh, mirrorY, y0 - dy, y1 - dy, s.src->Height());
    }
    // Every row maps its columns the same way: map them once, not per pixel.
    std::vector<SourceSpan> cols;
    if (useSrc && !halftone && !plainCopy) {
        cols.resize(size_t(x1 - x0));
        for (int64_t px = x0; px < x1; ++px) {
            int64_t ii = px - dx;
            cols[size_t(px - x0)] = Map(mirrorX ? dw - 1 - ii : ii, sw, dw, false);
        }
    }

    // Enlarging (or 1:1) takes one source pixel per destination pixel: each
    // source row is converted once for all the destination rows it covers.
    const bool rowCache = !cols.empty() && sw <= dw && sh <= dh;
    std::vector<uint32_t> rowN;
    std::vector<uint8_t> rowOk;
    int cachedRow = -1;

    // The mask is stretched with the source.
    const bool maskScaled = s.mask && useSrc && (sw != dw || sh != dh);

    for (int64_t py = y0; py < y1; ++py) {
        int64_t i = py - dy;
        int64_t j = mirrorY ? dh - 1 - i : i;
        const int64_t myp = s.my + (maskScaled ? Map(i, sh, dh, false).c : i);
        int srow0 = 0, srow1 = 1, srowc = 0;
        const HalftoneRow* htTop = nullptr;
        const HalftoneRow* htBottom = nullptr;
        if (halftone) {
            auto across = [&](int row) -> const HalftoneRow* {
                for (HalftoneRow& r : halftoneRows)
                    if (r.source == row) return &r;
                // Replace the row this destination row does not also need.
                const HalftoneTap& t = tapsY[size_t(py - y0)];
                HalftoneRow& r = halftoneRows[0].source == t.p0 || halftoneRows[0].source == t.p1
                                     ? halftoneRows[1]
                                     : halftoneRows[0];
                InterpolateAcross(*cm, tapsX, row, r);
                return &r;
            };
            htTop = across(tapsY[size_t(py - y0)].p0);
            htBottom = across(tapsY[size_t(py - y0)].p1);
        }
        if (useSrc && !halftone) {
            SourceSpan m = Map(j, sh, dh, !s.src->TopDown());
            srowc = int(sy + m.c);
            srow0 = int(std::max<int64_t>(0, sy + m.k0));
            srow1 = int(std::min<int64_t>(s.src->Height(), sy + m.k1));
            if (srowc < 0 || srowc >= s.src->Height()) continue;
            if (rowCache && srowc != cachedRow) {
                cachedRow = srowc;
                rowN.assign(cols.size(), 0);
                rowOk.assign(cols.size(), 0);
                for (size_t k = 0; k < cols.size(); ++k) {
                    int scc = int(sx + cols[k].c);
                    if (scc < 0 || scc >= s.src->Width()) continue;
                    int sc0 = int(std::max<int64_t>(0, sx + cols[k].k0));
                    int sc1 = int(std::min<int64_t>(s.src->Width(), sx + cols[k].k1));
                    COLORREF c = Combine(*cm, mode, sc0, sc1, srow0, srow1, scc, srowc);
                    if (s.transparent && c == *s.transparent) continue;
                    rowN[k] = cm->ToDest(c);
                    rowOk[k] = 1;
                }
            }
        }
        vis.ForEachRun(int(py), int(x0), int(x1), [&](int a, int b) {
            if (plainCopy) {
                // Same format, no stretch: copy the bytes of the run that the source has.
                int64_t sa = sx + (a - dx), sb = sx + (b - dx);
                int64_t ca = std::max<int64_t>(sa, 0), cb = std::min<int64_t>(sb, s.src->Width());
                if (ca < cb)
                    std::memcpy(dst->Row(int(py)) + (a + (ca - sa)) * bytesPP,
                                s.src->Row(srowc) + ca * bytesPP, size_t(cb - ca) * bytesPP);
                return;
            }
            // The pixels one by one, read and written in place for the
            // 24- and 32-bit formats.
            auto pixels = [&](auto bits) {
                constexpr int kBits = decltype(bits)::value;
                uint8_t* row = dst->Row(int(py));
                auto get = [&](int px) -> uint32_t {
                    if constexpr (kBits == 24) {
                        const uint8_t* q = row + 3 * size_t(px);
                        return uint32_t(q[0]) | uint32_t(q[1]) << 8 | uint32_t(q[2]) << 16;
                    } else if constexpr (kBits == 32) {
                        uint32_t v;
                        std::memcpy(&v, row + 4 * size_t(px), 4);
                        return v;
                    } else {
                        return dst->GetNative(px, int(py));
                    }
                };
                auto put = [&](int px, uint32_t v) {
                    if constexpr (kBits == 24) {
                        uint8_t* q = row + 3 * size_t(px);
                        q[0] = uint8_t(v);
                        q[1] = uint8_t(v >> 8);
                        q[2] = uint8_t(v >> 16);
                    } else if constexpr (kBits == 32) {
                        std::memcpy(row + 4 * size_t(px), &v, 4);
                    } else {
                        dst->SetNative(px, int(py), v);
                    }
                };
                for (int px = a; px < b; ++px) {
                    int64_t ii = px - dx;
                    uint32_t srcN = 0, patN = 0;
                    if (halftone) {
                        COLORREF c = HalftoneSample(*htTop, *htBottom, size_t(px - x0),
                                                    tapsY[size_t(py - y0)].t);
                        if (s.transparent && c == *s.transparent) continue;
                        srcN = cm->ToDest(c);
                    } else if (rowCache) {
                        if (!rowOk[size_t(px - x0)]) continue;
                        srcN = rowN[size_t(px - x0)];
                    } else if (useSrc) {
                        const SourceSpan& m = cols[size_t(px - x0)];
                        int scc = int(sx + m.c);
                        if (scc < 0 || scc >= s.src->Width()) continue;
                        int sc0 = int(std::max<int64_t>(0, sx + m.k0));
                        int sc1 = int(std::min<int64_t>(s.src->Width(), sx + m.k1));
                        COLORREF c = Combine(*cm, mode, sc0, sc1, srow0, srow1, scc, srowc);
                        if (s.transparent && c == *s.transparent) continue;
                        srcN = cm->ToDest(c);
                    }
                    if (pat && !pat->At(px, int(py), patN)) patN = get(px);
                    uint8_t r = rop;
                    if (s.mask) {
                        const int64_t mxp = s.mx + (maskScaled ? Map(ii, sw, dw, false).c : ii);
                        bool bit = mxp >= 0 && myp >= 0 && mxp < s.mask->Width() &&
                                   myp < s.mask->Height() && s.mask->GetNative(int(mxp), int(myp));
                        if (!bit) r = backRop;
                    }
                    if (r == 0xCC) {  // SRCCOPY, the usual operation
                        put(px, srcN & nmask);
                        continue;
                    }
                    uint32_t d = Rop3UsesDest(r) ? get(px) : 0;
                    put(px, ApplyRop3(r, patN, srcN, d) & nmask);
                }
            };
            if (dst->Bpp() == 24)
                pixels(std::integral_constant<int, 24>{});
            else if (dst->Bpp() == 32)
                pixels(std::integral_constant<int, 32>{});
            else
                pixels(std::integral_constant<int, 0>{});
        });
    }
}

void BlitAffine(DeviceContext& dc, const Bitmap& src, int sx, int sy, int sw, int sh,
                const Matrix& m, DWORD rop3, const Bitmap* mask, int mx, int my) {
    Bitmap* dst = dc.Surface();
    if (!dst || sw == 0 || sh == 0 || !m.Invertible()) return;
    Matrix inv = m.Inverse();
    PointD c[4] = {m.Apply(sx, sy), m.Apply(sx + sw, sy), m.Apply(sx, sy + sh),
                   m.Apply(sx + sw, sy + sh)};
    double minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (auto& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const Region& vis = dc.Visible();
    RECT vb = vis.Bounds();
    int x0 = std::max<int>(vb.left, int(std::floor(ClampCoord(minX))));
    int x1 = std::min<int>(vb.right, int(std::ceil(ClampCoord(maxX))));
    int y0 = std::max<int>(vb.top, int(std::floor(ClampCoord(minY))));
    int y1 = std::min<int>(vb.bottom, int(std::ceil(ClampCoord(maxY))));
    uint8_t rop = uint8_t(rop3 >> 16);
    ColorMap cm{src, *dst, dc.ResolveColor(dc.State().textColor),
                dc.ResolveColor(dc.State().bkColor), RGB(255, 255, 255)};
    Brush scratch;
    const Brush* brush = dc.State().brush.get();
    if (!brush || brush->IsNull() || brush->dcBrush) {
        scratch.color = brush && brush->dcBrush ? dc.State().dcBrushColor : 0;
        brush = &scratch;
    }
    BrushSampler pat(dc, *brush);
    int minSx = std::min(sx, sx + sw), maxSx = std::max(sx, sx + sw);
    int minSy = std::min(sy, sy + sh), maxSy = std::max(sy, sy + sh);
    // The source rectangle's pixels in the destination's native values, once
    // (when it is not too large to convert ahead).
    const int cx0 = std::max(minSx, 0), cx1 = std::min(maxSx, src.Width());
    const int cy0 = std::max(minSy, 0), cy1 = std::min(maxSy, src.Height());
    std::vector<uint32_t> converted;
    constexpr int64_t kMaxConverted = int64_t(1) << 20;
    if (cx0 < cx1 && cy0 < cy1 && int64_t(cx1 - cx0) * (cy1 - cy0) <= kMaxConverted) {
        converted.resize(size_t(cx1 - cx0) * size_t(cy1 - cy0));
        for (int y = cy0; y < cy1; ++y)
            for (int x = cx0; x < cx1; ++x)
                converted[size_t(y - cy0) * size_t(cx1 - cx0) + size_t(x - cx0)] =
                    cm.ToDest(cm.SourceColor(x, y));
    }
    const bool direct = dst->PlainRgb();
    const int bytesPP = dst->Bpp() / 8;
    // Where along a row the source rectangle can be: the pixel centres whose
    // source position along one axis lies in [lo, hi), a pixel's margin
    // either side; every pixel in it is still tested exactly.
    auto narrow = [](double at, double slope, double lo, double hi, double& from, double& to) {
        if (slope == 0) {
            if (!(at >= lo && at < hi)) from = to;
            return;
        }
        double a = (lo - at) / slope, b = (hi - at) / slope;
        if (a > b) std::swap(a, b);
        from = std::max(from, std::floor(a) - 1);
        to = std::min(to, std::ceil(b) + 1);
    };
    for (int py = y0; py < y1; ++py) {
        vis.ForEachRun(py, x0, x1, [&](int a, int b) {
            // Source position of the centre of pixel `a`, and its change per pixel.
            const PointD start = inv.Apply(a + 0.5, py + 0.5);
            double from = 0, to = double(b - a);
            narrow(start.x, inv.m11, minSx, maxSx, from, to);
            narrow(start.y, inv.m12, minSy, maxSy, from, to);
            if (!(from < to)) return;
            const int ra = a + int(std::max(0.0, from)), rb = a + int(std::min(double(b - a), to));
            uint8_t* row = dst->Row(py);
            for (int px = ra; px < rb; ++px) {
                PointD q = inv.Apply(px + 0.5, py + 0.5);
                if (!(q.x >= minSx && q.x < maxSx && q.y >= minSy && q.y < maxSy)) continue;
                int qx = int(std::floor(q.x)), qy = int(std::floor(q.y));
                if (qx < 0 || qy < 0 || qx >= src.Width() || qy >= src.Height()) continue;
                if (mask) {
                    int mxp = mx + (qx - minSx), myp = my + (qy - minSy);
                    if (mxp < 0 || myp < 0 || mxp >= mask->Width() || myp >= mask->Height() ||
                        !mask->GetNative(mxp, myp))
                        continue;
                }
                uint32_t srcN = converted.empty() ? cm.ToDest(cm.SourceColor(qx, qy))
                                                  : converted[size_t(qy - cy0) * size_t(cx1 - cx0) +
                                                              size_t(qx - cx0)],
                         patN = 0;
                if (Rop3UsesPattern(rop) && !pat.At(px, py, patN)) patN = dst->GetNative(px, py);
                uint32_t d = Rop3UsesDest(rop) ? dst->GetNative(px, py) : 0;
                const uint32_t v = ApplyRop3(rop, patN, srcN, d) & dst->NativeMask();
                if (direct) {
                    uint8_t* q8 = row + size_t(px) * size_t(bytesPP);
                    q8[0] = uint8_t(v);
                    q8[1] = uint8_t(v >> 8);
                    q8[2] = uint8_t(v >> 16);
                    if (bytesPP == 4) q8[3] = uint8_t(v >> 24);
                } else {
                    dst->SetNative(px, py, v);
                }
            }
        });
    }
}

}  // namespace gdi
