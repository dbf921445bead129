#include "platform/gdi/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gdi/BrushSampler.h"
#include "platform/gdi/Rop.h"

namespace gdi {
namespace {

// Fills n 24-bit pixels with one colour by storing a block of whole pixels
// again and again, kBlock pixels a step: 16 pixels are three 16-byte
// stores, 64 are three of 64 bytes. Built for the widest stores the
// processor has (chosen once, below), as memset is.
template <int kBlock>
inline void Fill24Blocks(uint8_t* p, int n, uint32_t v) {
    if (n < 8) {
        // Most runs of a stroke are this short. Each pixel but the last is
        // one 4-byte store whose fourth byte the next pixel overwrites.
        if (n <= 0) return;
        for (int i = 0; i < n - 1; ++i, p += 3) std::memcpy(p, &v, 4);
        const uint16_t low = uint16_t(v);
        std::memcpy(p, &low, 2);
        p[2] = uint8_t(v >> 16);
        return;
    }
    // Eight pixels are three 64-bit words (little-endian bytes).
    const uint64_t c = v & 0xFFFFFF;
    const uint64_t eight[3] = {c | c << 24 | c << 48, c >> 16 | c << 8 | c << 32 | c << 56,
                               c >> 8 | c << 16 | c << 40};
    // A run shorter than a block needs only the 48 bytes of 16 pixels.
    alignas(64) uint8_t block[3 * kBlock];
    const int groups = n < kBlock ? 2 : kBlock / 8;
    for (int k = 0; k < groups; ++k) std::memcpy(block + 24 * k, eight, 24);
    int i = 0;
    for (; i + kBlock <= n; i += kBlock, p += 3 * kBlock) std::memcpy(p, block, 3 * kBlock);
    for (; i + 16 <= n; i += 16, p += 48) std::memcpy(p, block, 48);
    std::memcpy(p, block, size_t(n - i) * 3);
}

__attribute__((target("avx512f"))) void Fill24Avx512(uint8_t* p, int n, uint32_t v) {
    Fill24Blocks<64>(p, n, v);
}
__attribute__((target("avx2"))) void Fill24Avx2(uint8_t* p, int n, uint32_t v) {
    Fill24Blocks<32>(p, n, v);
}
void Fill24Plain(uint8_t* p, int n, uint32_t v) {
    Fill24Blocks<16>(p, n, v);
}

using Fill24Fn = void (*)(uint8_t*, int, uint32_t);
Fill24Fn PickFill24() {
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f")) return Fill24Avx512;
    if (__builtin_cpu_supports("avx2")) return Fill24Avx2;
    return Fill24Plain;
}
const Fill24Fn Fill24 = PickFill24();

void Fill32(uint8_t* p, int n, uint32_t v) {
    uint32_t* q = reinterpret_cast<uint32_t*>(p);
    // Direct 32-bit stores need an aligned address; otherwise each pixel is copied as four bytes.
    if (reinterpret_cast<uintptr_t>(p) % alignof(uint32_t) == 0) {
        std::fill(q, q + n, v);
    } else {
        for (int i = 0; i < n; ++i) std::memcpy(p + 4 * i, &v, 4);
    }
}

// Writes a solid native value over [x0, x1) of row y with a ROP2.
void SolidRun(Bitmap& bm, int y, int x0, int x1, uint32_t pen, int rop2) {
    int bpp = bm.Bpp();
    uint32_t mask = bm.NativeMask();
    if (rop2 == R2_NOP) return;
    // These four operations ignore the destination, so 0 stands in for it and one value serves the
    // whole run. The others must read each pixel first.
    if (rop2 == R2_COPYPEN || rop2 == R2_BLACK || rop2 == R2_WHITE || rop2 == R2_NOTCOPYPEN) {
        uint32_t v = ApplyRop2(rop2, pen, 0) & mask;
        uint8_t* row = bm.Row(y);
        if (bpp == 24) return Fill24(row + 3 * x0, x1 - x0, v);
        if (bpp == 32) return Fill32(row + 4 * x0, x1 - x0, v);
        // One byte per pixel lets memset do the run. The length must not be negative here, as it
        // would turn into a huge size_t.
        if (bpp == 8) return (void)std::memset(row + x0, int(v), size_t(x1 - x0));
        for (int x = x0; x < x1; ++x) bm.SetNative(x, y, v);
        return;
    }
    // No mask is needed in this loop, because only the low three bytes of the result are stored.
    if (bpp == 24) {
        uint8_t* p = bm.Row(y) + 3 * x0;
        for (int x = x0; x < x1; ++x, p += 3) {
            uint32_t d = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
            uint32_t r = ApplyRop2(rop2, pen, d);
            p[0] = uint8_t(r);
            p[1] = uint8_t(r >> 8);
            p[2] = uint8_t(r >> 16);
        }
        return;
    }
    for (int x = x0; x < x1; ++x)
        bm.SetNative(x, y, ApplyRop2(rop2, pen, bm.GetNative(x, y)) & mask);
}

// Writes a brush cycle over [x0, x1) of row y with a ROP2, as the pixel by
// pixel path would: kept pixels only, the ROP2 result masked to the format.
void CycleRun(Bitmap& bm, int y, int x0, int x1, const BrushCycle& c, int rop2) {
    const uint32_t mask = bm.NativeMask();
    int i = c.start;
    if (bm.Bpp() == 24) {
        uint8_t* p = bm.Row(y) + 3 * size_t(x0);
        for (int x = x0; x < x1; ++x, p += 3) {
            const int k = i;
            if (++i == c.period) i = 0;
            if (c.keep && !c.keep[k]) continue;
            uint32_t v = c.values[k];
            if (rop2 != R2_COPYPEN)
                v = ApplyRop2(rop2, v, uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16);
            p[0] = uint8_t(v);
            p[1] = uint8_t(v >> 8);
            p[2] = uint8_t(v >> 16);
        }
        return;
    }
    for (int x = x0; x < x1; ++x) {
        const int k = i;
        if (++i == c.period) i = 0;
        if (c.keep && !c.keep[k]) continue;
        uint32_t v = c.values[k];
        if (rop2 != R2_COPYPEN) v = ApplyRop2(rop2, v, bm.GetNative(x, y)) & mask;
        bm.SetNative(x, y, v);
    }
}

// Calls f(y, a, b) for every run of the spans inside the visible region.
template <class F>
void ForEachVisibleRun(const Region& vis, const Span* spans, size_t count, F&& f) {
    if (vis.Rects().size() == 1) {
        // One visible rectangle (the usual case): clip directly.
        const RECT r = vis.Rects()[0];
        for (size_t i = 0; i < count; ++i) {
            const Span& s = spans[i];
            if (s.y < r.top || s.y >= r.bottom) continue;
            const int a = std::max<int>(s.x0, r.left), b = std::min<int>(s.x1, r.right);
            if (a < b) f(s.y, a, b);
        }
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        const Span& s = spans[i];
        vis.ForEachRun(s.y, s.x0, s.x1, [&](int a, int b) { f(s.y, a, b); });
    }
}

// SolidRun over the visible runs of the spans, with what depends only on the
// format and the ROP2 worked out once: strokes are many short runs.
void SolidRuns(DeviceContext& dc, Bitmap& bm, const Span* spans, size_t count, uint32_t pen,
               int rop2) {
    const bool writes =
        rop2 == R2_COPYPEN || rop2 == R2_BLACK || rop2 == R2_WHITE || rop2 == R2_NOTCOPYPEN;
    if (writes && bm.Bpp() == 24) {
        const uint32_t v = ApplyRop2(rop2, pen, 0) & bm.NativeMask();
        const Fill24Fn fill = Fill24;
        ForEachVisibleRun(dc.Visible(), spans, count,
                          [&](int y, int a, int b) { fill(bm.Row(y) + 3 * a, b - a, v); });
        return;
    }
    ForEachVisibleRun(dc.Visible(), spans, count,
                      [&](int y, int a, int b) { SolidRun(bm, y, a, b, pen, rop2); });
}

}  // namespace

void FillSpansSolid(DeviceContext& dc, const Span* spans, size_t count, COLORREF color, int rop2) {
    Bitmap* bm = dc.Surface();
    if (!bm) return;
    SolidRuns(dc, *bm, spans, count, bm->ToNative(dc.ResolveColor(color)), rop2);
}

void FillSpansBrush(DeviceContext& dc, const Span* spans, size_t count, const Brush& brush,
                    int rop2) {
    Bitmap* bm = dc.Surface();
    if (!bm || brush.IsNull()) return;
    BrushSampler sampler(dc, brush);
    if (sampler.Solid()) return SolidRuns(dc, *bm, spans, count, sampler.SolidNative(), rop2);
    uint32_t mask = bm->NativeMask();
    BrushCycle cycle;
    ForEachVisibleRun(dc.Visible(), spans, count, [&](int y, int a, int b) {
        if (sampler.Cycle(a, y, cycle)) return CycleRun(*bm, y, a, b, cycle, rop2);
        for (int x = a; x < b; ++x) {
            uint32_t v;
            if (!sampler.At(x, y, v)) continue;
            if (rop2 != R2_COPYPEN) v = ApplyRop2(rop2, v, bm->GetNative(x, y)) & mask;
            bm->SetNative(x, y, v);
        }
    });
}

void FillRectSolid(DeviceContext& dc, const RECT& rc, COLORREF color) {
    std::vector<Span> spans;
    // Cutting to the visible bounds first limits the number of spans: a rectangle a million rows
    // high over bounds of 600 rows makes at most 600. If no row is left, the loop adds nothing and
    // the fill gets a count of 0.
    const RECT b = dc.Visible().Bounds();
    int top = std::max(rc.top, b.top), bottom = std::min(rc.bottom, b.bottom);
    int left = std::max(rc.left, b.left), right = std::min(rc.right, b.right);
    if (left >= right) return;
    for (int y = top; y < bottom; ++y) spans.push_back({y, left, right});
    FillSpansSolid(dc, spans.data(), spans.size(), color, R2_COPYPEN);
}

void FillRectBrush(DeviceContext& dc, const RECT& rc, const Brush& brush, int rop2) {
    std::vector<Span> spans;
    // The cut to the bounds works as in FillRectSolid. A null brush is turned away later, in
    // FillSpansBrush.
    const RECT b = dc.Visible().Bounds();
    int top = std::max(rc.top, b.top), bottom = std::min(rc.bottom, b.bottom);
    int left = std::max(rc.left, b.left), right = std::min(rc.right, b.right);
    if (left >= right) return;
    for (int y = top; y < bottom; ++y) spans.push_back({y, left, right});
    FillSpansBrush(dc, spans.data(), spans.size(), brush, rop2);
}

void BlendMaskClipped(DeviceContext& dc, int x, int y, int width, int height, const uint8_t* mask,
                      ptrdiff_t stride, COLORREF color, const RECT& clip) {
    Bitmap* bm = dc.Surface();
    if (!bm || !mask || width <= 0 || height <= 0) return;
    color = dc.ResolveColor(color);
    const int cr = GetRValue(color), cg = GetGValue(color), cb = GetBValue(color);
    const Region& vis = dc.Visible();
    // The far edges are computed in 64 bits because x + width can exceed the int range. After the
    // limits of clip are applied, the values fit an int again.
    int64_t x0 = std::max<int64_t>(x, clip.left),
            x1 = std::min<int64_t>(int64_t(x) + width, clip.right);
    int64_t y0 = std::max<int64_t>(y, clip.top),
            y1 = std::min<int64_t>(int64_t(y) + height, clip.bottom);
    // Adding 127 before the division rounds to the nearest value. With d = 100, c = 200 and a =
    // 128 this is (12700 + 25600 + 127) / 255 = 150, and a = 255 gives exactly c.
    auto mix = [](int d, int c, int a) { return (d * (255 - a) + c * a + 127) / 255; };
    for (int64_t row = y0; row < y1; ++row) {
        // Subtracting x lets m be indexed by device column: with x = 10, column 12 reads the third
        // byte of the mask row.
        const uint8_t* m = mask + (row - y) * stride - x;
        vis.ForEachRun(int(row), int(x0), int(x1), [&](int a, int b) {
            for (int px = a; px < b; ++px) {
                int cov = m[px];
                if (!cov) continue;
                // These layouts are blended in place, in the byte order blue, green, red, and a
                // fourth byte keeps its value. Other formats go through COLORREF with GetPixel and
                // SetPixel.
                if (bm->Bpp() == 24 || (bm->Bpp() == 32 && !bm->HasMasks())) {
                    uint8_t* p = bm->Row(int(row)) + px * (bm->Bpp() / 8);
                    p[0] = uint8_t(mix(p[0], cb, cov));
                    p[1] = uint8_t(mix(p[1], cg, cov));
                    p[2] = uint8_t(mix(p[2], cr, cov));
                } else {
                    COLORREF d = bm->GetPixel(px, int(row));
                    bm->SetPixel(
                        px, int(row),
                        RGB(BYTE(mix(GetRValue(d), cr, cov)), BYTE(mix(GetGValue(d), cg, cov)),
                            BYTE(mix(GetBValue(d), cb, cov))));
                }
            }
        });
    }
}

void BlendMask(DeviceContext& dc, int x, int y, int width, int height, const uint8_t* mask,
               ptrdiff_t stride, COLORREF color) {
    // This rectangle spans the whole int range, so only the visible region and the mask's own size
    // limit the output.
    RECT all{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    BlendMaskClipped(dc, x, y, width, height, mask, stride, color, all);
}

namespace {

// A polygon side with y0 < y1. The ends are swapped where needed, so dir is what remembers the
// original direction for the winding count.
struct Edge {
    double x0, y0, x1, y1;
    int dir;  // +1 downwards, -1 upwards
};

}  // namespace

namespace {

// The spans of an axis-aligned rectangle, the commonest polygon there is,
// straight from its edges: the rows its two upright edges cover and, on
// each, the pixels between them, cut to the limit, as the scan would give.
bool UprightRectangleSpans(const PointD* pts, const RECT& limit, std::vector<Span>& out) {
    PointD q[4];
    for (int i = 0; i < 4; ++i) q[i] = {ClampCoord(pts[i].x), ClampCoord(pts[i].y)};
    const bool upright =
        (q[0].x == q[1].x && q[1].y == q[2].y && q[2].x == q[3].x && q[3].y == q[0].y) ||
        (q[0].y == q[1].y && q[1].x == q[2].x && q[2].y == q[3].y && q[3].x == q[0].x);
    if (!upright) return false;
    const double minX = std::min({q[0].x, q[1].x, q[2].x}),
                 maxX = std::max({q[0].x, q[1].x, q[2].x});
    const double minY = std::min({q[0].y, q[1].y, q[2].y}),
                 maxY = std::max({q[0].y, q[1].y, q[2].y});
    if (maxY <= limit.top || minY > limit.bottom) return true;
    const int yStart = int(std::max<double>(limit.top, std::ceil(minY)));
    const int yEnd = int(std::min<double>(limit.bottom, std::ceil(maxY)));
    const double a = std::max<double>(std::ceil(minX), limit.left);
    const double b = std::min<double>(std::ceil(maxX), limit.right);
    if (!(a < b)) return true;
    for (int y = yStart; y < yEnd; ++y) out.push_back({y, int(a), int(b)});
    return true;
}

}  // namespace

std::vector<Span> ScanPolygons(const PointD* pts, const int* counts, int polys, int fillMode,
                               const RECT& limit) {
    std::vector<Span> out;
    if (polys == 1 && counts[0] == 4 && UprightRectangleSpans(pts, limit, out)) return out;
    std::vector<Edge> edges;
    size_t k = 0;
    double minY = INFINITY, maxY = -INFINITY;
    for (int p = 0; p < polys; ++p) {
        int n = counts[p];
        if (n < 0) return out;
        for (int i = 0; i < n; ++i) {
            PointD a = pts[k + size_t(i)], b = pts[k + size_t((i + 1) % n)];
            a.x = ClampCoord(a.x);
            a.y = ClampCoord(a.y);
            b.x = ClampCoord(b.x);
            b.y = ClampCoord(b.y);
            if (a.y == b.y) continue;
            // Rows outside the limit are never scanned, so edges that lie
            // wholly above or below it cannot count: a huge outline seen
            // through a small bitmap keeps only the edges crossing it.
            if (std::max(a.y, b.y) <= limit.top || std::min(a.y, b.y) > limit.bottom) continue;
            Edge e;
            e.dir = a.y < b.y ? 1 : -1;
            if (a.y > b.y) std::swap(a, b);
            e.x0 = a.x;
            e.y0 = a.y;
            e.x1 = b.x;
            e.y1 = b.y;
            edges.push_back(e);
            minY = std::min(minY, a.y);
            maxY = std::max(maxY, b.y);
        }
        k += size_t(n);
    }
    if (edges.empty()) return out;
    // A row y samples the line y: edges cover rows y0 <= y < y1.
    int yStart = int(std::max<double>(limit.top, std::ceil(minY)));
    int yEnd = int(std::min<double>(limit.bottom, std::ceil(maxY)));
    if (yStart >= yEnd) return out;
    auto at = [](const Edge& e, int y) {
        return e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0);
    };
    // Crossings lie between clamped points, well inside int: ceil in
    // integers, which costs less than the floating-point one.
    auto ceilInt = [](double x) {
        const int t = int(x);  // toward zero
        return t < x ? t + 1 : t;
    };
    auto emit = [&](int y, double xl, double xr) {
        const int a = std::max<int>(ceilInt(xl), limit.left);
        const int b = std::min<int>(ceilInt(xr), limit.right);
        if (a < b) {
            if (!out.empty() && out.back().y == y && out.back().x1 >= a)
                out.back().x1 = std::max(out.back().x1, b);
            else
                out.push_back({y, a, b});
        }
    };
    // Crossings in order of x, then direction, spans between them.
    auto emitRow = [&](int y, auto* xs, size_t count) {
        if (fillMode == WINDING) {
            int wind = 0;
            double start = 0;
            for (size_t i = 0; i < count; ++i) {
                int before = wind;
                wind += xs[i].dir;
                if (before == 0 && wind != 0) start = xs[i].x;
                if (before != 0 && wind == 0) emit(y, start, xs[i].x);
            }
        } else {
            for (size_t i = 0; i + 1 < count; i += 2) emit(y, xs[i].x, xs[i + 1].x);
        }
    };
    struct Crossing {
        double x;
        int dir;
        const Edge* e;
        bool operator<(const Crossing& o) const { return x < o.x || (x == o.x && dir < o.dir); }
    };
    // A few edges (a wide pen's segment is four): each row tries them all,
    // which costs less than keeping them in order.
    constexpr size_t kFewEdges = 8;
    if (edges.size() <= kFewEdges) {
        Crossing xs[kFewEdges];
        out.reserve(size_t(yEnd - yStart));
        for (int y = yStart; y < yEnd; ++y) {
            size_t count = 0;
            for (const Edge& e : edges) {
                if (!(e.y0 <= y && e.y1 > y)) continue;
                Crossing c{at(e, y), e.dir, &e};
                size_t j = count++;
                for (; j > 0 && c < xs[j - 1]; --j) xs[j] = xs[j - 1];
                xs[j] = c;
            }
            // Two crossings, the usual row: one span, unless both wind one way.
            if (count == 2 && (fillMode != WINDING || xs[0].dir != xs[1].dir))
                emit(y, xs[0].x, xs[1].x);
            else if (count != 2)
                emitRow(y, xs, count);
        }
        return out;
    }
    // Edges in the order of the row they start on. Every crossing of a row
    // is sorted below, so the order within a row does not matter: a counting
    // sort over the rows does when they are few beside many edges.
    auto firstRow = [&](const Edge& e) { return std::max<double>(yStart, std::ceil(e.y0)); };
    const int64_t rows = int64_t(yEnd) - yStart;
    if (edges.size() > 64 && rows <= int64_t(edges.size()) * 4 + 1024) {
        std::vector<uint32_t> start(size_t(rows) + 2, 0);
        for (const Edge& e : edges) {
            double r = firstRow(e);
            if (r < yEnd) ++start[size_t(r - yStart) + 1];
        }
        for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
        std::vector<Edge> byRow(start.back());
        for (const Edge& e : edges) {
            double r = firstRow(e);
            if (r < yEnd) byRow[start[size_t(r - yStart)]++] = e;
        }
        edges.swap(byRow);
    } else {
        std::sort(edges.begin(), edges.end(),
                  [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    }
    // The crossings of the live edges, kept in order of x (then direction)
    // from row to row: edges rarely cross, so the order of the row before is
    // nearly right and an insertion pass mends it; edges starting on a row
    // are sorted among themselves and merged in.
    std::vector<Crossing> xs;
    size_t next = 0;
    for (int y = yStart; y < yEnd; ++y) {
        xs.erase(
            std::remove_if(xs.begin(), xs.end(), [y](const Crossing& c) { return c.e->y1 <= y; }),
            xs.end());
        for (Crossing& c : xs) c.x = at(*c.e, y);
        // Many edges crossing at once make the pass quadratic: past a budget
        // the row is sorted outright.
        size_t budget = 16 * xs.size() + 256;
        for (size_t i = 1; i < xs.size(); ++i) {
            Crossing c = xs[i];
            size_t j = i;
            for (; j > 0 && c < xs[j - 1] && budget > 0; --j, --budget) xs[j] = xs[j - 1];
            xs[j] = c;
            if (budget == 0) {
                std::sort(xs.begin(), xs.end());
                break;
            }
        }
        const size_t old = xs.size();
        for (; next < edges.size() && edges[next].y0 <= y; ++next) {
            const Edge& e = edges[next];
            if (e.y1 > y) xs.push_back({at(e, y), e.dir, &e});
        }
        if (xs.size() > old) {
            std::sort(xs.begin() + ptrdiff_t(old), xs.end());
            std::inplace_merge(xs.begin(), xs.begin() + ptrdiff_t(old), xs.end());
        }
        emitRow(y, xs.data(), xs.size());
    }
    return out;
}

void FillPolygons(DeviceContext& dc, const PointD* pts, const int* counts, int polys, int fillMode,
                  const Brush& brush, int rop2) {
    if (brush.IsNull()) return;
    // Only the bounds limit the scan. The exact shape of the visible region is applied when the
    // spans are filled.
    std::vector<Span> spans = ScanPolygons(pts, counts, polys, fillMode, dc.Visible().Bounds());
    FillSpansBrush(dc, spans.data(), spans.size(), brush, rop2);
}

const Brush* FillBrush(DeviceContext& dc, Brush& scratch) {
    const auto& b = dc.State().brush;
    if (!b || b->IsNull()) return nullptr;
    if (b->dcBrush) {
        // The DC's current colour is put into the caller's scratch brush, leaving the selected
        // brush unchanged. The returned pointer is good only while scratch lives.
        scratch.style = BS_SOLID;
        scratch.color = dc.State().dcBrushColor;
        return &scratch;
    }
    // This pointer is borrowed from the DC's state, so it must not be kept past a change of the
    // selected brush.
    return b.get();
}

}  // namespace gdi
