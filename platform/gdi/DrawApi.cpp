// Lines, curves and shapes.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/gdi/Draw.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/RegionOps.h"
#include "platform/gdi/Shapes.h"
#include "platform/gdi/Stroke.h"

using namespace gdi;

namespace {

constexpr double kTwoPi = 6.28318530717958647692;
// Point lists longer than this are refused (a metafile cannot hold more).
constexpr int64_t kMaxPoints = int64_t(1) << 26;

PointD Dev(DeviceContext& dc, double x, double y) {
    PointD p = dc.ToDevice().Apply(x, y);
    return {ClampCoord(p.x), ClampCoord(p.y)};
}

// Device points are snapped to the pixel grid, as the platform's are.
PointD DevI(DeviceContext& dc, double x, double y) {
    PointD p = Dev(dc, x, y);
    return {double(RoundCoord(p.x)), double(RoundCoord(p.y))};
}

// The box of a shape in the space the shape is built in: device pixels with
// the right and bottom edges excluded in compatible mode; logical units
// (transformed point by point later) in advanced mode.
struct Box {
    double l, t, r, b;
    bool device;
};

Box ShapeBox(DeviceContext& dc, int l, int t, int r, int b) {
    if (dc.State().graphicsMode == GM_COMPATIBLE || dc.ToDevice().IsScaleTranslate()) {
        PointD a = DevI(dc, l, t), c = DevI(dc, r, b);
        Box box{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y),
                true};
        if (dc.State().graphicsMode == GM_COMPATIBLE) {
            box.r -= 1;
            box.b -= 1;
        }
        return box;
    }
    return Box{double(std::min(l, r)), double(std::min(t, b)), double(std::max(l, r)),
               double(std::max(t, b)), false};
}

PointD BoxPoint(DeviceContext& dc, const Box& box, PointD p) {
    return box.device ? p : Dev(dc, p.x, p.y);
}

// PS_INSIDEFRAME keeps a wide pen inside the box.
void InsideFrame(DeviceContext& dc, Box& box) {
    const Pen* pen = dc.State().pen.get();
    if (!pen || pen->LineStyle() != PS_INSIDEFRAME || !pen->IsGeometric()) return;
    double w = PenDeviceWidth(dc);
    if (!box.device) w = pen->width;
    if (w <= 1) return;
    double h = w / 2;
    if (box.r - box.l < w || box.b - box.t < w) {
        double cx = (box.l + box.r) / 2, cy = (box.t + box.b) / 2;
        box = Box{cx, cy, cx, cy, box.device};
        return;
    }
    box.l += h;
    box.t += h;
    box.r -= h;
    box.b -= h;
    if (box.device) {
        box.l = std::floor(box.l);
        box.t = std::floor(box.t);
        box.r = std::ceil(box.r);
        box.b = std::ceil(box.b);
    }
}

void AddArc(DeviceContext& dc, const Box& box, double a0, double sweep, Outline& o, bool moveFirst,
            bool lineFirst) {
    std::vector<PointD> bz;
    ArcBeziers(box.l, box.t, box.r, box.b, a0, sweep, bz);
    PointD s = BoxPoint(dc, box, bz[0]);
    if (moveFirst)
        o.MoveTo(s);
    else if (lineFirst)
        o.LineTo(s);
    for (size_t i = 1; i + 2 < bz.size(); i += 3) {
        o.BezierTo(BoxPoint(dc, box, bz[i]), BoxPoint(dc, box, bz[i + 1]),
                   BoxPoint(dc, box, bz[i + 2]));
    }
}

// Whether arcs run the other way round on the device (a mirroring mapping).
bool Mirrored(DeviceContext& dc, const Box& box) {
    return !box.device ? dc.ToDevice().Determinant() < 0 : false;
}

// Start angle and sweep of an arc from its two radial points.
void ArcSweep(DeviceContext& dc, const Box& box, int l, int t, int r, int b, int xs, int ys, int xe,
              int ye, double& a0, double& sweep) {
    double sx = xs, sy = ys, ex = xe, ey = ye;
    double bl = l, bt = t, br = r, bb = b;
    if (box.device) {
        PointD s = DevI(dc, xs, ys), e = DevI(dc, xe, ye);
        sx = s.x;
        sy = s.y;
        ex = e.x;
        ey = e.y;
        bl = box.l;
        bt = box.t;
        br = box.r;
        bb = box.b;
    }
    a0 = ArcAngle(bl, bt, br, bb, sx, sy);
    double a1 = ArcAngle(bl, bt, br, bb, ex, ey);
    bool ccw = dc.State().arcDirection == AD_COUNTERCLOCKWISE;
    if (Mirrored(dc, box)) ccw = !ccw;
    // A device mapping that flips an axis also flips the visual direction.
    if (box.device) {
        const Matrix& m = dc.ToDevice();
        if (m.m11 * m.m22 < 0) ccw = !ccw;
    }
    double d = ccw ? a1 - a0 : a0 - a1;
    while (d <= 1e-12) d += kTwoPi;
    while (d > kTwoPi + 1e-12) d -= kTwoPi;
    sweep = ccw ? d : -d;
}

