// Shared plumbing of the drawing functions: a figure is built in device
// coordinates, then either appended to the open path or filled and stroked.
#pragma once

#include "platform/gdi/Stroke.h"

namespace gdi {

// A figure segment list that keeps Beziers for the path and flattens them
// for drawing.
struct Outline {
    // types: PT_MOVETO / PT_LINETO / PT_BEZIERTO (PT_CLOSEFIGURE or-ed in).
    std::vector<PointD> pts;
    std::vector<BYTE> types;
    // The first point is the current position: in a path the figure goes on
    // from there instead of starting anew.
    bool fromCurrent = false;
    // Curves given by the caller flatten to whole device points; the curves
    // approximating ellipses and arcs keep fractional points.
    bool wholePoints = false;

    // Room for n more points: a long polyline is then one allocation, not a
    // series of doublings each touching fresh pages.
    void Reserve(size_t n) {
        pts.reserve(pts.size() + n);
        types.reserve(types.size() + n);
    }
    void MoveTo(PointD p) {
        pts.push_back(p);
        types.push_back(PT_MOVETO);
    }
    void LineTo(PointD p) {
        pts.push_back(p);
        types.push_back(PT_LINETO);
    }
    void BezierTo(PointD a, PointD b, PointD c) {
        pts.insert(pts.end(), {a, b, c});
        types.insert(types.end(), 3, PT_BEZIERTO);
    }
    void Close() {
        if (!types.empty()) types.back() |= PT_CLOSEFIGURE;
    }
    std::vector<Figure> Figures() const;
};

// Appends to the DC's open path, or fills (when `fill`) and strokes.
void Render(DeviceContext& dc, const Outline& o, bool fill);

}  // namespace gdi
