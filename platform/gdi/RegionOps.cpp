/*
 * Carries regions and logical rectangles into device space and paints device regions. Mappings
 * that only scale and move keep rectangles upright, so their corners are mapped and rounded
 * directly; other mappings turn rectangles into polygons that are scanned into spans. The shorter
 * PolygonRegion only supplies the full limit box to the longer one. FillRegion does no mapping:
 * its region must already be in device pixels.
 */
#include "platform/gdi/RegionOps.h"

#include <algorithm>

#include "platform/gdi/Raster.h"

namespace gdi {

Region TransformRegion(const Region& rgn, const Matrix& m) {
    if (m.IsIdentity()) return rgn;
    if (m.IsScaleTranslate()) {
        std::vector<RECT> rects;
        rects.reserve(rgn.Rects().size());
        for (const RECT& r : rgn.Rects()) {
            // A negative scale swaps the corners, so they are ordered again: with x scaled by -1,
            // left 2 and right 5 become left -5 and right -2.
            PointD a = m.Apply(r.left, r.top), b = m.Apply(r.right, r.bottom);
            rects.push_back(RECT{RoundCoord(std::min(a.x, b.x)), RoundCoord(std::min(a.y, b.y)),
                                 RoundCoord(std::max(a.x, b.x)), RoundCoord(std::max(a.y, b.y))});
        }
        return Region::FromRects(std::move(rects));
    }
    std::vector<PointD> pts;
    std::vector<int> counts;
    for (const RECT& r : rgn.Rects()) {
        pts.push_back(m.Apply(r.left, r.top));
        pts.push_back(m.Apply(r.right, r.top));
        pts.push_back(m.Apply(r.right, r.bottom));
        pts.push_back(m.Apply(r.left, r.bottom));
        counts.push_back(4);
    }
    // The outlines all turn the same way under one matrix, so with WINDING any overlap adds up
    // instead of cancelling.
    return PolygonRegion(pts.data(), counts.data(), int(counts.size()), WINDING);
}

Region PolygonRegion(const PointD* pts, const int* counts, int polys, int fillMode) {
    const RECT limit{-kRegionLimit, -kRegionLimit, kRegionLimit, kRegionLimit};
    return PolygonRegion(pts, counts, polys, fillMode, limit);
}

Region PolygonRegion(const PointD* pts, const int* counts, int polys, int fillMode,
                     const RECT& limit) {
    // The caller's box can only shrink the result: a left of -2000000 is raised to -1048576.
    const RECT cut{std::max(limit.left, -kRegionLimit), std::max(limit.top, -kRegionLimit),
                   std::min(limit.right, kRegionLimit), std::min(limit.bottom, kRegionLimit)};
    return Region::FromSpans(ScanPolygons(pts, counts, polys, fillMode, cut));
}

RECT LogicalRectToDevice(DeviceContext& dc, int l, int t, int r, int b) {
    const Matrix& m = dc.ToDevice();
    PointD a = m.Apply(l, t), c = m.Apply(r, b);
    int x0 = RoundCoord(a.x), y0 = RoundCoord(a.y), x1 = RoundCoord(c.x), y1 = RoundCoord(c.y);
    return RECT{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

Region LogicalRectRegion(DeviceContext& dc, int l, int t, int r, int b) {
    const Matrix& m = dc.ToDevice();
    if (m.IsScaleTranslate()) return Region(LogicalRectToDevice(dc, l, t, r, b));
    const PointD corners[4] = {m.Apply(l, t), m.Apply(r, t), m.Apply(r, b), m.Apply(l, b)};
    const int count = 4;
    // A single parallelogram never crosses itself, so either fill mode gives the same pixels.
    return PolygonRegion(corners, &count, 1, ALTERNATE);
}

void FillRegion(DeviceContext& dc, const Region& rgn, const Brush& brush, int rop2) {
    Region clipped = Region::Combine(rgn, dc.Visible(), RGN_AND);
    // Row by row, left to right: each band's rectangles for every row it spans.
    const std::vector<RECT>& rects = clipped.Rects();
    std::vector<Span> spans;
    size_t count = 0;
    for (const RECT& r : rects) count += size_t(r.bottom - r.top);
    spans.reserve(count);
    for (size_t i = 0; i < rects.size();) {
        // Rectangles with equal tops must be adjacent and share a bottom, since only the first
        // one's bottom is read. Rectangles at columns 0-2 and 5-7 over rows 0-2 give row 0 both
        // spans, then row 1 both.
        size_t e = i + 1;
        while (e < rects.size() && rects[e].top == rects[i].top) ++e;
        for (int y = rects[i].top; y < rects[i].bottom; ++y)
            for (size_t k = i; k < e; ++k) spans.push_back({y, rects[k].left, rects[k].right});
        i = e;
    }
    FillSpansBrush(dc, spans.data(), spans.size(), brush, rop2);
}

}  // namespace gdi