template <class F>
BOOL WithDc(HDC hdc, F&& f) {
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    return f(*dc) ? TRUE : FALSE;
}

bool ValidCount(int64_t n, int64_t min) {
    return n >= min && n <= kMaxPoints;
}

// The figures of a poly-polyline or poly-polygon, each at least two points,
// as one outline in device coordinates; false for bad counts.
template <typename Count>
bool PolyOutline(DeviceContext& dc, const POINT* pts, const Count* counts, size_t polys, bool close,
                 Outline& o) {
    if (!pts || !counts || polys == 0) return false;
    int64_t total = 0;
    for (size_t i = 0; i < polys; ++i) {
        if (counts[i] < 2) return false;
        total += counts[i];
        if (total > kMaxPoints) return false;
    }
    size_t k = 0;
    for (size_t i = 0; i < polys; ++i) {
        const size_t n = size_t(counts[i]);
        o.MoveTo(DevI(dc, pts[k].x, pts[k].y));
        for (size_t j = 1; j < n; ++j) o.LineTo(DevI(dc, pts[k + j].x, pts[k + j].y));
        if (close) o.Close();
        k += n;
    }
    return true;
}

}  // namespace

extern "C" {

BOOL MoveToEx(HDC hdc, int x, int y, POINT* old) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        if (old) *old = dc.State().curPos;
        dc.State().curPos = POINT{x, y};
        if (dc.State().path.state == Path::State::Open) dc.State().path.MoveTo(DevI(dc, x, y));
        return true;
    });
}

BOOL GetCurrentPositionEx(HDC hdc, POINT* out) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        if (!out) return false;
        *out = dc.State().curPos;
        return true;
    });
}

BOOL LineTo(HDC hdc, int x, int y) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        Outline o;
        o.fromCurrent = true;
        o.MoveTo(DevI(dc, dc.State().curPos.x, dc.State().curPos.y));
        o.LineTo(DevI(dc, x, y));
        Render(dc, o, false);
        dc.State().curPos = POINT{x, y};
        return true;
    });
}

BOOL Polyline(HDC hdc, const POINT* pts, int count) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        if (!pts || !ValidCount(count, 2)) return false;
        Outline o;
        o.MoveTo(DevI(dc, pts[0].x, pts[0].y));
        for (int i = 1; i < count; ++i) o.LineTo(DevI(dc, pts[i].x, pts[i].y));
        Render(dc, o, false);
        return true;
    });
}

BOOL PolylineTo(HDC hdc, const POINT* pts, DWORD count) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        if (!pts || !ValidCount(count, 1)) return false;
        Outline o;
        o.fromCurrent = true;
        o.MoveTo(DevI(dc, dc.State().curPos.x, dc.State().curPos.y));
        for (DWORD i = 0; i < count; ++i) o.LineTo(DevI(dc, pts[i].x, pts[i].y));
        Render(dc, o, false);
        dc.State().curPos = pts[count - 1];
        return true;
    });
}

BOOL PolyPolyline(HDC hdc, const POINT* pts, const DWORD* counts, DWORD polys) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        Outline o;
        if (!PolyOutline(dc, pts, counts, polys, false, o)) return false;
        Render(dc, o, false);
        return true;
    });
}

BOOL PolyPolygon(HDC hdc, const POINT* pts, const INT* counts, int polys) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        Outline o;
        if (polys <= 0 || !PolyOutline(dc, pts, counts, size_t(polys), true, o)) return false;
        Render(dc, o, true);
        return true;
    });
}

BOOL Polygon(HDC hdc, const POINT* pts, int count) {
    if (count < 2) return FALSE;
    return PolyPolygon(hdc, pts, &count, 1);
}

// A path keeps a curve's control points as whole device points. Outside a
// path the curve is flattened on its whole logical points, its flatness
// measured in logical units, and only the vertices are mapped to the device.
static void AddBezier(DeviceContext& dc, Outline& o, POINT from, const POINT* c) {
    if (dc.State().path.state == Path::State::Open) {
        o.BezierTo(DevI(dc, c[0].x, c[0].y), DevI(dc, c[1].x, c[1].y), DevI(dc, c[2].x, c[2].y));
        return;
    }
    auto pt = [](POINT q) { return PointD{double(q.x), double(q.y)}; };
    std::vector<PointD> v;
    FlattenBezier(pt(from), pt(c[0]), pt(c[1]), pt(c[2]), v, true, true);
    for (PointD q : v) o.LineTo(DevI(dc, q.x, q.y));
}

