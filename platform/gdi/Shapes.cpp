#include "platform/gdi/Shapes.h"

#include <algorithm>
#include <cmath>

namespace gdi {

std::vector<Span> RoundRectSpans(int l, int t, int r, int b, int ew, int eh) {
    std::vector<Span> out;
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    int w = r - l, h = b - t;
    if (w <= 0 || h <= 0) return out;
    ew = std::min(std::abs(ew), w);
    eh = std::min(std::abs(eh), h);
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
    const double rx2 = rx * rx, ry2 = ry * ry;
    auto nearest = [](double v) { return std::floor(v + 0.5); };
    // Columns where the curve is steeper than 45 degrees, one pixel each.
    const double x0 = std::max(double(limit.left), std::floor(c.x - rx) - 1);
    const double x1 = std::min(double(limit.right), std::ceil(c.x + rx) + 1);
    for (double x = x0; x < x1; ++x) {
        const double dx = x + 0.5 - c.x, q = 1 - dx * dx / rx2;
        if (q < 0) continue;
        const double h = ry * std::sqrt(q);
        for (double sign : {-1.0, 1.0}) {
            const double y = nearest(c.y + sign * h - 0.5), dy = y + 0.5 - c.y;
            if (std::fabs(dx) * ry2 <= std::fabs(dy) * rx2 && y >= limit.top && y < limit.bottom)
                out.push_back({int(x), int(y)});
        }
    }
    // Rows where it is flatter, one pixel each.
    const double y0 = std::max(double(limit.top), std::floor(c.y - ry) - 1);
    const double y1 = std::min(double(limit.bottom), std::ceil(c.y + ry) + 1);
    for (double y = y0; y < y1; ++y) {
        const double dy = y + 0.5 - c.y, q = 1 - dy * dy / ry2;
        if (q < 0) continue;
        const double w = rx * std::sqrt(q);
        for (double sign : {-1.0, 1.0}) {
            const double x = nearest(c.x + sign * w - 0.5), dx = x + 0.5 - c.x;
            if (std::fabs(dy) * rx2 <= std::fabs(dx) * ry2 && x >= limit.left && x < limit.right)
                out.push_back({int(x), int(y)});
        }
    }
    std::sort(out.begin(), out.end(),
              [](POINT a, POINT b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    out.erase(std::unique(out.begin(), out.end(),
                          [](POINT a, POINT b) { return a.x == b.x && a.y == b.y; }),
              out.end());
    return out;
}

std::vector<Span> EllipseSpans(int l, int t, int r, int b) {
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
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
    return std::atan2(-(y - cy) * rx, (x - cx) * ry);
}

void ArcBeziers(double l, double t, double r, double b, double a0, double sweep,
                std::vector<PointD>& out) {
    double rx = (r - l) / 2, ry = (b - t) / 2;
    out.push_back(ArcPoint(l, t, r, b, a0));
    int n = std::max(1, int(std::ceil(std::fabs(sweep) / (3.14159265358979323846 / 2) - 1e-9)));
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
