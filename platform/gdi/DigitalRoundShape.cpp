// Ellipses and round rectangles drawn through their thin digital outline
// (see DigitalCurve.h).
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/gdi/DigitalCurve.h"
#include "platform/gdi/DrawCommon.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/Shapes.h"
#include "platform/gdi/Stroke.h"

namespace gdi::draw {

// A closed digital outline: its pixels go to the pen, the pixels between
// its first and last run on each row to the brush (all of them to the brush
// under a null pen).
static void FillDigitalOutline(DeviceContext& dc, std::vector<POINT> ring) {
    std::sort(ring.begin(), ring.end(),
              [](POINT a, POINT b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    ring.erase(std::unique(ring.begin(), ring.end(),
                           [](POINT a, POINT b) { return a.x == b.x && a.y == b.y; }),
               ring.end());
    const RECT limit = dc.Visible().Bounds();
    std::vector<Span> rim, inner;
    for (size_t i = 0; i < ring.size();) {
        size_t j = i;
        if (ring[i].y < limit.top || ring[i].y >= limit.bottom) {
            while (j < ring.size() && ring[j].y == ring[i].y) ++j;
            i = j;
            continue;
        }
        int firstEnd = -1, lastStart = ring[i].x;
        for (; j < ring.size() && ring[j].y == ring[i].y; ++j) {
            if (j > i && ring[j].x != ring[j - 1].x + 1) {
                if (firstEnd < 0) firstEnd = ring[j - 1].x + 1;
                lastStart = ring[j].x;
            }
            rim.push_back({ring[j].y, ring[j].x, ring[j].x + 1});
        }
        if (firstEnd >= 0 && firstEnd < lastStart)
            inner.push_back({ring[i].y, firstEnd, lastStart});
        i = j;
    }
    Brush scratch;
    const Brush* brush = FillBrush(dc, scratch);
    if (dc.State().pen->IsNull()) {
        inner.insert(inner.end(), rim.begin(), rim.end());
        rim.clear();
    }
    if (brush) FillSpansBrush(dc, inner.data(), inner.size(), *brush, dc.State().rop2);
    FillSpansSolid(dc, rim.data(), rim.size(), dc.PenColor(), dc.State().rop2);
}

bool ThinPenRoundShape(DeviceContext& dc, const Box& box, double ex, double ey) {
    const Pen* pen = dc.State().pen.get();
    if (!pen || !dc.Surface() || !box.device || dc.State().path.state == Path::State::Open)
        return false;
    // A null pen leaves the same pixels to the brush, its rim included.
    const bool thin = pen->LineStyle() == PS_SOLID && !WideCurvePen(dc);
    if (!thin && !pen->IsNull()) return false;
    auto whole = [](double v) { return v == std::floor(v); };
    if (!whole(box.l) || !whole(box.t) || !whole(box.r) || !whole(box.b)) return false;
    // Taller ones than any bitmap go through the outline, which is culled.
    if (box.b - box.t > (1 << 16) || box.r - box.l > (1 << 26)) return false;
    // The shape spans [l, r) x [t, b); the compatible box already moved the
    // right and bottom edges in by one.
    const int grow = dc.State().graphicsMode == GM_COMPATIBLE ? 1 : 0;
    const int l = int(box.l), t = int(box.t), r = int(box.r) + grow, b = int(box.b) + grow;
    const int ew = ex < 0 ? 0 : int(std::lround(ex)), eh = ey < 0 ? 0 : int(std::lround(ey));
    if (ex > 0 && ew > 2 && eh > 2 && r - l < (1 << 16)) {
        // A round rectangle's pen: the digital ellipse of its corner box, its
        // quarters moved out to the corners, joined by the straight edges.
        const double cx = l + ew / 2.0, cy = t + eh / 2.0;
        const int sx = (r - l) - ew, sy = (b - t) - eh;
        std::vector<POINT> ring;
        for (POINT p : DigitalEllipse({cx, cy}, ew / 2.0 - 0.5, eh / 2.0 - 0.5,
                                      RECT{l - 2, t - 2, l + ew + 2, t + eh + 2})) {
            const double px = p.x + 0.5, py = p.y + 0.5;
            for (int hx : {0, 1}) {
                if ((hx == 0 && px > cx) || (hx == 1 && px < cx)) continue;
                for (int hy : {0, 1}) {
                    if ((hy == 0 && py > cy) || (hy == 1 && py < cy)) continue;
                    ring.push_back({p.x + hx * sx, p.y + hy * sy});
                }
            }
        }
        // The straight edges between the corners.
        const int x0 = l + (ew + 1) / 2, x1 = r - (ew + 1) / 2, y0 = t + (eh + 1) / 2,
                  y1 = b - (eh + 1) / 2;
        for (int x = x0; x < x1 + (ew % 2); ++x) {
            ring.push_back({x, t});
            ring.push_back({x, b - 1});
        }
        for (int y = y0; y < y1 + (eh % 2); ++y) {
            ring.push_back({l, y});
            ring.push_back({r - 1, y});
        }
        FillDigitalOutline(dc, std::move(ring));
        return true;
    }
    if (ex < 0 && r - l > 2 && b - t > 2 && r - l < (1 << 16)) {
        // An ellipse's pen is the thin digital ellipse of its box, the brush
        // takes the pixels between its two sides on each row.
        const RECT limit = dc.Visible().Bounds();
        std::vector<POINT> ring =
            DigitalEllipse({(l + r) / 2.0, (t + b) / 2.0}, (r - l) / 2.0 - 0.5, (b - t) / 2.0 - 0.5,
                           RECT{l - 2, limit.top, r + 2, limit.bottom});
        FillDigitalOutline(dc, ring);
        return true;
    }
    std::vector<Span> rows =
        ex < 0 ? EllipseSpans(l, t, r, b)
               : RoundRectSpans(l, t, r, b, int(std::lround(ex)), int(std::lround(ey)));
    // A pixel is inner when the rows above and below cover it too and it is
    // not at either end of its own row.
    std::vector<Span> rim, inner;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Span& s = rows[i];
        int in0 = s.x0 + 1, in1 = s.x1 - 1;
        for (size_t j : {i - 1, i + 1}) {
            if (j >= rows.size() || rows[j].y != s.y + (j > i ? 1 : -1)) {
                in1 = in0;
                break;
            }
            in0 = std::max(in0, rows[j].x0);
            in1 = std::min(in1, rows[j].x1);
        }
        if (in0 >= in1) {
            rim.push_back(s);
            continue;
        }
        inner.push_back({s.y, in0, in1});
        if (s.x0 < in0) rim.push_back({s.y, s.x0, in0});
        if (in1 < s.x1) rim.push_back({s.y, in1, s.x1});
    }
    Brush scratch;
    if (pen->IsNull()) {
        inner.insert(inner.end(), rim.begin(), rim.end());
        rim.clear();
    }
    if (const Brush* brush = FillBrush(dc, scratch))
        FillSpansBrush(dc, inner.data(), inner.size(), *brush, dc.State().rop2);
    FillSpansSolid(dc, rim.data(), rim.size(), dc.PenColor(), dc.State().rop2);
    return true;
}

bool WidePenRoundShape(DeviceContext& dc, const Box& box, double ex, double ey) {
    auto whole = [](double v) { return v == std::floor(v); };
    if (!box.device || !whole(box.l) || !whole(box.t) || !whole(box.r) || !whole(box.b))
        return false;
    const double grow = dc.State().graphicsMode == GM_COMPATIBLE ? 1 : 0;
    const double l = box.l, t = box.t, r = box.r + grow, b = box.b + grow;
    Outline o;
    auto add = [&](const std::vector<POINT>& pixels, double dx, double dy) {
        for (POINT p : pixels) {
            const PointD q{p.x + dx, p.y + dy};
            if (o.pts.empty())
                o.MoveTo(q);
            else
                o.LineTo(q);
        }
    };
    std::vector<POINT> pixels;
    if (ex < 0) {
        if (!WideArcPixels(dc, {(l + r) / 2, (t + b) / 2}, (r - l) / 2, (b - t) / 2, 0, 360,
                           pixels))
            return false;
        add(pixels, 0, 0);
    } else {
        const double ew = std::round(ex), eh = std::round(ey);
        const double sx = (r - l) - ew, sy = (b - t) - eh;
        // Counter-clockwise from the top-right corner. Each corner is its
        // quarter of the corner ellipse swept clockwise about the ellipse's
        // exact centre, so a pixel centred on the line between two quarters
        // (the middle column or row of an odd corner) belongs to neither, as
        // a clockwise sweep leaves out the pixels on its radials: the edge
        // between two corners runs level with their other pixels.
        const double shift[4][2] = {{sx, 0}, {0, 0}, {0, sy}, {sx, sy}};
        for (int k = 0; k < 4; ++k) {
            if (!WideArcPixels(dc, {l + ew / 2, t + eh / 2}, ew / 2, eh / 2, 90.0 * k + 90, -90,
                               pixels, ArcMeasure::kExactCentre))
                return false;
            std::reverse(pixels.begin(), pixels.end());
            add(pixels, shift[k][0], shift[k][1]);
        }
    }
    o.Close();
    Render(dc, o, true);
    return true;
}

}  // namespace gdi::draw
