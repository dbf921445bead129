// Region helpers shared by the region, clip and path functions.
#pragma once

#include "platform/gdi/DeviceContext.h"

namespace gdi {

// A region mapped by a matrix: exact for scale and translation (rectangle
// corners rounded), and by the rectangles' outlines otherwise.
Region TransformRegion(const Region& rgn, const Matrix& m);
// Polygon scan limited to a large but finite box, so a polygon of gigantic
// coordinates cannot make a region of billions of rows.
Region PolygonRegion(const PointD* pts, const int* counts, int polys, int fillMode);
// The same cut to a smaller box (within the large one).
Region PolygonRegion(const PointD* pts, const int* counts, int polys, int fillMode,
                     const RECT& limit);
// The device rectangle of a logical one (corners mapped, then ordered).
RECT LogicalRectToDevice(DeviceContext& dc, int l, int t, int r, int b);
// The device region a logical rectangle covers: that rectangle, or under a
// turning or shearing mapping the parallelogram of its mapped corners.
Region LogicalRectRegion(DeviceContext& dc, int l, int t, int r, int b);
// Fills a device region with a brush through the DC's visible region.
void FillRegion(DeviceContext& dc, const Region& rgn, const Brush& brush, int rop2);

// Regions built by polygons are cut to +-kRegionLimit.
constexpr int kRegionLimit = 1 << 20;

}  // namespace gdi

namespace gdi {
// Combines a device region into the DC's clip (mode RGN_AND..RGN_COPY; a null
// region with RGN_COPY removes the clip). Returns the visible region's kind.
int CombineClip(DeviceContext& dc, const Region* rgn, int mode);
}  // namespace gdi
