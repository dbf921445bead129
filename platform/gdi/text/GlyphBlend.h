#pragma once
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/text/RealizedFont.h"

namespace gdi::text {

// Puts one glyph image on the DC's surface in `color`, with its top-left
// pixel at (x, y), through the visible region and, when given, a further
// clip region (ETO_CLIPPED).
//
// The seventeen coverage levels are not mixed linearly: each level stands
// for a gamma-corrected share of the text colour, lighter text on darker
// ground taking the curve from the other end, so dark-on-light and
// light-on-dark text look equally heavy. The lowest level leaves the pixel
// alone. This is what the platform's gray-smoothed text does.
void BlendGlyph(DeviceContext& dc, const GlyphImage& img, int x, int y, COLORREF color,
                const Region* clip);

// One channel of that mix, exposed for tests: `level` 0..16.
int BlendChannel(int dst, int text, int level);

}  // namespace gdi::text
