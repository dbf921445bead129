// Bitmap transfer onto a DC: stretching (with the four stretch modes),
// mirroring, ternary raster operations, masks and a transparent colour, all
// through the destination's visible region.
#pragma once

#include <optional>

#include "platform/gdi/DeviceContext.h"

namespace gdi {

struct BlitParams {
    // Destination in device pixels; negative extents mirror.
    int dx = 0, dy = 0, dw = 0, dh = 0;
    // Source in pixels of `src` counted from its top row; negative extents mirror.
    const Bitmap* src = nullptr;
    int sx = 0, sy = 0, sw = 0, sh = 0;
    DWORD rop = SRCCOPY;
    // Colours of the source DC for colour-to-mono conversion.
    COLORREF srcBkColor = RGB(255, 255, 255);
    // MaskBlt: where the mask bit is 0 the background ROP applies.
    const Bitmap* mask = nullptr;
    int mx = 0, my = 0;
    DWORD backRop = SRCCOPY;
    // TransparentBlt: source pixels of this colour are skipped.
    std::optional<COLORREF> transparent;
};

void Blit(DeviceContext& dst, const BlitParams& req);

// The source pixel (of s) that destination pixel j (of d) takes in a
// stretch: the nearest centre when enlarging, and when shrinking the last
// source pixel whose centre lies before the destination pixel's far edge,
// counted in memory order (from the bottom when `bottomUp`).
int64_t StretchSource(int64_t j, int64_t s, int64_t d, bool bottomUp);

// Affine transfer: the source rectangle (sx, sy, sw, sh) is mapped to the
// device by `srcToDevice`; each destination pixel centre samples the source.
void BlitAffine(DeviceContext& dst, const Bitmap& src, int sx, int sy, int sw, int sh,
                const Matrix& srcToDevice, DWORD rop, const Bitmap* mask, int mx, int my);

}  // namespace gdi