BOOL PolyBezier(HDC hdc, const POINT* pts, DWORD count) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        if (!pts || !ValidCount(count, 1) || (count - 1) % 3 != 0) return false;
        Outline o;
        o.wholePoints = true;
        o.MoveTo(DevI(dc, pts[0].x, pts[0].y));
        for (DWORD i = 1; i + 2 < count; i += 3) AddBezier(dc, o, pts[i - 1], pts + i);
        Render(dc, o, false);
        return true;
    });
}

BOOL PolyBezierTo(HDC hdc, const POINT* pts, DWORD count) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        if (!pts || !ValidCount(count, 3) || count % 3 != 0) return false;
        Outline o;
        o.wholePoints = true;
        o.fromCurrent = true;
        const POINT cur = dc.State().curPos;
        o.MoveTo(DevI(dc, cur.x, cur.y));
        for (DWORD i = 0; i + 2 < count; i += 3) AddBezier(dc, o, i ? pts[i - 1] : cur, pts + i);
        Render(dc, o, false);
        dc.State().curPos = pts[count - 1];
        return true;
    });
}

BOOL PolyDraw(HDC hdc, const POINT* pts, const BYTE* types, int count) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        if (!pts || !types || !ValidCount(count, 1)) return false;
        // Check the whole list first: a bad type draws nothing.
        for (int i = 0; i < count; ++i) {
            BYTE t = types[i] & ~PT_CLOSEFIGURE;
            if (t == PT_BEZIERTO) {
                if (i + 2 >= count || (types[i + 1] & ~PT_CLOSEFIGURE) != PT_BEZIERTO ||
                    (types[i + 2] & ~PT_CLOSEFIGURE) != PT_BEZIERTO)
                    return false;
                i += 2;
            } else if (t != PT_MOVETO && t != PT_LINETO) {
                return false;
            }
        }
        Outline o;
        o.wholePoints = true;
        o.fromCurrent = true;
        POINT cur = dc.State().curPos;
        o.MoveTo(DevI(dc, cur.x, cur.y));
        POINT figureStart = cur;
        for (int i = 0; i < count; ++i) {
            BYTE t = types[i] & ~PT_CLOSEFIGURE;
            if (t == PT_MOVETO) {
                o.MoveTo(DevI(dc, pts[i].x, pts[i].y));
                figureStart = pts[i];
                cur = pts[i];
            } else if (t == PT_LINETO) {
                o.LineTo(DevI(dc, pts[i].x, pts[i].y));
                cur = pts[i];
            } else {
                AddBezier(dc, o, cur, pts + i);
                i += 2;
                cur = pts[i];
            }
            if (types[i] & PT_CLOSEFIGURE) {
                o.Close();
                cur = figureStart;
                // Drawing goes on from the figure's start.
                o.MoveTo(DevI(dc, cur.x, cur.y));
            }
        }
        Render(dc, o, false);
        dc.State().curPos = cur;
        return true;
    });
}

BOOL Rectangle(HDC hdc, int l, int t, int r, int b) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        Box box = ShapeBox(dc, l, t, r, b);
        InsideFrame(dc, box);
        Outline o;
        o.MoveTo(BoxPoint(dc, box, {box.l, box.t}));
        o.LineTo(BoxPoint(dc, box, {box.r, box.t}));
        o.LineTo(BoxPoint(dc, box, {box.r, box.b}));
        o.LineTo(BoxPoint(dc, box, {box.l, box.b}));
        o.Close();
        if (dc.State().path.state == Path::State::Open) {
            // Paths get the figure counter-clockwise from the top-left.
            Outline p;
            p.MoveTo(o.pts[0]);
            p.LineTo(o.pts[3]);
            p.LineTo(o.pts[2]);
            p.LineTo(o.pts[1]);
            p.Close();
            Render(dc, p, true);
            return true;
        }
        Render(dc, o, true);
        return true;
    });
}

// Whether the DC's pen draws one-pixel solid lines outside a path.
static bool ThinSolidPen(DeviceContext& dc) {
    const Pen* pen = dc.State().pen.get();
    if (!pen || pen->IsNull() || !dc.Surface() || dc.State().path.state == Path::State::Open)
        return false;
    return pen->LineStyle() == PS_SOLID && !(pen->IsGeometric() && PenDeviceWidth(dc) > 1.0);
}

