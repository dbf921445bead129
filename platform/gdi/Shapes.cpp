#include "platform/gdi/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/gdi/RowOrder.h"

namespace gdi {

std::vector<Span> RoundRectSpans(int l, int t, int r, int b, int ew, int eh) {
    std::vector<Span> out;
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    int w = r - l, h = b - t;
    if (w <= 0 || h <= 0) return out;
    // The absolute value is taken in 64 bits because the most negative int has no positive
    // counterpart in 32.
    ew = int(std::min<int64_t>(std::abs(int64_t{ew}), w));
    eh = int(std::min<int64_t>(std::abs(int64_t{eh}), h));
    double rx = ew / 2.0, ry = eh / 2.0;
    out.reserve(size_t(h));
    for (int y = t; y < b; ++y) {
        double yc = y + 0.5;
        double inset = 0;
        if (ry > 0 && rx > 0) {
            double dy = 0;
            if (yc < t + ry)
                dy = (t + ry) - yc;
            else if (yc > b - ry)
                dy = yc - (b - ry);
            // Rows between the corner zones keep inset 0. In a 4 x 4 ellipse, row 0 has dy = 1.5
            // and an inset of about 0.68, giving pixels 1 to 2; row 1 has dy = 0.5 and an inset of
            // about 0.06, giving the full row.
            if (dy > 0) {
                double q = 1 - (dy / ry) * (dy / ry);
                inset = q > 0 ? rx - rx * std::sqrt(q) : rx;
            }
        }
        int x0 = int(std::lround(l + inset)), x1 = int(std::lround(r - inset));
        if (x0 < x1) out.push_back({y, x0, x1});
    }
    return out;
}

std::vector<POINT> DigitalEllipse(PointD c, double rx, double ry, const RECT& limit) {
    std::vector<POINT> out;
    if (!(rx > 0) || !(ry > 0)) return out;
    auto nearest = [](double v) { return std::floor(v + 0.5); };
    // One pixel per step along axis u where the curve runs steeper than 45
    // degrees against it, the one nearest the curve on axis v: columns (u = x)
    // and then rows (u = y) cover the four octant pairs.
    auto octants = [&](double cu, double cv, double ru, double rv, double uMin, double uMax,
                       double vMin, double vMax, bool uIsX) {
        const double ru2 = ru * ru, rv2 = rv * rv;
        const double u0 = std::max(uMin, std::floor(cu - ru) - 1);
        const double u1 = std::min(uMax, std::ceil(cu + ru) + 1);
        for (double u = u0; u < u1; ++u) {
            const double du = u + 0.5 - cu, q = 1 - du * du / ru2;
            if (q < 0) continue;
            const double h = rv * std::sqrt(q);
            // A pixel as near the curve as the next one out is taken on the
            // inner side: halves round toward the centre on both sides (but
            // the far side never crosses the near one at a tip).
            const double near = nearest(cv - h - 0.5);
            for (double sign : {-1.0, 1.0}) {
                const double v = sign < 0 ? near : std::max(near, std::ceil(cv + h - 1)),
                             dv = v + 0.5 - cv;
                if (std::fabs(du) * rv2 <= std::fabs(dv) * ru2 && v >= vMin && v < vMax)
                    out.push_back(uIsX ? POINT{int(u), int(v)} : POINT{int(v), int(u)});
            }
        }
    };
    octants(c.x, c.y, rx, ry, limit.left, limit.right, limit.top, limit.bottom, true);
    octants(c.y, c.x, ry, rx, limit.top, limit.bottom, limit.left, limit.right, false);
    SortByRow(
        out, [](POINT p) { return int(p.y); }, [](POINT p) { return int(p.x); });
    out.erase(std::unique(out.begin(), out.end(),
                          [](POINT a, POINT b) { return a.x == b.x && a.y == b.y; }),
              out.end());
    return out;
}

std::vector<Span> EllipseSpans(int l, int t, int r, int b) {
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    // Corners as large as the box leave no straight sides, which makes the rounded rectangle an
    // ellipse.
    return RoundRectSpans(l, t, r, b, r - l, b - t);
}

}  // namespace gdi

namespace gdi {

PointD ArcPoint(double l, double t, double r, double b, double a) {
    double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2;
    return {cx + rx * std::cos(a), cy - ry * std::sin(a)};
}

double ArcAngle(double l, double t, double r, double b, double x, double y) {
    double cx = (l + r) / 2, cy = (t + b) / 2, rx = std::fabs(r - l) / 2, ry = std::fabs(b - t) / 2;
    if (rx == 0 || ry == 0) return std::atan2(-(y - cy), x - cx);
    // Scales the ellipse to a circle first. In the box (0, 0, 20, 10) the corner (20, 0) gives
    // atan2(50, 50), or 45 degrees, though the ray itself looks flatter.
    return std::atan2(-(y - cy) * rx, (x - cx) * ry);
}

void ArcBeziers(double l, double t, double r, double b, double a0, double sweep,
                std::vector<PointD>& out) {
    double rx = (r - l) / 2, ry = (b - t) / 2;
    out.push_back(ArcPoint(l, t, r, b, a0));
    // At most a quarter turn per segment keeps the curve close to the ellipse. The small
    // subtraction stops rounding error from making a full turn five segments instead of four; a
    // zero sweep still gives one.
    int n = std::max(1, int(std::ceil(std::fabs(sweep) / (3.14159265358979323846 / 2) - 1e-9)));
    // k is the control arm length that makes the curve's middle touch the ellipse, about 0.5523
    // for a quarter turn. It takes the sign of the sweep, so both directions work.
    double d = sweep / n, k = 4.0 / 3.0 * std::tan(d / 4);
    for (int i = 0; i < n; ++i) {
        double t0 = a0 + d * i, t1 = a0 + d * (i + 1);
        PointD p0 = ArcPoint(l, t, r, b, t0), p3 = ArcPoint(l, t, r, b, t1);
        // Derivative of (cx + rx cos a, cy - ry sin a).
        PointD d0{-rx * std::sin(t0), -ry * std::cos(t0)},
            d1{-rx * std::sin(t1), -ry * std::cos(t1)};
        out.push_back({p0.x + k * d0.x, p0.y + k * d0.y});
        out.push_back({p3.x - k * d1.x, p3.y - k * d1.y});
        out.push_back(p3);
    }
}

}  // namespace gdi
