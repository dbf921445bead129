// Thin digital ellipses and arcs as the platform draws them outside a path:
// one-pixel solid pens set the pixels of the digital curve itself, solid wide
// pens stroke the polyline through those pixels' whole points. The drawing
// functions return false for a shape they do not draw this way, and the
// caller then goes through the exact outline.
#pragma once

#include <vector>

#include "platform/gdi/ShapeBox.h"

namespace gdi::draw {

// Whether the DC's pen strokes curves as a wide pen: a geometric pen wider
// than a pixel on the device or than one logical unit. One that the mapping
// thins to a pixel still goes through the thin curve's pixels from and to
// its ends rounded on the curve, as a wide pen does, drawn a pixel wide.
bool WideCurvePen(DeviceContext& dc);

// Whether the DC's pen draws one-pixel solid lines outside a path.
bool ThinSolidPen(DeviceContext& dc);

// The pixels of the thin digital ellipse centred on c with radii rx, ry whose
// centres lie within the sweep, in order along the sweep. Angles are in
// degrees, measured on the pixel centres' offsets from c rounded to a whole
// point (halves up) divided by ux, uy, so they can be logical or parametric
// angles. A pixel on a radial belongs to a counter-clockwise sweep and not to
// a clockwise one; on a full turn the pixel on the start radial comes last.
// With kInnerCorners a pixel is measured at its corner nearest the centre
// instead (the whole offsets a quadrant's pixels are stepped in when the
// centre is a pixel corner), the centre rounded down, a corner on the start
// radial going with its pixel's centre and one on the end radial left out:
// AngleArc's sweep, from one whole point to another, ends so. With
// kExactCentre pixel centres are measured from c itself, unrounded, so a
// pixel centred on a radial through c lies on it. Only rows inside `limit`
// and columns inside it are made.
enum class ArcMeasure { kCentres, kInnerCorners, kExactCentre };
bool ThinArcPixels(PointD c, double rx, double ry, double ux, double uy, double a0Deg,
                   double sweepDeg, const RECT& limit, std::vector<POINT>& ordered,
                   ArcMeasure measure = ArcMeasure::kCentres);

// Whether a wide pen strokes a curve of device radii hx, hy through the
// pixels of its thin digital curve (see ThinArcPixels) rather than through
// points on the exact curve, as the platform's solid wide pens do outside a
// path: the polyline's corners are those pixels' whole points.
bool WidePenDigitalCurve(DeviceContext& dc, double hx, double hy);

// The pixels of a wide pen's digital arc of radii hx, hy about c (the thin
// curve's radii are half a pixel less), in order along the sweep.
bool WideArcPixels(DeviceContext& dc, PointD c, double hx, double hy, double a0Deg, double sweepDeg,
                   std::vector<POINT>& arc, ArcMeasure measure = ArcMeasure::kCentres);

// A device-aligned ellipse or round rectangle (corner ellipses ex x ey)
// drawn with a one-pixel solid pen. An ellipse more than two pixels each way
// is the thin digital ellipse of its box (see DigitalEllipse; radii half a
// pixel less than the box's), filled between its sides; a round rectangle
// with such corners has the quarters of its corner ellipse's at the corners,
// joined by the straight edges. Smaller ones cover the pixels whose centres
// lie inside the shape inscribed in its box; the pen takes the pixels of that
// set next to a pixel outside it (4-neighbours), the brush the rest. A null
// pen gives all of these pixels to the brush. Other shapes go through the
// outline.
bool ThinPenRoundShape(DeviceContext& dc, const Box& box, double ex, double ey);

// A device-aligned ellipse or round rectangle (corner ellipses ex x ey) with
// a solid wide pen: the closed polyline through the pixels of its thin
// digital outline (the ellipse's, or the quarters of the corner ellipse's
// moved out to the corners), filled and stroked.
bool WidePenRoundShape(DeviceContext& dc, const Box& box, double ex, double ey);

// An arc with a one-pixel solid pen: the arc's pixels (see ThinArcPixels),
// after the line from the current position to the first of them when
// `fromCurrent` (or to `lineEnd` when given); the last one is left out, as a
// line leaves out its end.
bool ThinPenArc(DeviceContext& dc, PointD c, double rx, double ry, double ux, double uy,
                double a0Deg, double sweepDeg, bool fromCurrent, const POINT* lineEnd = nullptr,
                ArcMeasure measure = ArcMeasure::kCentres);

// A chord or pie with a one-pixel solid pen: the arc's pixels, the cosmetic
// lines closing it (end to start, or end to the centre pixel to start), the
// brush on each row between the outline's runs (for a pie of more than half
// a turn, the gaps that lie inside its sweep).
bool ThinPenChordPie(DeviceContext& dc, const Box& whole, double a0Deg, double sweepDeg, bool pie);

}  // namespace gdi::draw
