// Pixel output through a DC: everything that writes pixels goes through these,
// so the visible region, ROP2 and brush patterns are applied in one place.
// All coordinates are device pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/DeviceContext.h"

namespace gdi {

// Solid colour spans with a ROP2 (R2_COPYPEN for a plain fill).
void FillSpansSolid(DeviceContext& dc, const Span* spans, size_t count, COLORREF color, int rop2);
// Brush spans (pattern, hatch and background mode honoured) with a ROP2.
void FillSpansBrush(DeviceContext& dc, const Span* spans, size_t count, const Brush& brush,
                    int rop2);
// A device rectangle, e.g. the opaque box of text output.
void FillRectSolid(DeviceContext& dc, const RECT& rc, COLORREF color);
void FillRectBrush(DeviceContext& dc, const RECT& rc, const Brush& brush, int rop2);

// Blends `color` into the surface with an 8-bit coverage mask (255 = fully
// covered), placed with its top-left pixel at (x, y). Coverage is blended
// per channel: dst + (color - dst) * a / 255. No ROP2 (text ignores it).
void BlendMask(DeviceContext& dc, int x, int y, int width, int height, const uint8_t* mask,
               ptrdiff_t stride, COLORREF color);
// Same, but a further clip rectangle (device pixels) is applied first.
void BlendMaskClipped(DeviceContext& dc, int x, int y, int width, int height, const uint8_t* mask,
                      ptrdiff_t stride, COLORREF color, const RECT& clip);

// Scan-converts polygons in device coordinates with the platform's pixel
// rule: a pixel (x, y) is inside when its integer point is inside, with left
// and top edges included and right and bottom edges excluded. Spans come out
// sorted by y then x and are cut to `limit`.
std::vector<Span> ScanPolygons(const PointD* pts, const int* counts, int polys, int fillMode,
                               const RECT& limit);
// Fills polygons (device coordinates) with a brush through the visible region.
void FillPolygons(DeviceContext& dc, const PointD* pts, const int* counts, int polys, int fillMode,
                  const Brush& brush, int rop2);

// The brush the DC's drawing uses for fills (DC_BRUSH resolved), or null for
// a null brush.
const Brush* FillBrush(DeviceContext& dc, Brush& scratch);

}  // namespace gdi
