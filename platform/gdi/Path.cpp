#include "platform/gdi/Path.h"

#include <algorithm>
#include <cmath>

namespace gdi {
namespace {

void Subdivide(PointD p0, PointD c1, PointD c2, PointD p3, int depth, bool whole,
               std::vector<PointD>& out) {
    // Flat enough when each control point lies within a pixel of where a
    // straight line would put it (a third of the way along the chord).
    double e = std::max(
        {std::fabs(c1.x - (2 * p0.x + p3.x) / 3), std::fabs(c1.y - (2 * p0.y + p3.y) / 3),
         std::fabs(c2.x - (p0.x + 2 * p3.x) / 3), std::fabs(c2.y - (p0.y + 2 * p3.y) / 3)});
    bool flat = e <= 1.0;
    if (flat || depth >= 12) {
        out.push_back(whole ? PointD{std::round(p3.x), std::round(p3.y)} : p3);
        return;
    }
    PointD a{(p0.x + c1.x) / 2, (p0.y + c1.y) / 2};
    PointD b{(c1.x + c2.x) / 2, (c1.y + c2.y) / 2};
    PointD c{(c2.x + p3.x) / 2, (c2.y + p3.y) / 2};
    PointD ab{(a.x + b.x) / 2, (a.y + b.y) / 2};
    PointD bc{(b.x + c.x) / 2, (b.y + c.y) / 2};
    PointD m{(ab.x + bc.x) / 2, (ab.y + bc.y) / 2};
    Subdivide(p0, a, ab, m, depth + 1, whole, out);
    Subdivide(m, bc, c, p3, depth + 1, whole, out);
}

}  // namespace

void FlattenBezier(PointD p0, PointD c1, PointD c2, PointD p3, std::vector<PointD>& out,
                   bool wholePoints) {
    Subdivide(p0, c1, c2, p3, 0, wholePoints, out);
}

void Path::EnsureFigure(PointD from) {
    if (!figureOpen_) MoveTo(from);
}

// Line points land on whole device points, as the platform keeps its paths;
// Bezier control points keep their fractions until the curve is flattened
// (to whole points as well).
static PointD Whole(PointD p) {
    return {std::floor(p.x + 0.5), std::floor(p.y + 0.5)};
}

void Path::MoveTo(PointD p) {
    p = Whole(p);
    // A move right after a move replaces it: empty figures are not kept.
    if (!types.empty() && types.back() == PT_MOVETO) {
        points.back() = p;
    } else {
        points.push_back(p);
        types.push_back(PT_MOVETO);
    }
    figureOpen_ = true;
}

void Path::LineTo(PointD from, PointD p) {
    EnsureFigure(from);
    points.push_back(Whole(p));
    types.push_back(PT_LINETO);
}

void Path::BezierTo(PointD from, PointD c1, PointD c2, PointD p) {
    EnsureFigure(from);
    points.push_back(c1);
    points.push_back(c2);
    points.push_back(p);
    types.insert(types.end(), 3, PT_BEZIERTO);
}

void Path::CloseFigure() {
    if (!figureOpen_ || types.empty()) return;
    if (types.back() != PT_MOVETO) types.back() |= PT_CLOSEFIGURE;
    figureOpen_ = false;
}

Path::Polylines Path::Flatten() const {
    Polylines out;
    size_t n = points.size();
    int figureStart = -1;
    auto finish = [&](bool closed) {
        if (figureStart < 0) return;
        out.counts.push_back(int(out.points.size()) - figureStart);
        out.closed.push_back(closed);
        figureStart = -1;
    };
    for (size_t i = 0; i < n; ++i) {
        BYTE t = types[i] & ~PT_CLOSEFIGURE;
        if (t == PT_MOVETO || figureStart < 0) {
            finish(false);
            figureStart = int(out.points.size());
            out.points.push_back(points[i]);
            if (t == PT_MOVETO) continue;
        }
        if (t == PT_BEZIERTO && i + 2 < n) {
            FlattenBezier(out.points.back(), points[i], points[i + 1], points[i + 2], out.points,
                          true);
            i += 2;
        } else {
            out.points.push_back(points[i]);
        }
        if (types[i] & PT_CLOSEFIGURE) finish(true);
    }
    finish(false);
    return out;
}

void Path::FlattenInPlace() {
    Polylines f = Flatten();
    std::vector<PointD> pts;
    std::vector<BYTE> tps;
    size_t k = 0;
    for (size_t fig = 0; fig < f.counts.size(); ++fig) {
        for (int j = 0; j < f.counts[fig]; ++j, ++k) {
            pts.push_back(f.points[k]);
            tps.push_back(j == 0 ? PT_MOVETO : PT_LINETO);
        }
        if (f.closed[fig] && tps.back() != PT_MOVETO) tps.back() |= PT_CLOSEFIGURE;
    }
    points = std::move(pts);
    types = std::move(tps);
}

}  // namespace gdi
