// FillRect, FrameRect and InvertRect: rectangles painted with a brush or
// inverted, without pen or path.
#include <algorithm>
#include <vector>

#include "platform/gdi/Raster.h"
#include "platform/gdi/RegionOps.h"

using namespace gdi;

namespace {

// A logical rectangle as device spans (any transform), right and bottom
// edges excluded.
std::vector<Span> RectSpans(DeviceContext& dc, const RECT& rc) {
    const Matrix& m = dc.ToDevice();
    RECT limit = dc.Visible().Bounds();
    // A transform that keeps the axes straight leaves the rectangle upright, so one span per row,
    // cut to the visible bounds, is enough.
    if (m.IsScaleTranslate()) {
        RECT d = LogicalRectToDevice(dc, rc.left, rc.top, rc.right, rc.bottom);
        std::vector<Span> spans;
        int t = std::max(d.top, limit.top), b = std::min(d.bottom, limit.bottom);
        int l = std::max(d.left, limit.left), r = std::min(d.right, limit.right);
        // The width test guards every row at once; an empty height just ends the loop before its
        // first pass.
        if (l < r)
            for (int y = t; y < b; ++y) spans.push_back({y, l, r});
        return spans;
    }
    PointD p[4] = {m.Apply(rc.left, rc.top), m.Apply(rc.right, rc.top),
                   m.Apply(rc.right, rc.bottom), m.Apply(rc.left, rc.bottom)};
    // The corners go round the outline in order, making one four-point polygon; the scan is
    // limited to the visible bounds.
    int n = 4;
    return ScanPolygons(p, &n, 1, ALTERNATE, limit);
}

}  // namespace

extern "C" {

int FillRect(HDC hdc, const RECT* rc, HBRUSH hb) {
    auto dc = LookupDc(hdc);
    auto brush = Lookup<Brush>(hb, OBJ_BRUSH);
    if (!dc || !rc || !brush) return 0;
    if (!dc->MappingValid()) return 1;
    Brush scratch;
    const Brush* b = brush.get();
    // A DC brush takes its colour from the DC at draw time. The scratch brush stays in scope until
    // the fill below has used it.
    if (brush->dcBrush) {
        scratch.color = dc->State().dcBrushColor;
        b = &scratch;
    }
    auto spans = RectSpans(*dc, *rc);
    FillSpansBrush(*dc, spans.data(), spans.size(), *b, R2_COPYPEN);
    return 1;
}

int FrameRect(HDC hdc, const RECT* rc, HBRUSH hb) {
    auto dc = LookupDc(hdc);
    auto brush = Lookup<Brush>(hb, OBJ_BRUSH);
    if (!dc || !rc || !brush) return 0;
    if (!dc->MappingValid()) return 1;
    RECT d = LogicalRectToDevice(*dc, rc->left, rc->top, rc->right, rc->bottom);
    if (d.left >= d.right || d.top >= d.bottom) return 1;
    Region outer(d);
    // The inset is in device pixels, so the frame is one pixel thick at any scale: a 10 by 10
    // rectangle loses its 8 by 8 inside and keeps 36 pixels.
    Region inner(RECT{d.left + 1, d.top + 1, d.right - 1, d.bottom - 1});
    Brush scratch;
    const Brush* b = brush.get();
    if (brush->dcBrush) {
        scratch.color = dc->State().dcBrushColor;
        b = &scratch;
    }
    FillRegion(*dc, Region::Combine(outer, inner, RGN_DIFF), *b, R2_COPYPEN);
    return 1;
}

BOOL InvertRect(HDC hdc, const RECT* rc) {
    auto dc = LookupDc(hdc);
    if (!dc || !rc) return FALSE;
    if (!dc->MappingValid()) return TRUE;
    auto spans = RectSpans(*dc, *rc);
    // R2_NOT flips the destination and ignores the colour, hence the 0; a second identical call
    // restores the pixels.
    FillSpansSolid(*dc, spans.data(), spans.size(), 0, R2_NOT);
    return TRUE;
}

}  // extern "C"
