// The boundary of a region as closed loops of whole points, for a path that
// must cover exactly the region's pixels.
#pragma once

#include <vector>

#include "platform/gdi/Region.h"

namespace gdi {

// Loops of axis-aligned edges around every part of the region and every
// hole in it; the region lies on the same side of each edge, so filling the
// loops by either fill mode covers the region's pixels and no others.
// Collinear points are left out.
std::vector<std::vector<POINT>> RegionOutline(const Region& rgn);

}  // namespace gdi
