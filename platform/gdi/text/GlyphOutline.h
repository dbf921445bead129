#pragma once
#include <ft2build.h>
#include FT_OUTLINE_H

#include <cstdint>
#include <vector>

#include "platform/gdi/Geometry.h"

namespace gdi::text {

// Appends a FreeType glyph outline as path figures relative to the pen, in
// device pixels with y down: PT_MOVETO, PT_LINETO and PT_BEZIERTO points,
// PT_CLOSEFIGURE on each figure's last point.
//
// This is how the platform hands glyph outlines to a path, which the
// pixels of its outlined text pin down: every point, quadratic controls
// included, is rounded to a whole pixel first; the on-curve point implied
// between two controls is their midpoint cut down to a whole pixel; and a
// quadratic piece from p0 through control c to p1 becomes the cubic p0, p0,
// c, p1 (not the exact cubic with controls two thirds of the way to c), so
// its curve hugs the chord near p0 and bends late. A malformed contour ends
// the outline where it goes wrong.
void TraceGlyphOutline(const FT_Outline& outline, std::vector<PointD>& pts,
                       std::vector<uint8_t>& types);

}  // namespace gdi::text