// The pixels of the thin digital ellipse centred on c with radii rx, ry whose
// centres lie within the sweep, in order along the sweep. Angles are in
// degrees, measured on the pixel centres' offsets from c rounded to a whole
// point (halves up) divided by ux, uy, so they can be logical or parametric
// angles. A pixel on a radial belongs to a counter-clockwise sweep and not to
// a clockwise one; on a full turn the pixel on the start radial comes last.
// Only rows inside `limit` and columns inside it are made.
static bool ThinArcPixels(PointD c, double rx, double ry, double ux, double uy, double a0Deg,
                          double sweepDeg, const RECT& limit, std::vector<POINT>& ordered) {
    if (!(rx > 0) || !(ry > 0) || rx > (1 << 20) || ry > (1 << 20) || ux == 0 || uy == 0)
        return false;
    const bool full = std::fabs(sweepDeg) >= 360;
    const double sweep = std::fabs(sweepDeg), cx = std::floor(c.x + 0.5),
                 cy = std::floor(c.y + 0.5);
    constexpr double kOnRadial = 1e-7;          // degrees; rounding noise of the two angles
    std::vector<std::pair<double, POINT>> arc;  // degrees from the start, pixel
    for (POINT p : DigitalEllipse(c, rx, ry, limit)) {
        const double a = std::atan2(-(p.y + 0.5 - cy) / uy, (p.x + 0.5 - cx) / ux) * 360 / kTwoPi;
        double along = std::fmod((sweepDeg >= 0 ? a - a0Deg : a0Deg - a) + 720.0, 360.0);
        if (full) {
            if (along < kOnRadial) along = 360;
        } else {
            if (along > 360 - kOnRadial) along = 0;
            const bool inside = sweepDeg >= 0 ? along <= sweep + kOnRadial
                                              : along >= kOnRadial && along < sweep - kOnRadial;
            if (!inside) continue;
        }
        arc.push_back({along, p});
    }
    if (arc.empty()) return false;
    std::stable_sort(arc.begin(), arc.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    ordered.clear();
    for (const auto& q : arc) ordered.push_back(q.second);
    return true;
}

// Whether a wide pen strokes a curve of device radii hx, hy through the
// pixels of its thin digital curve (see ThinArcPixels) rather than through
// points on the exact curve, as the platform's solid wide pens do outside a
// path: the polyline's corners are those pixels' whole points.
static bool WidePenDigitalCurve(DeviceContext& dc, double hx, double hy) {
    const Pen* pen = dc.State().pen.get();
    if (!pen || pen->IsNull() || !dc.Surface() || dc.State().path.state == Path::State::Open)
        return false;
    return pen->LineStyle() == PS_SOLID && pen->IsGeometric() && PenDeviceWidth(dc) > 1.0 &&
           dc.ToDevice().IsScaleTranslate() && hx > 1 && hy > 1 && hx < 4096 && hy < 4096;
}

// The pixels of a wide pen's digital arc of radii hx, hy about c (the thin
// curve's radii are half a pixel less), in order along the sweep.
static bool WideArcPixels(DeviceContext& dc, PointD c, double hx, double hy, double a0Deg,
                          double sweepDeg, std::vector<POINT>& arc) {
    const RECT all{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2};
    return WidePenDigitalCurve(dc, hx, hy) &&
           ThinArcPixels(c, hx - 0.5, hy - 0.5, hx, hy, a0Deg, sweepDeg, all, arc);
}

// A closed digital outline: its pixels go to the pen, the pixels between
// its first and last run on each row to the brush.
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
    if (const Brush* brush = FillBrush(dc, scratch))
        FillSpansBrush(dc, inner.data(), inner.size(), *brush, dc.State().rop2);
    FillSpansSolid(dc, rim.data(), rim.size(), dc.PenColor(), dc.State().rop2);
}

// A device-aligned ellipse or round rectangle (corner ellipses ex x ey)
// drawn with a one-pixel solid pen. An ellipse more than two pixels each way
// is the thin digital ellipse of its box (see DigitalEllipse; radii half a
// pixel less than the box's), filled between its sides; a round rectangle
// with such corners has the quarters of its corner ellipse's at the corners,
// joined by the straight edges. Smaller ones cover the pixels whose centres
// lie inside the shape inscribed in its box; the pen takes the pixels of that
// set next to a pixel outside it (4-neighbours), the brush the rest. Other
// shapes go through the outline.
static bool ThinPenRoundShape(DeviceContext& dc, const Box& box, double ex, double ey) {
    const Pen* pen = dc.State().pen.get();
    if (!pen || !dc.Surface() || !box.device || dc.State().path.state == Path::State::Open)
        return false;
    if (pen->LineStyle() != PS_SOLID || (pen->IsGeometric() && PenDeviceWidth(dc) > 1.0))
        return false;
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
    if (const Brush* brush = FillBrush(dc, scratch))
        FillSpansBrush(dc, inner.data(), inner.size(), *brush, dc.State().rop2);
    FillSpansSolid(dc, rim.data(), rim.size(), dc.PenColor(), dc.State().rop2);
    return true;
}

