// Rectangles, round rectangles and ellipses: through the digital outline
// where the platform draws one (see DigitalCurve.h), else through the exact
// outline in the shape's box.
#include <algorithm>
#include <cmath>

#include "platform/gdi/DigitalCurve.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/DrawCommon.h"

using namespace gdi;
using namespace gdi::draw;

extern "C" {

BOOL Rectangle(HDC hdc, int l, int t, int r, int b) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        Box box = ShapeBox(dc, l, t, r, b);
        // Must follow ShapeBox, because it shrinks the finished box before any corner is taken
        // from it.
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
            // Reads the corners back as 0, 3, 2, 1, which relies on the outline above having
            // stored exactly one point per corner.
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

BOOL RoundRect(HDC hdc, int l, int t, int r, int b, int ew, int eh) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        Box box = ShapeBox(dc, l, t, r, b);
        InsideFrame(dc, box);
        double w = box.r - box.l, h = box.b - box.t;
        double ex = std::fabs(double(ew)), ey = std::fabs(double(eh));
        // Corner sizes must be in the same space as the box. Under a scale of 2, ew = 10 becomes
        // 20 pixels; a logical box keeps 10.
        if (box.device) {
            const Matrix& m = dc.ToDevice();
            ex = std::fabs(ew * m.m11);
            ey = std::fabs(eh * m.m22);
        }
        // A corner can't be larger than the box, so opposite arcs at most touch. A box without
        // width or height brings the size to 0 or below and ends up as a rectangle.
        ex = std::min(ex, w);
        ey = std::min(ey, h);
        if (ex > 0 && ey > 0 && ThinPenRoundShape(dc, box, ex, ey)) return true;
        // Passes on the original coordinates, not the box: Rectangle builds and shrinks its own,
        // so the pen inset isn't applied twice.
        if (ex <= 0 || ey <= 0) return Rectangle(hdc, l, t, r, b) != FALSE;
        if (WidePenRoundShape(dc, box, ex, ey)) return true;
        Outline o;
        constexpr double q = kTwoPi / 4;
        // Corners as quarter arcs, counter-clockwise from the top-right.
        Box tr{box.r - ex, box.t, box.r, box.t + ey, box.device};
        Box tl{box.l, box.t, box.l + ex, box.t + ey, box.device};
        Box bl{box.l, box.b - ey, box.l + ex, box.b, box.device};
        Box br{box.r - ex, box.b - ey, box.r, box.b, box.device};
        // Only the first arc moves. Each later one draws a line to its start, which makes the top,
        // left and bottom sides, and Close adds the right side.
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
        // The helpers are tried in turn and the first to return true ends the call; the Bezier
        // outline is built only when both decline.
        if (ThinPenRoundShape(dc, box, -1, -1) || WidePenRoundShape(dc, box, -1, -1)) return true;
        Outline o;
        AddArc(dc, box, 0, kTwoPi, o, true, false);
        o.Close();
        Render(dc, o, true);
        return true;
    });
}

}  // extern "C"
