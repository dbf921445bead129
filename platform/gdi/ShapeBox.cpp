/*
 * Works out the box a shape is built in and generates arcs inside it. ShapeBox chooses device
 * pixels or logical units and records this in the box's device flag, which the other functions
 * follow. A caller makes the box, lets InsideFrame shrink it, then adds points through BoxPoint or
 * AddArc, which map logical points to the device last.
 */
#include "platform/gdi/ShapeBox.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/DrawCommon.h"
#include "platform/gdi/Shapes.h"

namespace gdi::draw {

Box ShapeBox(DeviceContext& dc, int l, int t, int r, int b) {
    if (dc.State().graphicsMode == GM_COMPATIBLE || dc.ToDevice().IsScaleTranslate()) {
        PointD a = DevI(dc, l, t), c = DevI(dc, r, b);
        Box box{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y),
                true};
        if (dc.State().graphicsMode == GM_COMPATIBLE) {
            // A shape from 0 to 10 gets edges at 0 and 9 here. A box of no width ends up with r
            // one less than l.
            box.r -= 1;
            box.b -= 1;
        }
        return box;
    }
    // Under rotation or shear the box would not stay upright on the device, so it is kept in
    // logical units.
    return Box{double(std::min(l, r)), double(std::min(t, b)), double(std::max(l, r)),
               double(std::max(t, b)), false};
}

PointD BoxPoint(DeviceContext& dc, const Box& box, PointD p) {
    return box.device ? p : Dev(dc, p.x, p.y);
}

void InsideFrame(DeviceContext& dc, Box& box) {
    const Pen* pen = dc.State().pen.get();
    if (!pen || pen->LineStyle() != PS_INSIDEFRAME || !pen->IsGeometric()) return;
    double w = PenDeviceWidth(dc);
    if (!box.device) w = pen->width;
    if (w <= 1) return;
    double h = w / 2;
    // A box narrower than the pen collapses to its centre point, since the inset would turn its
    // edges inside out.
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
        // Half of an odd width falls between pixels: for a pen of 3, edges 0 and 9 become 1.5 and
        // 7.5, then 1 and 8.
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
    // bz[0] is the start point, and each further group of three holds two control points and an
    // end point.
    for (size_t i = 1; i + 2 < bz.size(); i += 3) {
        o.BezierTo(BoxPoint(dc, box, bz[i]), BoxPoint(dc, box, bz[i + 1]),
                   BoxPoint(dc, box, bz[i + 2]));
    }
}

bool Mirrored(DeviceContext& dc, const Box& box) {
    return !box.device ? dc.ToDevice().Determinant() < 0 : false;
}

void ArcSweep(DeviceContext& dc, const Box& box, int l, int t, int r, int b, int xs, int ys, int xe,
              int ye, double& a0, double& sweep) {
    double sx = xs, sy = ys, ex = xe, ey = ye;
    double bl = l, bt = t, br = r, bb = b;
    // A device box already has its final edges, so those replace l, t, r and b, and the radial
    // points are mapped to match.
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

}  // namespace gdi::draw