// A device-aligned ellipse or round rectangle (corner ellipses ex x ey) with
// a solid wide pen: the closed polyline through the pixels of its thin
// digital outline (the ellipse's, or the quarters of the corner ellipse's
// moved out to the corners), filled and stroked.
static bool WidePenRoundShape(DeviceContext& dc, const Box& box, double ex, double ey) {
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
        // Counter-clockwise from the top-right corner.
        const double shift[4][2] = {{sx, 0}, {0, 0}, {0, sy}, {sx, sy}};
        for (int k = 0; k < 4; ++k) {
            if (!WideArcPixels(dc, {l + ew / 2, t + eh / 2}, ew / 2, eh / 2, 90.0 * k, 90, pixels))
                return false;
            add(pixels, shift[k][0], shift[k][1]);
        }
    }
    o.Close();
    Render(dc, o, true);
    return true;
}

BOOL RoundRect(HDC hdc, int l, int t, int r, int b, int ew, int eh) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        Box box = ShapeBox(dc, l, t, r, b);
        InsideFrame(dc, box);
        double w = box.r - box.l, h = box.b - box.t;
        double ex = std::fabs(double(ew)), ey = std::fabs(double(eh));
        if (box.device) {
            const Matrix& m = dc.ToDevice();
            ex = std::fabs(ew * m.m11);
            ey = std::fabs(eh * m.m22);
        }
        ex = std::min(ex, w);
        ey = std::min(ey, h);
        if (ex > 0 && ey > 0 && ThinPenRoundShape(dc, box, ex, ey)) return true;
        if (ex <= 0 || ey <= 0) return Rectangle(hdc, l, t, r, b) != FALSE;
        if (WidePenRoundShape(dc, box, ex, ey)) return true;
        Outline o;
        constexpr double q = kTwoPi / 4;
        // Corners as quarter arcs, counter-clockwise from the top-right.
        Box tr{box.r - ex, box.t, box.r, box.t + ey, box.device};
        Box tl{box.l, box.t, box.l + ex, box.t + ey, box.device};
        Box bl{box.l, box.b - ey, box.l + ex, box.b, box.device};
        Box br{box.r - ex, box.b - ey, box.r, box.b, box.device};
        AddArc(dc, tr, 0, q, o, true, false);
        AddArc(dc, tl, q, q, o, false, true);
        AddArc(dc, bl, 2 * q, q, o, false, true);
        AddArc(dc, br, 3 * q, q, o, false, true);
        o.Close();
        Render(dc, o, true);
        return true;
    });
}

BOOL Ellipse(HDC hdc, int l, int t, int r, int b) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        Box box = ShapeBox(dc, l, t, r, b);
        InsideFrame(dc, box);
        if (ThinPenRoundShape(dc, box, -1, -1) || WidePenRoundShape(dc, box, -1, -1)) return true;
        Outline o;
        AddArc(dc, box, 0, kTwoPi, o, true, false);
        o.Close();
        Render(dc, o, true);
        return true;
    });
}

// An arc with a one-pixel solid pen: the arc's pixels (see ThinArcPixels),
// after the line from the current position to the first of them when
// `fromCurrent` (or to `lineEnd` when given); the last one is left out, as a
// line leaves out its end.
static bool ThinPenArc(DeviceContext& dc, PointD c, double rx, double ry, double ux, double uy,
                       double a0Deg, double sweepDeg, bool fromCurrent,
                       const POINT* lineEnd = nullptr) {
    std::vector<POINT> arc;
    if (!ThinArcPixels(c, rx, ry, ux, uy, a0Deg, sweepDeg, dc.Visible().Bounds(), arc))
        return false;
    if (fromCurrent) {
        Outline o;
        o.MoveTo(DevI(dc, dc.State().curPos.x, dc.State().curPos.y));
        const POINT to = lineEnd ? *lineEnd : arc.front();
        o.LineTo({double(to.x), double(to.y)});
        Render(dc, o, false);
    }
    std::vector<Span> spans;
    for (size_t i = 0; i + 1 < arc.size(); ++i) spans.push_back({arc[i].y, arc[i].x, arc[i].x + 1});
    FillSpansSolid(dc, spans.data(), spans.size(), dc.PenColor(), dc.State().rop2);
    return true;
}

