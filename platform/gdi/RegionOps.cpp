#include "platform/gdi/RegionOps.h"

#include <algorithm>

#include "platform/gdi/Raster.h"

namespace gdi {

Region TransformRegion(const Region& rgn, const Matrix& m) {
    if (m.IsIdentity()) return rgn;
    if (m.IsScaleTranslate()) {
        std::vector<Span> spans;
        Region out;
        std::vector<RECT> rects;
        for (const RECT& r : rgn.Rects()) {
            PointD a = m.Apply(r.left, r.top), b = m.Apply(r.right, r.bottom);
            RECT d{RoundCoord(std::min(a.x, b.x)), RoundCoord(std::min(a.y, b.y)),
                   RoundCoord(std::max(a.x, b.x)), RoundCoord(std::max(a.y, b.y))};
            rects.push_back(d);
        }
        // Union band by band: rectangles of one source band stay disjoint.
        for (const RECT& r : rects) out = Region::Combine(out, Region(r), RGN_OR);
        return out;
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
    return PolygonRegion(pts.data(), counts.data(), int(counts.size()), WINDING);
}

Region PolygonRegion(const PointD* pts, const int* counts, int polys, int fillMode) {
    RECT limit{-kRegionLimit, -kRegionLimit, kRegionLimit, kRegionLimit};
    return Region::FromSpans(ScanPolygons(pts, counts, polys, fillMode, limit));
}

RECT LogicalRectToDevice(DeviceContext& dc, int l, int t, int r, int b) {
    const Matrix& m = dc.ToDevice();
    PointD a = m.Apply(l, t), c = m.Apply(r, b);
    int x0 = RoundCoord(a.x), y0 = RoundCoord(a.y), x1 = RoundCoord(c.x), y1 = RoundCoord(c.y);
    return RECT{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

void FillRegion(DeviceContext& dc, const Region& rgn, const Brush& brush, int rop2) {
    Region clipped = Region::Combine(rgn, dc.Visible(), RGN_AND);
    std::vector<Span> spans;
    for (const RECT& r : clipped.Rects())
        for (int y = r.top; y < r.bottom; ++y) spans.push_back({y, r.left, r.right});
    std::stable_sort(spans.begin(), spans.end(),
                     [](const Span& a, const Span& b) { return a.y < b.y; });
    FillSpansBrush(dc, spans.data(), spans.size(), brush, rop2);
}

}  // namespace gdi
