/*
 * Sends an outline one of two ways. While the DC's path is open, the segments are appended to it
 * with Beziers intact and nothing is painted; otherwise they are flattened into figures, filled on
 * request and then stroked.
 */
#include "platform/gdi/Draw.h"

namespace gdi {

std::vector<Figure> Outline::Figures() const {
    std::vector<Figure> figs;
    for (size_t i = 0; i < pts.size(); ++i) {
        BYTE t = types[i] & ~PT_CLOSEFIGURE;
        if (t == PT_MOVETO || figs.empty()) {
            figs.emplace_back();
            // As many points as reach the next move (flattened curves add more).
            size_t end = i + 1;
            while (end < pts.size() && (types[end] & ~PT_CLOSEFIGURE) != PT_MOVETO) ++end;
            figs.back().pts.reserve(end - i);
            figs.back().pts.push_back(pts[i]);
            if (t == PT_MOVETO) continue;
        }
        Figure& f = figs.back();
        if (t == PT_BEZIERTO && i + 2 < pts.size()) {
            FlattenBezier(f.pts.back(), pts[i], pts[i + 1], pts[i + 2], f.pts, wholePoints);
            // Moves to the curve's third point, where Close() puts its flag, so the test below
            // sees it: a curve at i = 1 leaves i at 3.
            i += 2;
        } else {
            f.pts.push_back(pts[i]);
        }
        if (types[i] & PT_CLOSEFIGURE) f.closed = true;
    }
    return figs;
}

void Render(DeviceContext& dc, const Outline& o, bool fill) {
    Path& path = dc.State().path;
    if (path.state == Path::State::Open) {
        PointD last{};
        for (size_t i = 0; i < o.pts.size(); ++i) {
            BYTE t = o.types[i] & ~PT_CLOSEFIGURE;
            if (t == PT_MOVETO) {
                // Even when this first move is skipped, last still takes the point, as the next
                // segment starts there.
                if (!(i == 0 && o.fromCurrent)) path.MoveTo(o.pts[i]);
            } else if (t == PT_BEZIERTO && i + 2 < o.pts.size()) {
                path.BezierTo(last, o.pts[i], o.pts[i + 1], o.pts[i + 2]);
                i += 2;
            } else {
                path.LineTo(last, o.pts[i]);
            }
            last = o.pts[i];
            if (o.types[i] & PT_CLOSEFIGURE) path.CloseFigure();
        }
        return;
    }
    if (!dc.MappingValid()) return;
    std::vector<Figure> figs = o.Figures();
    if (fill) FillFigures(dc, figs, dc.State().polyFillMode, true);
    // Stroked after the fill, so the pen stays on top where they overlap.
    StrokeFigures(dc, figs);
}

}  // namespace gdi
