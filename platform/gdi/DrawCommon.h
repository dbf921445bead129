// Plumbing shared by the drawing entry points: logical points mapped to the
// device (clamped, or snapped to whole pixels as the platform's are), the DC
// lookup every entry point starts with, and the bound on point counts.
#pragma once

#include <cstdint>

#include "platform/gdi/DeviceContext.h"

namespace gdi::draw {

constexpr double kTwoPi = 6.28318530717958647692;
// Point lists longer than this are refused (a metafile cannot hold more).
constexpr int64_t kMaxPoints = int64_t(1) << 26;

inline PointD Dev(DeviceContext& dc, double x, double y) {
    PointD p = dc.ToDevice().Apply(x, y);
    return {ClampCoord(p.x), ClampCoord(p.y)};
}

// Device points are snapped to the pixel grid, as the platform's are.
inline PointD DevI(DeviceContext& dc, double x, double y) {
    PointD p = Dev(dc, x, y);
    return {double(RoundCoord(p.x)), double(RoundCoord(p.y))};
}

template <class F>
BOOL WithDc(HDC hdc, F&& f) {
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    return f(*dc) ? TRUE : FALSE;
}

inline bool ValidCount(int64_t n, int64_t min) {
    return n >= min && n <= kMaxPoints;
}

}  // namespace gdi::draw
