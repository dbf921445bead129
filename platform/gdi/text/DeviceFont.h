#pragma once
#include <memory>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/text/FontEntry.h"

namespace gdi::text {

// The DC's selected font as it is drawn on the DC's device right now: the
// realized font plus the geometry that connects the font's pixel space
// (x along the baseline, y down, one unit = one pixel of the realized size)
// with device space and with the DC's logical units.
//
// In the compatible graphics mode only the page scale sizes the font and the
// escapement turns it on the device, as the platform does; in the advanced
// mode the whole world-to-device matrix applies, so text scales, rotates,
// shears and mirrors with the drawing.
struct DeviceFont {
    std::shared_ptr<FontEntry> entry;
    std::shared_ptr<RealizedFont> font;
    // Font pixel space to device (no translation).
    Matrix toDevice;
    // Device vector of one logical unit along the baseline (lpDx, extents).
    PointD logicalAdvance{1, 0};
    // Compatible mode: distances along the baseline are whole device pixels,
    // `logicalScale` of them per logical unit, in direction `baseline`; a
    // turned step's parts map by `logicalScale` and `logicalScaleY`.
    bool compatible = true;
    double logicalScale = 1;
    double logicalScaleY = 1;
    PointD baseline{1, 0};
    // Horizontal stretch of the glyphs (lfWidth).
    double widthScale = 1;
    // Logical units per font pixel, horizontally and vertically (metrics).
    double logPerPxX = 1;
    double logPerPxY = 1;
    // Advanced mode: ascent and descent of the font at its logical size, in
    // logical units along the glyphs' vertical (they place top and bottom
    // aligned runs).
    double logicalAscent = 0;
    double logicalDescent = 0;

    static bool For(DeviceContext& dc, DeviceFont& out);

    // Device offset of a font-space vector.
    PointD Offset(double x, double y) const { return toDevice.ApplyVector(x, y); }
};

}  // namespace gdi::text
