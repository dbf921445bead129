// The pixels of thin digital arcs, and the arcs, chords and pies drawn
// through them (see DigitalCurve.h).
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gdi/DigitalCurve.h"
#include "platform/gdi/DrawCommon.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/Shapes.h"
#include "platform/gdi/Stroke.h"

namespace gdi::draw {

bool WideCurvePen(DeviceContext& dc) {
    const Pen* pen = dc.State().pen.get();
    return pen && pen->IsGeometric() &&
           (PenDeviceWidth(dc) > 1.0 || pen->width > 1 || pen->width < -1);
}

bool ThinSolidPen(DeviceContext& dc) {
    const Pen* pen = dc.State().pen.get();
    if (!pen || pen->IsNull() || !dc.Surface() || dc.State().path.state == Path::State::Open)
        return false;
    return pen->LineStyle() == PS_SOLID && !WideCurvePen(dc);
}

// Takes the pixels of the whole ellipse, gives each its distance in degrees along the sweep, drops
// those outside it and sorts the rest by that distance. False leaves `ordered` untouched; on true
// it holds at least one pixel, which callers rely on for front() and back().
bool ThinArcPixels(PointD c, double rx, double ry, double ux, double uy, double a0Deg,
                   double sweepDeg, const RECT& limit, std::vector<POINT>& ordered,
                   ArcMeasure measure) {
    // Written as !(rx > 0) so that a NaN radius is refused too.
    if (!(rx > 0) || !(ry > 0) || rx > (1 << 20) || ry > (1 << 20) || ux == 0 || uy == 0)
        return false;
    const bool full = std::fabs(sweepDeg) >= 360;
    // The centre the angles are measured from: rounded (halves up), rounded
    // down for AngleArc's corner measure, or exact.
    auto centre = [measure](double v) {
        // A centre at 7.5 becomes 8 for kCentres, 7 for kInnerCorners and stays 7.5 for
        // kExactCentre.
        return measure == ArcMeasure::kExactCentre    ? v
               : measure == ArcMeasure::kInnerCorners ? std::floor(v)
                                                      : std::floor(v + 0.5);
    };
    const double sweep = std::fabs(sweepDeg), cx = centre(c.x), cy = centre(c.y);
    constexpr double kOnRadial = 1e-7;  // degrees; rounding noise of the two angles
    auto along = [&](double dx, double dy) {
        const double a = std::atan2(-dy / uy, dx / ux) * 360 / kTwoPi;
        // Degrees travelled from the start radial in the direction of the sweep. Counter-clockwise
        // from 350, a pixel at 10 gives 10 - 350 + 720 = 380, so 20. The 720 keeps the fmod
        // argument from going negative for start angles within 540 either way.
        return std::fmod((sweepDeg >= 0 ? a - a0Deg : a0Deg - a) + 720.0, 360.0);
    };
    // Half a pixel towards the centre on each axis: an offset of 2.5 becomes 2 and -0.5 becomes 0.
    auto inward = [](double d) { return d > 0 ? d - 0.5 : d < 0 ? d + 0.5 : 0.0; };
    struct Item {
        double along, byCentre;
        POINT p;
    };
    std::vector<Item> arc;
    for (POINT p : DigitalEllipse(c, rx, ry, limit)) {
        const double dx = p.x + 0.5 - cx, dy = p.y + 0.5 - cy;
        const double byCentre = along(dx, dy);
        double at = byCentre;
        if (measure == ArcMeasure::kInnerCorners) {
            const double ix = inward(dx), iy = inward(dy);
            if (ix != 0 || iy != 0) at = along(ix, iy);
            // A corner on the start radial belongs to the side its pixel's
            // centre lies on; one on the end radial is left out.
            if (at < kOnRadial || at > 360 - kOnRadial) at = byCentre < 180 ? 0 : 360;
            if (!full && at > sweep - kOnRadial) continue;
            arc.push_back({at, byCentre, p});
            continue;
        }
        if (full) {
            if (at < kOnRadial) at = 360;
        } else {
            // An angle a hair before the start radial is rounding noise and counts as on it; left
            // near 360 it would fail the counter-clockwise test below.
            if (at > 360 - kOnRadial) at = 0;
            // For a quarter turn, pixels at 0 and at 90 along the sweep are both kept
            // counter-clockwise and both dropped clockwise.
            const bool inside =
                sweepDeg >= 0 ? at <= sweep + kOnRadial : at >= kOnRadial && at < sweep - kOnRadial;
            if (!inside) continue;
        }
        arc.push_back({at, at, p});
    }
    if (arc.empty()) return false;
    // Inner corners can share an angle: offsets (2.5, 0.5) and (3.5, 0.5) both move onto the
    // horizontal axis. The pixel centre's angle then decides the order.
    std::stable_sort(arc.begin(), arc.end(), [](const Item& a, const Item& b) {
        return a.along != b.along ? a.along < b.along : a.byCentre < b.byCentre;
    });
    ordered.clear();
    for (const Item& q : arc) ordered.push_back(q.p);
    return true;
}

bool WidePenDigitalCurve(DeviceContext& dc, double hx, double hy) {
    const Pen* pen = dc.State().pen.get();
    if (!pen || pen->IsNull() || !dc.Surface() || dc.State().path.state == Path::State::Open)
        return false;
    return pen->LineStyle() == PS_SOLID && WideCurvePen(dc) && dc.ToDevice().IsScaleTranslate() &&
           hx > 1 && hy > 1 && hx < 4096 && hy < 4096;
}

bool WideArcPixels(DeviceContext& dc, PointD c, double hx, double hy, double a0Deg, double sweepDeg,
                   std::vector<POINT>& arc, ArcMeasure measure) {
    // Not cut to the visible region, because the stroke needs every corner of the polyline. Half
    // the int range on each side keeps right minus left at 2147483647, which still fits an int.
    const RECT all{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2};
    // A box 10 wide has hx 5, and its outermost pixel centres lie 4.5 from the middle. Angles are
    // still scaled by the full hx and hy.
    return WidePenDigitalCurve(dc, hx, hy) &&
           ThinArcPixels(c, hx - 0.5, hy - 0.5, hx, hy, a0Deg, sweepDeg, all, arc, measure);
}

bool ThinPenArc(DeviceContext& dc, PointD c, double rx, double ry, double ux, double uy,
                double a0Deg, double sweepDeg, bool fromCurrent, const POINT* lineEnd,
                ArcMeasure measure) {
    std::vector<POINT> arc;
    if (!ThinArcPixels(c, rx, ry, ux, uy, a0Deg, sweepDeg, dc.Visible().Bounds(), arc, measure))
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

bool ThinPenChordPie(DeviceContext& dc, const Box& whole, double a0Deg, double sweepDeg, bool pie) {
    const double hx = (whole.r - whole.l) / 2, hy = (whole.b - whole.t) / 2;
    if (!(hx > 1) || !(hy > 1) || whole.r - whole.l > (1 << 16)) return false;
    const RECT limit = dc.Visible().Bounds();
    // Only rows are cut to the visible region. Columns keep the whole box and a margin of 2,
    // because the gaps to fill are found between a row's runs, even when one of them is out of
    // view.
    const RECT rows{int(whole.l) - 2, limit.top, int(whole.r) + 2, limit.bottom};
    const PointD c{(whole.l + whole.r) / 2, (whole.t + whole.b) / 2};
    std::vector<POINT> arc;
    if (!ThinArcPixels(c, hx - 0.5, hy - 0.5, hx, hy, a0Deg, sweepDeg, rows, arc)) return false;
    std::vector<Span> on, off;
    CosmeticStyle solid;
    const RECT all{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2};
    const POINT s0 = arc.front(), e0 = arc.back();
    if (pie) {
        // The radials meet at the box's centre rounded down, as the
        // platform halves the box in whole pixels.
        const POINT centre{int(std::floor(c.x)), int(std::floor(c.y))};
        CosmeticLine(e0, centre, solid, on, off, all);
        CosmeticLine(centre, s0, solid, on, off, all);
    } else {
        CosmeticLine(e0, s0, solid, on, off, all);
    }
    for (POINT p : arc) on.push_back({p.y, p.x, p.x + 1});
    // Each row's outline pixels, then the brush between them. A pie of more
    // than half a turn is not convex: a gap between two runs of its outline
    // is inside when the centre of its middle pixel lies within the sweep.
    const bool concave = pie && std::fabs(sweepDeg) > 180;
    auto insideSweep = [&](int x, int y) {
        const double a = std::atan2(-(y + 0.5 - c.y) / hy, (x + 0.5 - c.x) / hx) * 360 / kTwoPi;
        const double along = std::fmod((sweepDeg >= 0 ? a - a0Deg : a0Deg - a) + 720.0, 360.0);
        return along <= std::fabs(sweepDeg);
    };
    std::sort(on.begin(), on.end(),
              [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    std::vector<Span> pen, inner;
    for (size_t i = 0; i < on.size();) {
        size_t j = i;
        std::vector<Span> row;
        for (; j < on.size() && on[j].y == on[i].y; ++j) {
            // Spans that overlap or touch become one run: [2, 5) and [5, 6) give [2, 6). A pixel
            // shared by the arc and a closing line is thus painted once; under a mode such as
            // R2_XORPEN a second pass would undo the first.
            if (!row.empty() && on[j].x0 <= row.back().x1)
                row.back().x1 = std::max(row.back().x1, on[j].x1);
            else
                row.push_back(on[j]);
        }
        for (size_t k = 0; k < row.size(); ++k) {
            pen.push_back(row[k]);
            // x1 is exclusive: a run ending at 4 and the next starting at 9 leave pixels 4 to 8,
            // and (4 + 9 - 1) / 2 = 6 is the middle one.
            if (k + 1 < row.size() && row[k].x1 < row[k + 1].x0 &&
                (!concave || insideSweep((row[k].x1 + row[k + 1].x0 - 1) / 2, row[k].y)))
                inner.push_back({row[k].y, row[k].x1, row[k + 1].x0});
        }
        i = j;
    }
    Brush scratch;
    // Without a brush only the outline is drawn. Gaps and runs share no pixel, so rop2 is applied
    // to each one once.
    if (const Brush* brush = FillBrush(dc, scratch))
        FillSpansBrush(dc, inner.data(), inner.size(), *brush, dc.State().rop2);
    FillSpansSolid(dc, pen.data(), pen.size(), dc.PenColor(), dc.State().rop2);
    return true;
}

}  // namespace gdi::draw
