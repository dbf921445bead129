// Arcs, ArcTo, chords, pies and AngleArc: through the digital arc where the
// platform draws one (see DigitalCurve.h), else through the exact arc.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/DigitalCurve.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/DrawCommon.h"
#include "platform/gdi/Shapes.h"

using namespace gdi;
using namespace gdi::draw;

// A pie's radials meet at its box's centre rounded down, the box halved in
// whole pixels, whatever the pen and however much of a turn it sweeps.
static PointD PieCentre(PointD c) {
    return {std::floor(c.x), std::floor(c.y)};
}

extern "C" {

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
            // centre rounded down (a pie).
            Outline o;
            if (kind == 1) {
                o.fromCurrent = true;
                o.MoveTo(DevI(dc, dc.State().curPos.x, dc.State().curPos.y));
            } else if (kind == 3) {
                o.MoveTo(PieCentre(c));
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
            if (box.device) c = PieCentre(c);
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

// AngleArc's circle under a mapping that only scales and moves: its box from
// (x - r, y - r) to (x + r, y + r) carried to the device and rounded to whole
// points, as any box is, so a picture played larger or smaller keeps the
// circle on the pixel grid the same way. The centre and radii are the rounded
// box's.
struct AngleArcCircle {
    PointD c;
    double hx, hy;
};
static AngleArcCircle RoundedCircle(DeviceContext& dc, int x, int y, double r) {
    const PointD a = Dev(dc, x - r, y - r), b = Dev(dc, x + r, y + r);
    const double l = std::floor(a.x + 0.5), t = std::floor(a.y + 0.5);
    const double rr = std::floor(b.x + 0.5), bb = std::floor(b.y + 0.5);
    return {{(l + rr) / 2, (t + bb) / 2}, std::fabs(rr - l) / 2, std::fabs(bb - t) / 2};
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
    const PointD s = Dev(dc, x + r * std::cos(a0), y - r * std::sin(a0));
    const AngleArcCircle circle = RoundedCircle(dc, x, y, r);
    const PointD c = circle.c;
    const double rx = circle.hx - 0.5, ry = circle.hy - 0.5;
    if (!(rx > 0) || !(ry > 0) || rx > (1 << 20) || ry > (1 << 20)) return false;
    const POINT start{int(std::floor(s.x + 0.5)), int(std::floor(s.y + 0.5))};
    bool onCircle = false;
    const bool clockwise = (sweepDeg < 0) == (m.m11 * m.m22 > 0);
    if (clockwise) {
        const RECT one{start.x, start.y, start.x + 1, start.y + 1};
        onCircle = !DigitalEllipse(c, rx, ry, one).empty();
    }
    // The sweep runs between the radials from the centre rounded down (the
    // box halved in whole pixels, as a pie's radials meet) through the start
    // and end points rounded to whole device points, each pixel measured at
    // its corner nearest the centre (see ArcMeasure).
    const double a1 = (a0Deg + sweepDeg) * kTwoPi / 360;
    const PointD e = Dev(dc, x + r * std::cos(a1), y - r * std::sin(a1));
    const double cx = std::floor(c.x), cy = std::floor(c.y);
    auto degrees = [&](double px, double py) {
        return std::atan2(-(std::floor(py + 0.5) - cy) / m.m22,
                          (std::floor(px + 0.5) - cx) / m.m11) *
               360 / kTwoPi;
    };
    const double w0 = degrees(s.x, s.y);
    double wsweep = sweepDeg;
    if (std::fabs(sweepDeg) < 360) {
        double turn = std::fmod(
            (sweepDeg >= 0 ? degrees(e.x, e.y) - w0 : w0 - degrees(e.x, e.y)) + 720.0, 360.0);
        if (turn == 0 && std::fabs(sweepDeg) > 180) turn = 360;
        wsweep = sweepDeg >= 0 ? turn : -turn;
    }
    return ThinPenArc(dc, c, rx, ry, m.m11, m.m22, w0, wsweep, true, onCircle ? &start : nullptr,
                      ArcMeasure::kInnerCorners);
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
        PointD c = Dev(dc, x, y);
        double kx = std::hypot(m.m11, m.m12), ky = std::hypot(m.m21, m.m22);
        if (!m.IsScaleTranslate()) kx = ky = std::sqrt(std::fabs(m.Determinant()));
        double rx = r * kx, ry = r * ky;
        if (m.IsScaleTranslate() && rx < (1 << 20) && ry < (1 << 20)) {
            const AngleArcCircle circle = RoundedCircle(dc, x, y, r);
            c = circle.c, rx = circle.hx, ry = circle.hy;
        }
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
        std::vector<POINT> arc;
        const bool digital =
            WidePenDigitalCurve(dc, rx, ry) &&
            ThinArcPixels(c, rx - 0.5, ry - 0.5, m.m11, m.m22, start, sweepDeg,
                          RECT{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2}, arc,
                          ArcMeasure::kInnerCorners);
        if (digital) {
            // Through the thin circle's pixels within the sweep (angles in
            // logical space, pixels measured at their inner corners as the
            // thin arc's are), between the rounded ends; the line from the
            // current position goes to the start rounded only where the thin
            // circle passes through that pixel, else to the first pixel.
            const PointD from = onCircle(a0);
            const RECT one{int(from.x), int(from.y), int(from.x) + 1, int(from.y) + 1};
            if (!DigitalEllipse(c, rx - 0.5, ry - 0.5, one).empty()) o.LineTo(from);
            for (POINT p : arc) o.LineTo({double(p.x), double(p.y)});
        } else {
            o.LineTo(onCircle(a0));
            const double length = std::fabs(sw) * std::max(rx, ry);
            const int n = int(std::clamp(std::ceil(length), 1.0, 4096.0));
            for (int i = 1; i < n; ++i) o.LineTo(onCircle(a0 + sw * i / n));
        }
        // The end rounded on the circle closes the polyline; a clockwise
        // sweep leaves it out where it lies on the end radial, as a pixel on
        // a radial belongs to counter-clockwise sweeps only.
        const PointD last = onCircle(a0 + sw);
        const double ux = std::cos(a0 + sw) * m.m11, uy = -std::sin(a0 + sw) * m.m22;
        const double lx = last.x - std::floor(c.x), ly = last.y - std::floor(c.y);
        const bool onRadial =
            std::fabs(lx * uy - ly * ux) <= 1e-9 * (std::fabs(lx) + std::fabs(ly));
        const bool clockwise = (sweepDeg < 0) == (m.m11 * m.m22 > 0);
        if (!(digital && clockwise && onRadial && !arc.empty())) o.LineTo(last);
        const PointD end{x + r * std::cos(a0 + sw), y - r * std::sin(a0 + sw)};
        Render(dc, o, false);
        dc.State().curPos = POINT{RoundCoord(end.x), RoundCoord(end.y)};
        return true;
    });
}

}  // extern "C"
