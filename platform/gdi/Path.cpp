#include "platform/gdi/Path.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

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

namespace {

// A curve whose control points are all whole device points is halved in
// sixteenths of a pixel (midpoints rounded up), at most 8 times, until it is
// flat; each end point is then rounded to a whole point. This is the
// platform's flattening of such curves: its vertices are these halving points
// and its flatness test is the one below, quantized slope included.
constexpr int kShift = 4;
constexpr int64_t kUnit = int64_t(1) << kShift;  // one pixel in sixteenths

int64_t ToPixels(int64_t v) {
    return (v + kUnit / 2) >> kShift;
}

// Flat when both inner control points lie between the ends along the chord's
// major axis and within a pixel, across it, of the chord as it is stepped: the
// slope is the minor extent in sixteenths over the major extent in whole pixels,
// truncated, and is applied to whole-pixel offsets.
bool IsFlat(const int64_t p[8]) {
    const int64_t dx = p[6] - p[0], dy = p[7] - p[1];
    const int major = std::llabs(dy) <= std::llabs(dx) ? 0 : 1, minor = 1 - major;
    const int64_t from = p[major], to = p[6 + major];
    for (int k : {2, 4}) {
        const int64_t c = p[k + major];
        if (c < from ? c < to : c > to) return false;
    }
    const int64_t run = ToPixels(p[6 + major] - from);
    // A piece whose ends meet has no slope; it is flat only if it stays within a
    // pixel of them (a spike out and back along one line is drawn, not dropped).
    if (run == 0)
        return std::llabs(p[2 + minor] - p[minor]) <= kUnit &&
               std::llabs(p[4 + minor] - p[minor]) <= kUnit;
    const __int128 slope = (p[6 + minor] - p[minor]) / run;
    for (int k : {2, 4}) {
        const __int128 off =
            __int128(p[k + minor] - p[minor]) - slope * ToPixels(p[k + major] - from);
        if (off > kUnit || off < -kUnit) return false;
    }
    return true;
}

void SubdivideFixed(const int64_t p[8], int depth, std::vector<PointD>& out) {
    if (depth >= 8 || IsFlat(p)) {
        out.push_back({double(ToPixels(p[6])), double(ToPixels(p[7]))});
        return;
    }
    auto mid = [](int64_t a, int64_t b) { return (a + b + 1) >> 1; };
    int64_t a[8], b[8];
    for (int k = 0; k < 2; ++k) {
        const int64_t p0 = p[k], c1 = p[2 + k], c2 = p[4 + k], p3 = p[6 + k];
        const int64_t q1 = mid(p0, c1), q2 = mid(c1, c2), q3 = mid(c2, p3);
        const int64_t r1 = mid(q1, q2), r2 = mid(q2, q3), m = mid(r1, r2);
        a[k] = p0, a[2 + k] = q1, a[4 + k] = r1, a[6 + k] = m;
        b[k] = m, b[2 + k] = r2, b[4 + k] = q3, b[6 + k] = p3;
    }
    SubdivideFixed(a, depth + 1, out);
    SubdivideFixed(b, depth + 1, out);
}

// A whole point small enough for sixteenths in 64 bits.
bool IsWhole(PointD q) {
    constexpr double kMax = double(int64_t(1) << 40);
    return q.x == std::floor(q.x) && q.y == std::floor(q.y) && std::fabs(q.x) <= kMax &&
           std::fabs(q.y) <= kMax;
}

}  // namespace

void FlattenBezier(PointD p0, PointD c1, PointD c2, PointD p3, std::vector<PointD>& out,
                   bool wholePoints) {
    if (wholePoints && IsWhole(p0) && IsWhole(c1) && IsWhole(c2) && IsWhole(p3)) {
        auto f = [](double v) { return int64_t(v) * kUnit; };
        const int64_t p[8] = {f(p0.x), f(p0.y), f(c1.x), f(c1.y),
                              f(c2.x), f(c2.y), f(p3.x), f(p3.y)};
        SubdivideFixed(p, 0, out);
        return;
    }
    Subdivide(p0, c1, c2, p3, 0, wholePoints, out);
}

void Path::EnsureFigure(PointD from) {
    if (!figureOpen_) MoveTo(from);
}

// Every point lands on a whole device point, Bezier control points included,
// as the platform keeps its paths; a curve is then flattened on the grid of
// whole points like a curve drawn directly.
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
    points.push_back(Whole(c1));
    points.push_back(Whole(c2));
    points.push_back(Whole(p));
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
