// The path under construction or finished in a DC, in whole device points
// (Bezier control points too), as the platform keeps them.
// Types are the PT_ values; PT_CLOSEFIGURE is or-ed into the last point of a
// closed figure. Every figure starts with a PT_MOVETO point.
#pragma once

#include <vector>

#include "platform/gdi/Geometry.h"

namespace gdi {

class Path {
  public:
    enum class State { None, Open, Closed };

    State state = State::None;
    std::vector<PointD> points;
    std::vector<BYTE> types;

    void Clear() {
        points.clear();
        types.clear();
        figureOpen_ = false;
    }
    void MoveTo(PointD p);
    // Starts a figure at `from` when none is open, then adds the line.
    void LineTo(PointD from, PointD p);
    void BezierTo(PointD from, PointD c1, PointD c2, PointD p);
    void CloseFigure();
    bool Empty() const { return points.empty(); }

    // Figures flattened to polylines (Beziers as FlattenBezier flattens them).
    // closed[i] says whether figure i was closed.
    struct Polylines {
        std::vector<PointD> points;
        std::vector<int> counts;
        std::vector<bool> closed;
    };
    Polylines Flatten() const;
    // Replaces the Beziers by line segments.
    void FlattenInPlace();

  private:
    void EnsureFigure(PointD from);
    bool figureOpen_ = false;
};

// Appends the Bezier from p0 through c1, c2 to p3 as line points (p0 excluded).
// With `wholePoints` each point is rounded to a whole point, as the platform
// keeps its paths and drawn Bezier curves in integer points (a curve drawn
// outside a path in whole logical points, mapped to the device afterwards).
void FlattenBezier(PointD p0, PointD c1, PointD c2, PointD p3, std::vector<PointD>& out,
                   bool wholePoints = false);

}  // namespace gdi
