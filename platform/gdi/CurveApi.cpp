// Beziers drawn directly: PolyBezier, PolyBezierTo and PolyDraw.
#include <vector>

#include "platform/gdi/Draw.h"
#include "platform/gdi/DrawCommon.h"

using namespace gdi;
using namespace gdi::draw;

extern "C" {

// A path keeps a curve's control points as whole device points. Outside a
// path the curve is flattened on its whole logical points, its flatness
// measured in logical units and its vertices rounded to whole logical points,
// and only then mapped to the device: a curve played at twice or half the
// size bends at the same places.
static void AddBezier(DeviceContext& dc, Outline& o, POINT from, const POINT* c) {
    if (dc.State().path.state == Path::State::Open) {
        o.BezierTo(DevI(dc, c[0].x, c[0].y), DevI(dc, c[1].x, c[1].y), DevI(dc, c[2].x, c[2].y));
        return;
    }
    auto pt = [](POINT q) { return PointD{double(q.x), double(q.y)}; };
    std::vector<PointD> v;
    FlattenBezier(pt(from), pt(c[0]), pt(c[1]), pt(c[2]), v, true);
    for (PointD q : v) o.LineTo(DevI(dc, q.x, q.y));
}

BOOL PolyBezier(HDC hdc, const POINT* pts, DWORD count) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        // One start point plus three points per curve: counts of 4 and 7 fit, 5 and 6 do not.
        if (!pts || !ValidCount(count, 1) || (count - 1) % 3 != 0) return false;
        Outline o;
        o.wholePoints = true;
        o.MoveTo(DevI(dc, pts[0].x, pts[0].y));
        // Each curve starts at the end point of the one before: i = 1 uses points 0 to 3, and i =
        // 4 uses points 3 to 6.
        for (DWORD i = 1; i + 2 < count; i += 3) AddBezier(dc, o, pts[i - 1], pts + i);
        Render(dc, o, false);
        return true;
    });
}

BOOL PolyBezierTo(HDC hdc, const POINT* pts, DWORD count) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        // The start is the current position and not in the list, so the count must be a multiple
        // of three.
        if (!pts || !ValidCount(count, 3) || count % 3 != 0) return false;
        Outline o;
        o.wholePoints = true;
        o.fromCurrent = true;
        const POINT cur = dc.State().curPos;
        o.MoveTo(DevI(dc, cur.x, cur.y));
        for (DWORD i = 0; i + 2 < count; i += 3) AddBezier(dc, o, i ? pts[i - 1] : cur, pts + i);
        Render(dc, o, false);
        // The current position is logical, so it takes the caller's last point and not the mapped
        // one.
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
                // A curve needs three entries in a row of the Bezier type. A list that ends after
                // two of them fails on the count test before the types beyond its end are read.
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
        // Until the first PT_MOVETO, a close returns to the position held before the call.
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
                // The index moves to the curve's third point before the close flag is tested, so a
                // flag on the first two points has no effect. The check loop above skips by the
                // same step.
                i += 2;
                cur = pts[i];
            }
            if (types[i] & PT_CLOSEFIGURE) {
                o.Close();
                // After a move to (0,0), a line to (10,0) and a closing line to (10,10), the
                // position is (0,0) again, and that is what the DC keeps if the list ends here.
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

}  // extern "C"