// A chord (or a pie of at most half a turn) with a one-pixel solid pen: the
// arc's pixels, the cosmetic lines closing it (end to start, or end to the
// centre pixel to start), the brush on each row between the outline's first
// and last pixels.
static bool ThinPenChordPie(DeviceContext& dc, const Box& whole, double a0Deg, double sweepDeg,
                            bool pie) {
    if (pie && std::fabs(sweepDeg) > 180) return false;
    const double hx = (whole.r - whole.l) / 2, hy = (whole.b - whole.t) / 2;
    if (!(hx > 1) || !(hy > 1) || whole.r - whole.l > (1 << 16)) return false;
    const RECT limit = dc.Visible().Bounds();
    const RECT rows{int(whole.l) - 2, limit.top, int(whole.r) + 2, limit.bottom};
    const PointD c{(whole.l + whole.r) / 2, (whole.t + whole.b) / 2};
    std::vector<POINT> arc;
    if (!ThinArcPixels(c, hx - 0.5, hy - 0.5, hx, hy, a0Deg, sweepDeg, rows, arc)) return false;
    std::vector<Span> on, off;
    CosmeticStyle solid;
    const RECT all{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2};
    const POINT s0 = arc.front(), e0 = arc.back();
    if (pie) {
        const POINT centre{int(std::floor(c.x + 0.5)), int(std::floor(c.y + 0.5))};
        CosmeticLine(e0, centre, solid, on, off, all);
        CosmeticLine(centre, s0, solid, on, off, all);
    } else {
        CosmeticLine(e0, s0, solid, on, off, all);
    }
    for (POINT p : arc) on.push_back({p.y, p.x, p.x + 1});
    // Each row's outline pixels, then the brush between its first and last.
    std::sort(on.begin(), on.end(),
              [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    std::vector<Span> pen, inner;
    for (size_t i = 0; i < on.size();) {
        size_t j = i;
        std::vector<Span> row;
        for (; j < on.size() && on[j].y == on[i].y; ++j) {
            if (!row.empty() && on[j].x0 <= row.back().x1)
                row.back().x1 = std::max(row.back().x1, on[j].x1);
            else
                row.push_back(on[j]);
        }
        for (size_t k = 0; k < row.size(); ++k) {
            pen.push_back(row[k]);
            if (k + 1 < row.size() && row[k].x1 < row[k + 1].x0)
                inner.push_back({row[k].y, row[k].x1, row[k + 1].x0});
        }
        i = j;
    }
    Brush scratch;
    if (const Brush* brush = FillBrush(dc, scratch))
        FillSpansBrush(dc, inner.data(), inner.size(), *brush, dc.State().rop2);
    FillSpansSolid(dc, pen.data(), pen.size(), dc.PenColor(), dc.State().rop2);
    return true;
}

static BOOL ArcShape(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye,
                     int kind /* 0 arc, 1 arcto, 2 chord, 3 pie */) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        Box box = ShapeBox(dc, l, t, r, b);
        if (kind >= 2) InsideFrame(dc, box);
        double a0, sweep;
        ArcSweep(dc, box, l, t, r, b, xs, ys, xe, ye, a0, sweep);
        // In the compatible mode the box already left out its right and
        // bottom edge; the digital arcs and their radials are measured from
        // the centre of the whole box.
        const double grow = dc.State().graphicsMode == GM_COMPATIBLE ? 1 : 0;
        const Box whole{std::floor(box.l + 0.5), std::floor(box.t + 0.5),
                        std::floor(box.r + 0.5) + grow, std::floor(box.b + 0.5) + grow, true};
        const double hx = (whole.r - whole.l) / 2, hy = (whole.b - whole.t) / 2;
        const PointD c{(whole.l + whole.r) / 2, (whole.t + whole.b) / 2};
        double w0 = 0, wsweep = 0;
        if (box.device) ArcSweep(dc, whole, l, t, r, b, xs, ys, xe, ye, w0, wsweep);
        auto arcToCurrent = [&] {
            PointD end = ArcPoint(box.l, box.t, box.r, box.b, a0 + sweep);
            PointD lp = dc.ToLogical().Apply(end.x, end.y);
            dc.State().curPos = POINT{RoundCoord(lp.x), RoundCoord(lp.y)};
        };
        if (kind >= 2 && box.device && ThinSolidPen(dc) &&
            ThinPenChordPie(dc, whole, w0 * 360 / kTwoPi, wsweep * 360 / kTwoPi, kind == 3))
            return true;
        if (kind <= 1 && box.device && ThinSolidPen(dc) && hx > 1 && hy > 1 &&
            ThinPenArc(dc, c, hx - 0.5, hy - 0.5, hx, hy, w0 * 360 / kTwoPi, wsweep * 360 / kTwoPi,
                       kind == 1)) {
            if (kind == 1) arcToCurrent();
            return true;
        }
        std::vector<POINT> pixels;
        if (box.device &&
            WideArcPixels(dc, c, hx, hy, w0 * 360 / kTwoPi, wsweep * 360 / kTwoPi, pixels)) {
            // A solid wide pen: the polyline through the thin arc's pixels,
            // after the line from the current position (ArcTo) or from the
            // centre rounded (a pie).
            Outline o;
            if (kind == 1) {
                o.fromCurrent = true;
                o.MoveTo(DevI(dc, dc.State().curPos.x, dc.State().curPos.y));
            } else if (kind == 3) {
                o.MoveTo({std::floor(c.x + 0.5), std::floor(c.y + 0.5)});
            }
            for (POINT p : pixels) {
                const PointD q{double(p.x), double(p.y)};
                if (o.pts.empty())
                    o.MoveTo(q);
                else
                    o.LineTo(q);
            }
            if (kind >= 2) o.Close();
            Render(dc, o, kind >= 2);
            if (kind == 1) arcToCurrent();
            return true;
        }
        Outline o;
        if (kind == 1) {
            o.fromCurrent = true;
            o.MoveTo(DevI(dc, dc.State().curPos.x, dc.State().curPos.y));
            AddArc(dc, box, a0, sweep, o, false, true);
        } else if (kind == 3) {
            PointD c = BoxPoint(dc, box, {(box.l + box.r) / 2, (box.t + box.b) / 2});
            if (box.device) c = {std::floor(c.x + 0.5), std::floor(c.y + 0.5)};
            o.MoveTo(c);
            AddArc(dc, box, a0, sweep, o, false, true);
            o.Close();
        } else {
            AddArc(dc, box, a0, sweep, o, true, false);
            if (kind == 2) o.Close();
        }
        Render(dc, o, kind >= 2);
        if (kind == 1) {
            // The current position goes to the arc's end.
            PointD end = o.pts.back();
            POINT lp{RoundCoord(dc.ToLogical().Apply(end.x, end.y).x),
                     RoundCoord(dc.ToLogical().Apply(end.x, end.y).y)};
            dc.State().curPos = lp;
        }
        return true;
    });
}

