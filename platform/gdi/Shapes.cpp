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

std::vector<Span> EllipseSpans(int l, int t, int r, int b) {
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    return RoundRectSpans(l, t, r, b, r - l, b - t);
}

}  // namespace gdi
