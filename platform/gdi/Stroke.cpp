#include "platform/gdi/Stroke.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/Raster.h"
#include "platform/gdi/RowOrder.h"

namespace gdi {
namespace {

constexpr double kPi = 3.14159265358979323846;

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Inlined whatever the compiler thinks: it runs for every pixel of a thin line.
[[gnu::always_inline]] inline void AddPixel(std::vector<Span>& v, int x, int y) {
    if (!v.empty() && v.back().y == y) {
        if (v.back().x1 == x) {
            ++v.back().x1;
            return;
        }
        if (v.back().x0 == x + 1) {
            --v.back().x0;
            return;
        }
    }
    v.push_back({y, x, x + 1});
}

// AddPixel for the k pixels along row y from x, one step of sx apart: the
// rest of a run just widens the span its first pixel went into.
[[gnu::always_inline]] inline void AddRun(std::vector<Span>& v, int64_t x, int y, int64_t k,
                                          int sx) {
    AddPixel(v, int(x), y);
    Span& s = v.back();
    if (sx > 0 && s.x1 == x + 1) {
        s.x1 = int(x + k);
        return;
    }
    if (sx < 0 && s.x0 == x) {
        s.x0 = int(x - (k - 1));
        return;
    }
    for (int64_t t = 1; t < k; ++t) AddPixel(v, int(x + sx * t), y);
}

// Dash and gap lengths in pixels for a pen drawn one pixel wide. A
// geometric pen's own style is in logical units, `scale` pixels each.
std::vector<int> CosmeticPattern(const Pen& pen, double scale) {
    switch (pen.LineStyle()) {
        case PS_DASH:
            return {18, 6};
        case PS_DOT:
            return {3, 3};
        case PS_DASHDOT:
            return {9, 6, 3, 6};
        case PS_DASHDOTDOT:
            return {9, 3, 3, 3, 3, 3};
        case PS_ALTERNATE:
            return {1, 1};
        case PS_USERSTYLE: {
            std::vector<int> p;
            for (DWORD d : pen.userStyle) {
                if (!pen.IsGeometric()) {
                    p.push_back(int(std::min<DWORD>(d, 1 << 20)));
                    continue;
                }
                // A length that is not nothing stays at least one pixel.
                const double px = std::min(double(d) * scale, double(1 << 20));
                p.push_back(d == 0 ? 0 : std::max(1, int(std::lround(px))));
            }
            int total = 0;
            for (int v : p) total += v;
            if (total == 0) p.clear();
            return p;
        }
        default:
            return {};
    }
}

// Dash and gap lengths in pixels for a pen drawn `w` pixels wide: the stock
// styles in widths, a user style in logical units (`scale` pixels each). A
// dashed pen of CreatePen is one unit wide, drawn wider only when the picture
// is played larger: its one-pixel pattern grows with it.
std::vector<double> GeometricPattern(const Pen& pen, double w, double scale) {
    if (pen.Type() == OBJ_PEN) {
        std::vector<double> p;
        for (int d : CosmeticPattern(pen, scale)) p.push_back(d * w);
        return p;
    }
    switch (pen.LineStyle()) {
        case PS_DASH:
            return {3 * w, w};
        case PS_DOT:
            return {w, w};
        case PS_DASHDOT:
            return {3 * w, w, w, w};
        case PS_DASHDOTDOT:
            return {3 * w, w, w, w, w, w};
        case PS_USERSTYLE: {
            std::vector<double> p;
            double total = 0;
            for (DWORD d : pen.userStyle) {
                p.push_back(double(d) * scale);
                total += p.back();
            }
            if (total <= 0) p.clear();
            return p;
        }
        default:
            return {};
    }
}

double Cross(PointD a, PointD b) {
    return a.x * b.y - a.y * b.x;
}

// Outline pieces wholly outside this device box are dropped (set while an
// outline is built for drawing): a huge shape seen through a small bitmap
// costs only what can be seen.
thread_local const RECT* tCull = nullptr;

bool Culled(double x0, double y0, double x1, double y1) {
    return tCull && (x1 < tCull->left - 1 || x0 > tCull->right + 1 || y1 < tCull->top - 1 ||
                     y0 > tCull->bottom + 1);
}

// Set (with tCull) while an outline is built for pixels rather than for a
// path: then a pixel is covered when its centre is inside, which is the same
// as its integer point inside the outline moved up-left by half a pixel
// (less a hair, so a centre exactly on the outline counts on the right and
// bottom side only). The body of a segment between whole points instead has
// its corners put on whole points (see SnapOffset) and is filled by the
// polygon rule, as the platform draws such segments.
thread_local bool tPixels = false;

// Set while an outline is built for pixels: whole-width round dots at whole
// points go here as the spans of their rows rather than as staircase
// polygons (the same pixels), so a wide curve's joins, one per pixel of its
// path, are not scanned as thousands of overlapping polygons.
thread_local std::vector<Span>* tDots = nullptr;

enum class Piece { kFree, kSnapped };

void AddPolygon(std::vector<PointD>& pts, std::vector<int>& counts, std::vector<PointD> poly,
                Piece piece = Piece::kFree) {
    if (poly.size() < 3) return;
    if (tCull && piece == Piece::kFree) {
        constexpr double kCentre = 0.5 - 1.0 / 4096;
        for (PointD& q : poly) {
            q.x -= kCentre;
            q.y -= kCentre;
        }
    }
    if (tCull) {
        double x0 = poly[0].x, x1 = x0, y0 = poly[0].y, y1 = y0;
        for (const PointD& q : poly) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        if (Culled(x0, y0, x1, y1)) return;
    }
    double area = 0;
    for (size_t i = 0; i < poly.size(); ++i) area += Cross(poly[i], poly[(i + 1) % poly.size()]);
    if (area == 0) return;
    if (area < 0) std::reverse(poly.begin(), poly.end());
    pts.insert(pts.end(), poly.begin(), poly.end());
    counts.push_back(int(poly.size()));
}

void AddCircle(std::vector<PointD>& pts, std::vector<int>& counts, PointD c, double r) {
    if (!(r > 0) || !std::isfinite(r) || Culled(c.x - r, c.y - r, c.x + r, c.y + r)) return;
    int n = int(std::clamp(std::ceil(kPi * r), 8.0, 256.0));
    if (tCull) {
        // A circle holding the whole visible box (a dot of a hugely wide pen)
        // covers it as the box itself does, with four edges instead of n.
        const RECT& v = *tCull;
        const double inner = r * std::cos(kPi / n) - 2;
        auto inside = [&](double x, double y) { return std::hypot(x - c.x, y - c.y) < inner; };
        const double x0 = v.left - 2.0, y0 = v.top - 2.0, x1 = v.right + 2.0, y1 = v.bottom + 2.0;
        if (inside(x0, y0) && inside(x1, y0) && inside(x0, y1) && inside(x1, y1)) {
            AddPolygon(pts, counts, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
            return;
        }
    }
    // A wide stroke puts a circle on every vertex: the unit circle of each
    // vertex count is worked out once per thread.
    thread_local std::vector<PointD> unit[257];
    std::vector<PointD>& u = unit[n];
    if (u.empty()) {
        for (int i = 0; i < n; ++i) {
            double a = 2 * kPi * i / n;
            u.push_back({std::cos(a), std::sin(a)});
        }
    }
    std::vector<PointD> poly(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        poly[size_t(i)] = {c.x + r * u[size_t(i)].x, c.y + r * u[size_t(i)].y};
    AddPolygon(pts, counts, std::move(poly));
}

bool IsWhole(PointD q) {
    return q.x == std::floor(q.x) && q.y == std::floor(q.y);
}

// A round cap or join. A whole width w at a whole point is the disc of the
// w x w pixel box around the point (for an odd width the box of the point's
// own pixel and r = (w - 1) / 2 pixels each side; for an even one the box
// whose corner is the point): the pixels whose centres (u, v) from the box's
// centre have (|u| + 0.07)^2 + (|v| + 0.07)^2 < (w / 2)^2, a hair inside the
// round outline (a plus sign for width 3; width 6 leaves out the offsets
// (2.5, 1.5), width 16 (6.5, 4.5) but not (7.5, 2.5)). Each is a staircase
// polygon filled by the polygon rule.
void AddDot(std::vector<PointD>& pts, std::vector<int>& counts, PointD v, double h, double snapH) {
    const double w = 2 * snapH;
    if (tPixels && IsWhole(v) && w == std::floor(w) && w >= 1 && w <= 64) {
        constexpr double kInset = 0.07;
        const int n = int(w);
        const bool odd = n % 2 == 1;
        const double limit = (w / 2) * (w / 2);
        // Rows of the box from its top, as offsets from the point's row; for
        // an odd width the box is centred on the point's pixel.
        const int top = odd ? -(n - 1) / 2 : -n / 2;
        if (Culled(v.x - n, v.y - n, v.x + n, v.y + n)) return;
        auto inside = [&](double u, double cy) {
            return (u + kInset) * (u + kInset) + cy * cy < limit;
        };
        std::vector<PointD> right, left;
        for (int dy = top; dy < top + n; ++dy) {
            const double cy = std::fabs(odd ? dy : dy + 0.5) + kInset;
            // Odd: the centre pixel and k each side, at offsets 1 .. k; even:
            // k each side, at offsets 0.5 .. k - 0.5.
            int k = 0;
            if (odd) {
                if (!inside(0, cy)) continue;
                while (k + 1 < n && inside(k + 1, cy)) ++k;
            } else {
                while (k < n && inside(k + 0.5, cy)) ++k;
                if (k == 0) continue;
            }
            const double x0 = v.x - k, x1 = odd ? v.x + k + 1 : v.x + k;
            if (tDots) {
                const double y = v.y + dy;
                const double a = std::max(x0, double(tCull->left)),
                             b = std::min(x1, double(tCull->right));
                if (y >= tCull->top && y < tCull->bottom && a < b)
                    tDots->push_back({int(y), int(a), int(b)});
                continue;
            }
            right.push_back({x1, v.y + dy});
            right.push_back({x1, v.y + dy + 1});
            left.push_back({x0, v.y + dy});
            left.push_back({x0, v.y + dy + 1});
        }
        if (tDots) return;
        right.insert(right.end(), left.rbegin(), left.rend());
        AddPolygon(pts, counts, std::move(right), Piece::kSnapped);
        return;
    }
    AddCircle(pts, counts, v, h);
}

// Where the corner of a segment body between whole points lands, as an
// offset from its whole end point. Across a horizontal or vertical segment
// halves round up, so an odd width spreads evenly around the centre line.
// Across a sloped segment the corner on the right-hand side (positive x) goes
// out to the next whole point strictly beyond in both coordinates while the
// one on the left rounds to nearest: the platform's sloped strokes are that
// much wider on their right. So a whole offset still moves one further (x
// from 2 to 3 across a 3:4 segment five wide; (4, -3) to (5, -4) across one
// ten wide).
PointD SnapOffset(PointD o, bool axisAligned) {
    if (axisAligned || o.x <= 0) return {std::floor(o.x + 0.5), std::floor(o.y + 0.5)};
    return {std::floor(o.x) + 1, o.y < 0 ? std::ceil(o.y) - 1 : std::floor(o.y) + 1};
}

// The corner, on side `side` (+1 or -1 of the normal), that the body of the
// segment a-b between whole points has at its end `end` (a or b).
PointD SnappedCorner(PointD end, PointD a, PointD b, double side, double snapH) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    const double nx = -(dy / len) * snapH, ny = dx / len * snapH;
    // Worked out as the body's own corners are, to the last bit.
    const PointD q = side > 0 ? PointD{end.x + nx, end.y + ny} : PointD{end.x - nx, end.y - ny};
    const PointD s = SnapOffset({q.x - end.x, q.y - end.y}, dx == 0 || dy == 0);
    return {end.x + s.x, end.y + s.y};
}

// The convex hull of a few points, counter-clockwise.
std::vector<PointD> ConvexHull(std::vector<PointD> p) {
    std::sort(p.begin(), p.end(),
              [](PointD a, PointD b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    p.erase(std::unique(p.begin(), p.end(),
                        [](PointD a, PointD b) { return a.x == b.x && a.y == b.y; }),
            p.end());
    if (p.size() < 3) return p;
    std::vector<PointD> h(2 * p.size());
    size_t k = 0;
    auto turn = [](PointD o, PointD a, PointD b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && turn(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    h.resize(k - 1);
    return h;
}

// Outline of one open or closed polyline of a solid wide pen.
void OutlinePolyline(const std::vector<PointD>& in, bool closed, DWORD cap, DWORD join, double w,
                     double miterLimit, std::vector<PointD>& pts, std::vector<int>& counts) {
    // A figure that is only a move draws nothing.
    if (in.size() < 2) return;
    std::vector<PointD> p;
    for (const PointD& q : in)
        if (p.empty() || q.x != p.back().x || q.y != p.back().y) p.push_back(q);
    if (closed && p.size() > 1 && p.front().x == p.back().x && p.front().y == p.back().y)
        p.pop_back();
    double h = w / 2;
    // A width a mapping scale has moved off a whole number by a hair still
    // snaps as that whole number would.
    const double snapH = std::fabs(w - std::round(w)) < 1.0 / 256 ? std::round(w) / 2 : h;
    if (p.size() == 1) {
        // A lone point: round and square caps still draw a dot.
        if (cap == PS_ENDCAP_ROUND && !closed) AddDot(pts, counts, p[0], h, snapH);
        if (cap == PS_ENDCAP_SQUARE && !closed)
            AddPolygon(pts, counts,
                       {{p[0].x - h, p[0].y - h},
                        {p[0].x + h, p[0].y - h},
                        {p[0].x + h, p[0].y + h},
                        {p[0].x - h, p[0].y + h}});
        return;
    }
    size_t n = p.size();
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        PointD a = p[i], b = p[(i + 1) % n];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        const bool snap = tPixels && IsWhole(a) && IsWhole(b);
        const double hs = snap ? snapH : h;
        double ux = dx / len, uy = dy / len;
        double nx = -uy * hs, ny = ux * hs;
        if (!closed && cap == PS_ENDCAP_SQUARE) {
            if (i == 0) a = {a.x - ux * hs, a.y - uy * hs};
            if (i == segs - 1) b = {b.x + ux * hs, b.y + uy * hs};
        }
        if (snap) {
            const PointD pa = p[i], pb = p[(i + 1) % n];
            const bool axis = dx == 0 || dy == 0;
            auto corner = [&](PointD end, PointD q) {
                PointD o = SnapOffset({q.x - end.x, q.y - end.y}, axis);
                return PointD{end.x + o.x, end.y + o.y};
            };
            AddPolygon(pts, counts,
                       {corner(pa, {a.x + nx, a.y + ny}), corner(pb, {b.x + nx, b.y + ny}),
                        corner(pb, {b.x - nx, b.y - ny}), corner(pa, {a.x - nx, a.y - ny})},
                       Piece::kSnapped);
            continue;
        }
        AddPolygon(pts, counts,
                   {{a.x + nx, a.y + ny},
                    {b.x + nx, b.y + ny},
                    {b.x - nx, b.y - ny},
                    {a.x - nx, a.y - ny}});
    }
    // Joins at inner vertices (and all vertices of a closed figure).
    for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
        PointD prev = p[(i + n - 1) % n], v = p[i], next = p[(i + 1) % n];
        if (join == PS_JOIN_ROUND) {
            AddDot(pts, counts, v, h, snapH);
            continue;
        }
        PointD d0{v.x - prev.x, v.y - prev.y}, d1{next.x - v.x, next.y - v.y};
        double l0 = std::hypot(d0.x, d0.y), l1 = std::hypot(d1.x, d1.y);
        d0 = {d0.x / l0, d0.y / l0};
        d1 = {d1.x / l1, d1.y / l1};
        double turn = Cross(d0, d1);
        if (std::fabs(turn) < 1e-9) continue;
        // The outer side of the turn.
        double s = turn > 0 ? -1 : 1;
        PointD o0{v.x - d0.y * h * s, v.y + d0.x * h * s};
        PointD o1{v.x - d1.y * h * s, v.y + d1.x * h * s};
        const bool snapped = tPixels && IsWhole(prev) && IsWhole(v) && IsWhole(next);
        // The miter's direction and the cosine of half its angle, if drawn.
        PointD bisector{};
        double cosMiter = 0;
        if (join == PS_JOIN_MITER) {
            double cosHalf = std::sqrt(std::max(0.0, (1 + (d0.x * d1.x + d0.y * d1.y)) / 2));
            if (cosHalf > 1e-9 && 1 / cosHalf <= miterLimit) {
                PointD bis{o0.x + o1.x - 2 * v.x, o0.y + o1.y - 2 * v.y};
                double bl = std::hypot(bis.x, bis.y);
                if (bl > 1e-12) {
                    bisector = {bis.x / bl, bis.y / bl};
                    cosMiter = cosHalf;
                }
            }
        }
        auto tip = [&](double half) {
            const double m = half / cosMiter;
            return PointD{v.x + bisector.x * m, v.y + bisector.y * m};
        };
        if (cosMiter > 0)
            AddPolygon(pts, counts, {v, o0, tip(h), o1});
        else
            AddPolygon(pts, counts, {v, o0, o1});
        // Bodies between whole points have their corners snapped and are
        // filled by the polygon rule, unlike the join above: the hull of the
        // two bodies' corners at the vertex closes the gap between them, its
        // edges meeting theirs exactly, so no pixel inside the stroke is left
        // out.
        if (snapped) {
            std::vector<PointD> hull = {
                SnappedCorner(v, prev, v, s, snapH), SnappedCorner(v, prev, v, -s, snapH),
                SnappedCorner(v, v, next, s, snapH), SnappedCorner(v, v, next, -s, snapH)};
            if (cosMiter > 0) hull.push_back(tip(snapH));
            AddPolygon(pts, counts, ConvexHull(std::move(hull)), Piece::kSnapped);
        }
    }
    if (!closed && cap == PS_ENDCAP_ROUND) {
        AddDot(pts, counts, p.front(), h, snapH);
        AddDot(pts, counts, p.back(), h, snapH);
    }
}

// Splits a polyline into dashes of the pattern (lengths along the line).
std::vector<std::vector<PointD>> Dashes(const std::vector<PointD>& p, bool closed,
                                        const std::vector<double>& pattern) {
    std::vector<std::vector<PointD>> out;
    std::vector<PointD> pts = p;
    if (closed && !p.empty()) pts.push_back(p.front());
    size_t idx = 0;
    double left = pattern[0];
    bool on = true;
    std::vector<PointD> cur;
    if (!pts.empty()) cur.push_back(pts[0]);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        PointD a = pts[i], b = pts[i + 1];
        double len = std::hypot(b.x - a.x, b.y - a.y), done = 0;
        while (len - done > left) {
            done += left;
            PointD m{a.x + (b.x - a.x) * done / len, a.y + (b.y - a.y) * done / len};
            if (on) {
                cur.push_back(m);
                out.push_back(cur);
            }
            cur.assign(1, m);
            on = !on;
            idx = (idx + 1) % pattern.size();
            left = pattern[idx];
            if (out.size() > 100000) return out;
        }
        left -= len - done;
        if (on)
            cur.push_back(b);
        else
            cur.assign(1, b);
    }
    if (on && cur.size() > 1) out.push_back(cur);
    return out;
}

}  // namespace

void CosmeticLine(POINT a, POINT b, CosmeticStyle& style, std::vector<Span>& on,
                  std::vector<Span>& off, const RECT& limit) {
    int64_t dx = int64_t(b.x) - a.x, dy = int64_t(b.y) - a.y;
    int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    bool xMajor = adx >= ady;
    int64_t steps = xMajor ? adx : ady;
    if (steps == 0) return;
    int64_t major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    // Steps whose major coordinate lies inside the limit.
    int64_t lo = 0, hi = steps;
    {
        int64_t start = xMajor ? a.x : a.y, s = xMajor ? sx : sy;
        int64_t mn = xMajor ? limit.left : limit.top, mx = xMajor ? limit.right : limit.bottom;
        if (s > 0) {
            lo = std::max<int64_t>(lo, mn - start);
            hi = std::min<int64_t>(hi, mx - start);
        } else {
            lo = std::max<int64_t>(lo, start - (mx - 1));
            hi = std::min<int64_t>(hi, start - mn + 1);
        }
    }
    const int minorSign = xMajor ? sy : sx;
    int total = 0;
    for (int v : style.pattern) total += v;
    // The minor coordinate rounds to nearest; exact halves go to the smaller
    // coordinate whichever way the line runs. m = floor(num / den), stepped
    // with its remainder.
    const int64_t den = 2 * major;
    int64_t num = 2 * lo * minor + major - (minorSign < 0 ? 0 : 1);
    // A line starting inside the limit has m = 0: no division for it.
    int64_t m = num >= 0 && num < den ? 0 : FloorDiv(num, den), rem = num - m * den;
    if (total == 0 && xMajor && 4 * minor <= major && hi - lo >= 16) {
        // Solid, flat and not short: the steps between two moves of the
        // minor coordinate are one row's run of four or more (their columns
        // are all inside the limit), added at once.
        int64_t from = lo;
        auto flush = [&](int64_t to) {
            const int64_t y = a.y + sy * m;
            if (to > from && y >= limit.top && y < limit.bottom)
                AddRun(on, a.x + sx * from, int(y), to - from, sx);
        };
        for (int64_t i = lo; i < hi; ++i, rem += 2 * minor) {
            if (rem >= den) {
                flush(i);
                rem -= den;
                ++m;
                from = i;
            }
        }
        flush(hi);
        return;
    }
    for (int64_t i = lo; i < hi; ++i, rem += 2 * minor) {
        if (rem >= den) {
            rem -= den;
            ++m;
        }
        int64_t x = xMajor ? a.x + sx * i : a.x + sx * m;
        int64_t y = xMajor ? a.y + sy * m : a.y + sy * i;
        if (x < limit.left || x >= limit.right || y < limit.top || y >= limit.bottom) continue;
        bool isOn = true;
        if (total > 0) {
            int64_t q = (style.pos + i) % total;
            size_t k = 0;
            while (q >= style.pattern[k]) {
                q -= style.pattern[k];
                ++k;
            }
            isOn = (k % 2) == 0;
        }
        AddPixel(isOn ? on : off, int(x), int(y));
    }
    if (total > 0) style.pos = int((style.pos + steps) % total);
}

// Device pixels per logical unit along a geometric pen's lines.
double StyleScale(DeviceContext& dc) {
    const Matrix& m = dc.ToDevice();
    const double s =
        dc.State().graphicsMode == GM_COMPATIBLE ? std::fabs(m.m11) : std::hypot(m.m11, m.m12);
    return std::isfinite(s) ? s : 1;
}

double PenDeviceWidth(DeviceContext& dc) {
    const Pen* pen = dc.State().pen.get();
    if (!pen || !pen->IsGeometric()) return 1;
    // The width as a vector from the logical origin, carried through the
    // whole mapping with both ends on whole device points; its length cut
    // down to a whole pixel. So a width of 1 played at twice the size is two
    // pixels, and one that ends up under a pixel (or a hair over) is one.
    const Matrix& m = dc.ToDevice();
    const PointD a = m.Apply(0, 0), b = m.Apply(pen->width, 0);
    const double w = std::floor(std::hypot(std::floor(b.x + 0.5) - std::floor(a.x + 0.5),
                                           std::floor(b.y + 0.5) - std::floor(a.y + 0.5)));
    // Wider than the coordinate range is as good as infinitely wide.
    if (!std::isfinite(w) || w > kCoordLimit) return kCoordLimit;
    return std::max(1.0, w);
}

void WideOutline(const std::vector<Figure>& figs, const Pen& pen, double w, double styleScale,
                 double miterLimit, std::vector<PointD>& pts, std::vector<int>& counts,
                 const RECT* cull, std::vector<Span>* dots) {
    struct CullScope {
        CullScope(const RECT* r, std::vector<Span>* d) {
            tCull = r;
            tPixels = r != nullptr;
            tDots = r ? d : nullptr;
        }
        ~CullScope() {
            tCull = nullptr;
            tPixels = false;
            tDots = nullptr;
        }
    } scope(cull, dots);
    DWORD cap = pen.EndCap(), join = pen.Join();
    std::vector<double> pattern = GeometricPattern(pen, w, styleScale);
    for (const Figure& f : figs) {
        if (f.pts.empty()) continue;
        if (pattern.empty()) {
            OutlinePolyline(f.pts, f.closed, cap, join, w, miterLimit, pts, counts);
        } else {
            for (auto& d : Dashes(f.pts, f.closed, pattern))
                OutlinePolyline(d, false, cap, join, w, miterLimit, pts, counts);
        }
    }
}

bool PenSpans(DeviceContext& dc, const std::vector<Figure>& figs, std::vector<Span>& on,
              std::vector<Span>& off) {
    const auto pen = dc.State().pen;
    if (!pen || pen->IsNull() || !dc.Surface()) return false;
    double w = PenDeviceWidth(dc);
    RECT limit = dc.Visible().Bounds();
    if (!pen->IsGeometric() || w <= 1.0) {
        CosmeticStyle style;
        style.pattern = CosmeticPattern(*pen, StyleScale(dc));
        for (const Figure& f : figs) {
            if (f.pts.empty()) continue;
            std::vector<POINT> p;
            for (const PointD& q : f.pts) p.push_back(POINT{RoundCoord(q.x), RoundCoord(q.y)});
            if (f.closed) p.push_back(p.front());
            for (size_t i = 0; i + 1 < p.size(); ++i)
                CosmeticLine(p[i], p[i + 1], style, on, off, limit);
        }
        if (dc.State().bkMode != OPAQUE) off.clear();
        return true;
    }
    std::vector<PointD> pts;
    std::vector<int> counts;
    std::vector<Span> dots;
    WideOutline(figs, *pen, w, StyleScale(dc), dc.State().miterLimit, pts, counts, &limit, &dots);
    // The outline comes back in pixel terms (see tPixels).
    if (!counts.empty())
        on = ScanPolygons(pts.data(), counts.data(), int(counts.size()), WINDING, limit);
    if (!dots.empty()) {
        // The dots joined with the rest, each pixel once: both in order of
        // row and start (the outline's spans come so), merged, and a row's
        // spans joined where they overlap or touch.
        auto before = [](const Span& a, const Span& b) {
            return a.y < b.y || (a.y == b.y && a.x0 < b.x0);
        };
        SortByRow(
            dots, [](const Span& sp) { return sp.y; }, [](const Span& sp) { return sp.x0; });
        std::vector<Span> joined;
        joined.reserve(on.size() + dots.size());
        size_t i = 0, j = 0;
        while (i < on.size() || j < dots.size()) {
            const bool fromOn = j == dots.size() || (i < on.size() && !before(dots[j], on[i]));
            const Span& sp = fromOn ? on[i++] : dots[j++];
            if (fromOn && (sp.y < limit.top || sp.y >= limit.bottom)) continue;
            if (!joined.empty() && joined.back().y == sp.y && sp.x0 <= joined.back().x1)
                joined.back().x1 = std::max(joined.back().x1, sp.x1);
            else
                joined.push_back(sp);
        }
        on.swap(joined);
    }
    return true;
}

void StrokeFigures(DeviceContext& dc, const std::vector<Figure>& figs) {
    const auto pen = dc.State().pen;
    if (!pen || pen->IsNull() || !dc.Surface()) return;
    int rop2 = dc.State().rop2;
    std::vector<Span> on, off;
    if (!pen->IsGeometric() || PenDeviceWidth(dc) <= 1.0) {
        // Cosmetic pens are drawn segment by segment through a small buffer,
        // so long polylines stay in cache.
        const COLORREF color = dc.PenColor(), bk = dc.State().bkColor;
        const bool opaque = dc.State().bkMode == OPAQUE;
        const RECT limit = dc.Visible().Bounds();
        auto flush = [&]() {
            FillSpansSolid(dc, on.data(), on.size(), color, rop2);
            if (opaque && !off.empty()) FillSpansSolid(dc, off.data(), off.size(), bk, rop2);
            on.clear();
            off.clear();
        };
        CosmeticStyle style;
        style.pattern = CosmeticPattern(*pen, StyleScale(dc));
        for (const Figure& f : figs) {
            if (f.pts.empty()) continue;
            POINT first{RoundCoord(f.pts[0].x), RoundCoord(f.pts[0].y)}, prev = first;
            for (size_t i = 1; i <= f.pts.size(); ++i) {
                POINT next;
                if (i < f.pts.size())
                    next = POINT{RoundCoord(f.pts[i].x), RoundCoord(f.pts[i].y)};
                else if (f.closed)
                    next = first;
                else
                    break;
                CosmeticLine(prev, next, style, on, off, limit);
                prev = next;
                if (on.size() + off.size() > 4096) flush();
            }
        }
        flush();
        return;
    }
    if (!PenSpans(dc, figs, on, off)) return;
    Brush solid;
    const Brush* b = pen->brush.get();
    if (!b || pen->dcPen) {
        solid.color = dc.PenColor();
        b = &solid;
    }
    FillSpansBrush(dc, on.data(), on.size(), *b, rop2);
}

void FillFigures(DeviceContext& dc, const std::vector<Figure>& figs, int fillMode, bool leavePen) {
    Brush scratch;
    const Brush* b = FillBrush(dc, scratch);
    if (!b || !dc.Surface()) return;
    std::vector<PointD> pts;
    std::vector<int> counts;
    for (const Figure& f : figs) {
        if (f.pts.size() < 2) continue;
        pts.insert(pts.end(), f.pts.begin(), f.pts.end());
        counts.push_back(int(f.pts.size()));
    }
    if (counts.empty()) return;
    std::vector<Span> spans = ScanPolygons(pts.data(), counts.data(), int(counts.size()), fillMode,
                                           dc.Visible().Bounds());
    // Pixels the pen will draw are left to the pen, so a ROP2 that is not
    // idempotent still touches each pixel once.
    std::vector<Span> on, off;
    // Only a ROP2 that reads the destination can tell: otherwise the pen
    // simply overwrites what the fill put there.
    const int rop2 = dc.State().rop2;
    const bool readsDest =
        rop2 != R2_COPYPEN && rop2 != R2_NOTCOPYPEN && rop2 != R2_BLACK && rop2 != R2_WHITE;
    if (leavePen && readsDest && PenSpans(dc, figs, on, off) && !(on.empty() && off.empty())) {
        on.insert(on.end(), off.begin(), off.end());
        Region inner = Region::Combine(Region::FromSpans(spans), Region::FromSpans(on), RGN_DIFF);
        spans.clear();
        for (const RECT& r : inner.Rects())
            for (int y = r.top; y < r.bottom; ++y) spans.push_back({y, r.left, r.right});
    }
    FillSpansBrush(dc, spans.data(), spans.size(), *b, dc.State().rop2);
}

}  // namespace gdi
