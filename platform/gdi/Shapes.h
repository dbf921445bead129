// Scan conversion of the axis-aligned curved shapes (ellipse and round
// rectangle interiors) in device pixels, shared by regions and drawing.
#pragma once

#include <vector>

#include "platform/gdi/Geometry.h"

namespace gdi {

// Pixels of the ellipse inscribed in [l, r) x [t, b), one span per row.
std::vector<Span> EllipseSpans(int l, int t, int r, int b);
// Pixels of the rectangle [l, r) x [t, b) with corners rounded by ellipses of
// ew x eh.
std::vector<Span> RoundRectSpans(int l, int t, int r, int b, int ew, int eh);

}  // namespace gdi
