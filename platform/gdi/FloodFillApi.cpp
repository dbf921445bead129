// Flood fill: the pixels reached from a point through the same colour (or
// up to a border colour), painted with the DC's brush.
#include <initializer_list>
#include <vector>

#include "platform/gdi/Raster.h"

using namespace gdi;

extern "C" {

BOOL ExtFloodFill(HDC hdc, int x, int y, COLORREF color, UINT type) {
    auto dc = LookupDc(hdc);
    if (!dc || !dc->Surface() || !dc->MappingValid()) return FALSE;
    Bitmap& bm = *dc->Surface();
    POINT p = dc->LpToDpRounded(POINT{x, y});
    const Region& vis = dc->Visible();
    if (!vis.Contains(p.x, p.y)) return FALSE;
    uint32_t ref = bm.ToNative(dc->ResolveColor(color));
    auto inside = [&](int px, int py) {
        uint32_t v = bm.GetNative(px, py);
        return type == FLOODFILLSURFACE ? v == ref : v != ref;
    };
    if (!inside(p.x, p.y)) return FALSE;
    // Scanline fill into a mask first, then paint the spans with the brush.
    int w = bm.Width(), h = bm.Height();
    std::vector<uint8_t> seen(size_t(w) * size_t(h), 0);
    std::vector<Span> spans;
    std::vector<POINT> stack{p};
    while (!stack.empty()) {
        POINT q = stack.back();
        stack.pop_back();
        if (seen[size_t(q.y) * size_t(w) + size_t(q.x)] || !inside(q.x, q.y) ||
            !vis.Contains(q.x, q.y))
            continue;
        int x0 = q.x, x1 = q.x;
        auto ok = [&](int px) {
            return !seen[size_t(q.y) * size_t(w) + size_t(px)] && inside(px, q.y) &&
                   vis.Contains(px, q.y);
        };
        while (x0 > 0 && ok(x0 - 1)) --x0;
        while (x1 + 1 < w && ok(x1 + 1)) ++x1;
        for (int px = x0; px <= x1; ++px) seen[size_t(q.y) * size_t(w) + size_t(px)] = 1;
        spans.push_back({q.y, x0, x1 + 1});
        // One seed per fillable run of the rows above and below keeps the
        // stack proportional to the runs, not the pixels.
        for (int ny : {q.y - 1, q.y + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool inRun = false;
            for (int px = x0; px <= x1; ++px) {
                bool ok = !seen[size_t(ny) * size_t(w) + size_t(px)] && inside(px, ny);
                if (ok && !inRun) stack.push_back(POINT{px, ny});
                inRun = ok;
            }
        }
    }
    Brush scratch;
    const Brush* b = FillBrush(*dc, scratch);
    if (b) FillSpansBrush(*dc, spans.data(), spans.size(), *b, dc->State().rop2);
    return TRUE;
}

BOOL FloodFill(HDC hdc, int x, int y, COLORREF color) {
    return ExtFloodFill(hdc, x, y, color, FLOODFILLBORDER);
}

}  // extern "C"
