// Drawing outlines and interiors of figures in device coordinates: cosmetic
// pens step pixel by pixel (last pixel of an open figure left out, dash
// styles counted along the major axis), geometric pens become polygons
// (segments, joins, caps, dashes) filled with the pen's brush.
#pragma once

#include <vector>

#include "platform/gdi/DeviceContext.h"

namespace gdi {

struct Figure {
    std::vector<PointD> pts;
    bool closed = false;
};

// The pixels the DC's pen draws for the figures: `on` in the pen's colour or
// brush, `off` the gaps of a styled cosmetic pen drawn in the background
// colour. False for a null pen.
bool PenSpans(DeviceContext& dc, const std::vector<Figure>& figs, std::vector<Span>& on,
              std::vector<Span>& off);
// Strokes with the DC's pen and ROP2. Does nothing for a null pen.
void StrokeFigures(DeviceContext& dc, const std::vector<Figure>& figs);
// Fills the closed interior of figures with the DC's brush (fill mode given);
// with `leavePen`, the pixels the pen is about to draw are left out.
void FillFigures(DeviceContext& dc, const std::vector<Figure>& figs, int fillMode, bool leavePen);
// Device width of the DC's pen in whole pixels (1 for cosmetic pens).
double PenDeviceWidth(DeviceContext& dc);
// Device pixels per logical unit along the DC's lines, for dash lengths.
double StyleScale(DeviceContext& dc);
// The outline polygons a geometric pen of `width` would fill for the figures
// (WidenPath uses this), user-style dashes `styleScale` pixels per unit.
// Each polygon is counter-clockwise. With `cull` the outline is built for
// the pixels inside it: pieces wholly outside are left out, and round dots
// of whole widths at whole points go to `dots` as spans when it is given.
void WideOutline(const std::vector<Figure>& figs, const Pen& pen, double width, double styleScale,
                 double miterLimit, std::vector<PointD>& pts, std::vector<int>& counts,
                 const RECT* cull = nullptr, std::vector<Span>* dots = nullptr);

// One cosmetic line pixel pass from a to b (end pixel excluded), with the
// style position carried in *styleState (null: solid).
struct CosmeticStyle {
    std::vector<int> pattern;  // on/off lengths in pixels; empty = solid
    int pos = 0;
};
void CosmeticLine(POINT a, POINT b, CosmeticStyle& style, std::vector<Span>& on,
                  std::vector<Span>& off, const RECT& limit);

}  // namespace gdi