BOOL Arc(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return ArcShape(hdc, l, t, r, b, xs, ys, xe, ye, 0);
}
BOOL ArcTo(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return ArcShape(hdc, l, t, r, b, xs, ys, xe, ye, 1);
}
BOOL Chord(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return ArcShape(hdc, l, t, r, b, xs, ys, xe, ye, 2);
}
BOOL Pie(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return ArcShape(hdc, l, t, r, b, xs, ys, xe, ye, 3);
}

// AngleArc with a one-pixel solid pen outside a path: the thin digital circle
// of the arc's box (right and bottom edge left out), angles in logical space
// (a mirroring mapping turns the direction round).
static bool ThinPenAngleArc(DeviceContext& dc, int x, int y, double r, double a0Deg,
                            double sweepDeg) {
    if (!ThinSolidPen(dc)) return false;
    const Matrix& m = dc.ToDevice();
    if (!m.IsScaleTranslate() || !dc.MappingValid()) return false;
    // A clockwise arc's line from the current position ends at its exact
    // start point rounded when the digital circle passes through that pixel
    // (the pixel lies on the start radial, just outside the sweep by the
    // pixel-centre measure); otherwise at the first pixel within the sweep.
    const double a0 = a0Deg * kTwoPi / 360;
    const PointD c = Dev(dc, x, y), s = Dev(dc, x + r * std::cos(a0), y - r * std::sin(a0));
    const double rx = r * std::fabs(m.m11) - 0.5, ry = r * std::fabs(m.m22) - 0.5;
    if (!(rx > 0) || !(ry > 0) || rx > (1 << 20) || ry > (1 << 20)) return false;
    const POINT start{int(std::floor(s.x + 0.5)), int(std::floor(s.y + 0.5))};
    bool onCircle = false;
    const bool clockwise = (sweepDeg < 0) == (m.m11 * m.m22 > 0);
    if (clockwise) {
        const RECT one{start.x, start.y, start.x + 1, start.y + 1};
        onCircle = !DigitalEllipse(c, rx, ry, one).empty();
    }
    return ThinPenArc(dc, c, rx, ry, m.m11, m.m22, a0Deg, sweepDeg, true,
                      onCircle ? &start : nullptr);
}

