/*
 * Converts a FreeType outline into path points and a parallel list of point types.
 * TraceGlyphOutline splits the outline into contours, TraceContour resolves each one's curve tags,
 * and Figure appends the resulting lines and cubics to the caller's vectors. Output already
 * appended stays when a later contour turns out malformed.
 */
#include "platform/gdi/text/GlyphOutline.h"

#include <cmath>

#include "platform/gdi/Gdi.h"

namespace gdi::text {
namespace {

// Input is in 1/64 pixel. Halves round up before y is flipped: (96, 96), which is 1.5 pixels each
// way, becomes (2, -2).
PointD Whole(const FT_Vector& v) {
    return {std::floor(v.x / 64.0 + 0.5), -std::floor(v.y / 64.0 + 0.5)};
}

// Works on flipped coordinates, so y is cut toward the top of the screen: the middle of 0 and -3
// is -2.
PointD Between(PointD a, PointD b) {
    return {std::floor((a.x + b.x) / 2), std::floor((a.y + b.y) / 2)};
}

// Writes one figure. The constructor emits the PT_MOVETO, so Close has a type to mark even if
// nothing followed.
class Figure {
  public:
    Figure(std::vector<PointD>& pts, std::vector<uint8_t>& types, PointD start)
        : pts_(pts), types_(types), last_(start) {
        Add(start, PT_MOVETO);
    }
    void Line(PointD p) {
        Add(p, PT_LINETO);
        last_ = p;
    }
    void Quad(PointD c, PointD p) { Cubic(last_, c, p); }
    void Cubic(PointD c1, PointD c2, PointD p) {
        Add(c1, PT_BEZIERTO);
        Add(c2, PT_BEZIERTO);
        Add(p, PT_BEZIERTO);
        last_ = p;
    }
    void Close() { types_.back() |= PT_CLOSEFIGURE; }

  private:
    void Add(PointD p, uint8_t type) {
        pts_.push_back(p);
        types_.push_back(type);
    }
    std::vector<PointD>& pts_;
    std::vector<uint8_t>& types_;
    // The current point, which Quad needs as its first control.
    PointD last_;
};

// One contour, points first..last; false when it is malformed. The walk is
// FreeType's: a contour starting on a control starts at its last point, or
// between its last and first controls.
bool TraceContour(const FT_Outline& o, int first, int last, std::vector<PointD>& pts,
                  std::vector<uint8_t>& types) {
    auto tag = [&](int i) { return FT_CURVE_TAG(o.tags[i]); };
    auto at = [&](int i) { return Whole(o.points[i]); };
    PointD start = at(first);
    int from = first + 1, to = last;
    bool pending = false;
    PointD control{};
    // Rejected before a Figure exists, so this contour adds nothing.
    if (tag(first) == FT_CURVE_TAG_CUBIC) return false;
    if (tag(first) == FT_CURVE_TAG_CONIC) {
        control = start;
        pending = true;
        if (tag(last) == FT_CURVE_TAG_ON) {
            start = at(last);
            // The last point is now the start, and the closing segment returns to it; leaving it
            // in the loop would draw it twice.
            --to;
        } else {
            start = Between(at(last), control);
        }
    }
    Figure fig(pts, types, start);
    bool atStart = false;  // a closing cubic already came back to the start
    for (int i = from; i <= to; ++i) {
        const PointD p = at(i);
        switch (tag(i)) {
            case FT_CURVE_TAG_ON:
                if (pending) {
                    fig.Quad(control, p);
                    pending = false;
                } else {
                    fig.Line(p);
                }
                break;
            case FT_CURVE_TAG_CONIC:
                // Two controls in a row imply an on-curve point between them, which ends the
                // previous piece.
                if (pending) fig.Quad(control, Between(control, p));
                control = p;
                pending = true;
                break;
            default:  // a cubic control: two of them, then the end
                if (pending || i + 1 > to || tag(i + 1) != FT_CURVE_TAG_CUBIC) {
                    fig.Close();
                    return false;
                }
                // With no point left after the two controls, the curve ends at the start, and the
                // closing line below is skipped.
                atStart = i + 2 > to;
                fig.Cubic(p, at(i + 1), atStart ? start : at(i + 2));
                // Together with the loop's own step this passes all three points of the cubic.
                i += 2;
                break;
        }
    }
    if (pending)
        fig.Quad(control, start);
    else if (!atStart)
        fig.Line(start);
    fig.Close();
    return true;
}

}  // namespace

void TraceGlyphOutline(const FT_Outline& outline, std::vector<PointD>& pts,
                       std::vector<uint8_t>& types) {
    int first = 0;
    for (int c = 0; c < outline.n_contours; ++c) {
        const int last = outline.contours[c];
        // Each entry is the inclusive index of a contour's last point: {3, 7} means 0..3 and 4..7.
        // An index that goes backwards or past the points ends the trace.
        if (last < first || last >= outline.n_points) return;
        if (!TraceContour(outline, first, last, pts, types)) return;
        first = last + 1;
    }
}

}  // namespace gdi::text
