// The box a shape or arc is built in, and an arc's Beziers in that box: in
// device pixels in the compatible mode or under a scale-and-translate
// mapping (right and bottom edge left out in the compatible mode), else in
// logical units mapped point by point; PS_INSIDEFRAME pulls the box in by
// half the pen.
#pragma once

#include "platform/gdi/Draw.h"

namespace gdi::draw {

// The box of a shape in the space the shape is built in: device pixels with
// the right and bottom edges excluded in compatible mode; logical units
// (transformed point by point later) in advanced mode.
struct Box {
    double l, t, r, b;
    bool device;
};

Box ShapeBox(DeviceContext& dc, int l, int t, int r, int b);

// A point of the box's space on the device.
PointD BoxPoint(DeviceContext& dc, const Box& box, PointD p);

// PS_INSIDEFRAME keeps a wide pen inside the box.
void InsideFrame(DeviceContext& dc, Box& box);

// Appends the arc from a0 sweeping by `sweep` radians as Beziers, after a
// move or a line to its start when asked.
void AddArc(DeviceContext& dc, const Box& box, double a0, double sweep, Outline& o, bool moveFirst,
            bool lineFirst);

// Whether arcs run the other way round on the device (a mirroring mapping).
bool Mirrored(DeviceContext& dc, const Box& box);

// Start angle and sweep of an arc from its two radial points.
void ArcSweep(DeviceContext& dc, const Box& box, int l, int t, int r, int b, int xs, int ys, int xe,
              int ye, double& a0, double& sweep);

}  // namespace gdi::draw
