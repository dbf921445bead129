// Geometry of the platform's shapes: curved region interiors in device
// pixels, and elliptic arcs as Bezier segments.
#pragma once

#include <vector>

#include "platform/gdi/Geometry.h"

namespace gdi {

// Pixels of the ellipse inscribed in [l, r) x [t, b), one span per row.
std::vector<Span> EllipseSpans(int l, int t, int r, int b);
// Pixels of the rectangle [l, r) x [t, b) with corners rounded by ellipses of
// ew x eh.
std::vector<Span> RoundRectSpans(int l, int t, int r, int b, int ew, int eh);

// The thin digital ellipse centred on c (device coordinates, pixel corners on
// whole numbers) with radii rx, ry: in each octant one pixel per column or
// per row, the one whose centre lies nearest the curve (both where the
// octants meet). Only pixels inside `limit` are made.
std::vector<POINT> DigitalEllipse(PointD c, double rx, double ry, const RECT& limit);

// An elliptic arc of the ellipse inscribed in box (l, t, r, b) from angle a0
// sweeping by `sweep` radians (positive = counter-clockwise as seen with y
// growing downwards). Output: start point, then 3 points per Bezier segment.
void ArcBeziers(double l, double t, double r, double b, double a0, double sweep,
                std::vector<PointD>& out);
// Angle on the ellipse of box (l, t, r, b) where the ray from its centre
// through (x, y) meets it.
double ArcAngle(double l, double t, double r, double b, double x, double y);
// The point at an angle.
PointD ArcPoint(double l, double t, double r, double b, double a);

}  // namespace gdi