BOOL AngleArc(HDC hdc, int x, int y, DWORD radius, FLOAT start, FLOAT sweep) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        if (radius > 0x7FFFFFFF || !std::isfinite(start) || !std::isfinite(sweep)) return false;
        // A zero radius draws nothing; sweeps beyond a full turn keep only
        // their remainder, as the reference renderer draws them.
        if (radius == 0) return true;
        const double r = radius;
        double sweepDeg = std::fabs(sweep) > 360 ? std::fmod(double(sweep), 360.0) : double(sweep);
        double a0 = start * kTwoPi / 360, sw = sweepDeg * kTwoPi / 360;
        if (ThinPenAngleArc(dc, x, y, r, start, sweepDeg)) {
            dc.State().curPos =
                POINT{RoundCoord(x + r * std::cos(a0 + sw)), RoundCoord(y - r * std::sin(a0 + sw))};
            return true;
        }
        // The circle is the one inscribed in the box from (x - r, y - r) to
        // (x + r, y + r) with the right and bottom edge left out, as a box is
        // in the compatible mode: on the device its centre and radii are half
        // a pixel less. It is drawn as a polyline through whole device points
        // about a pixel apart.
        const Matrix& m = dc.ToDevice();
        const PointD c = Dev(dc, x, y);
        double kx = std::hypot(m.m11, m.m12), ky = std::hypot(m.m21, m.m22);
        if (!m.IsScaleTranslate()) kx = ky = std::sqrt(std::fabs(m.Determinant()));
        const double rx = r * kx, ry = r * ky;
        const double fx = rx > 0.5 ? (rx - 0.5) / rx : 0, fy = ry > 0.5 ? (ry - 0.5) / ry : 0;
        Outline o;
        o.fromCurrent = true;
        o.MoveTo(DevI(dc, dc.State().curPos.x, dc.State().curPos.y));
        // The angles are in logical space whatever the mapping.
        auto onCircle = [&](double a) {
            const PointD q = Dev(dc, x + r * std::cos(a), y - r * std::sin(a));
            const double qx = c.x + (q.x - c.x) * fx - 0.5, qy = c.y + (q.y - c.y) * fy - 0.5;
            return PointD{std::floor(qx + 0.5), std::floor(qy + 0.5)};
        };
        o.LineTo(onCircle(a0));
        std::vector<POINT> arc;
        if (WidePenDigitalCurve(dc, rx, ry) &&
            ThinArcPixels(c, rx - 0.5, ry - 0.5, m.m11, m.m22, start, sweepDeg,
                          RECT{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2}, arc)) {
            // Through the thin circle's pixels within the sweep (angles in
            // logical space), between the rounded ends.
            for (POINT p : arc) o.LineTo({double(p.x), double(p.y)});
        } else {
            const double length = std::fabs(sw) * std::max(rx, ry);
            const int n = int(std::clamp(std::ceil(length), 1.0, 4096.0));
            for (int i = 1; i < n; ++i) o.LineTo(onCircle(a0 + sw * i / n));
        }
        o.LineTo(onCircle(a0 + sw));
        const PointD end{x + r * std::cos(a0 + sw), y - r * std::sin(a0 + sw)};
        Render(dc, o, false);
        dc.State().curPos = POINT{RoundCoord(end.x), RoundCoord(end.y)};
        return true;
    });
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
    auto dc = LookupDc(hdc);
    if (!dc) return CLR_INVALID;
    Bitmap* bm = dc->Surface();
    if (!bm || !dc->MappingValid()) return CLR_INVALID;
    POINT p = dc->LpToDpRounded(POINT{x, y});
    if (!dc->Visible().Contains(p.x, p.y)) return CLR_INVALID;
    uint32_t v = bm->ToNative(dc->ResolveColor(color));
    bm->SetNative(p.x, p.y, v);
    return bm->FromNative(v);
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color) {
    return SetPixel(hdc, x, y, color) != CLR_INVALID ? TRUE : FALSE;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    auto dc = LookupDc(hdc);
    if (!dc) return CLR_INVALID;
    Bitmap* bm = dc->Surface();
    if (!bm || !dc->MappingValid()) return CLR_INVALID;
    POINT p = dc->LpToDpRounded(POINT{x, y});
    if (!dc->Visible().Contains(p.x, p.y)) return CLR_INVALID;
    return bm->GetPixel(p.x, p.y);
}

}  // extern "C"

namespace {

// A logical rectangle as device spans (any transform), right and bottom
// edges excluded.
std::vector<Span> RectSpans(DeviceContext& dc, const RECT& rc) {
    const Matrix& m = dc.ToDevice();
    RECT limit = dc.Visible().Bounds();
    if (m.IsScaleTranslate()) {
        RECT d = LogicalRectToDevice(dc, rc.left, rc.top, rc.right, rc.bottom);
        std::vector<Span> spans;
        int t = std::max(d.top, limit.top), b = std::min(d.bottom, limit.bottom);
        int l = std::max(d.left, limit.left), r = std::min(d.right, limit.right);
        if (l < r)
            for (int y = t; y < b; ++y) spans.push_back({y, l, r});
        return spans;
    }
    PointD p[4] = {m.Apply(rc.left, rc.top), m.Apply(rc.right, rc.top),
                   m.Apply(rc.right, rc.bottom), m.Apply(rc.left, rc.bottom)};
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
    FillSpansSolid(*dc, spans.data(), spans.size(), 0, R2_NOT);
    return TRUE;
}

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
