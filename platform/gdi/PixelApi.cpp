// Single pixels: SetPixel, SetPixelV and GetPixel.
#include "platform/gdi/DeviceContext.h"

using namespace gdi;

namespace {

// Runs f on the surface and the device point under the logical point; the
// invalid colour when the DC, its surface or its mapping is unusable or the
// point is clipped away.
template <class F>
COLORREF AtVisiblePixel(HDC hdc, int x, int y, F&& f) {
    auto dc = LookupDc(hdc);
    if (!dc) return CLR_INVALID;
    Bitmap* bm = dc->Surface();
    if (!bm || !dc->MappingValid()) return CLR_INVALID;
    POINT p = dc->LpToDpRounded(POINT{x, y});
    if (!dc->Visible().Contains(p.x, p.y)) return CLR_INVALID;
    return f(*dc, *bm, p);
}

}  // namespace

extern "C" {

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
    return AtVisiblePixel(hdc, x, y, [color](DeviceContext& dc, Bitmap& bm, POINT p) {
        uint32_t v = bm.ToNative(dc.ResolveColor(color));
        bm.SetNative(p.x, p.y, v);
        return bm.FromNative(v);
    });
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color) {
    return SetPixel(hdc, x, y, color) != CLR_INVALID ? TRUE : FALSE;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    return AtVisiblePixel(
        hdc, x, y, [](DeviceContext&, Bitmap& bm, POINT p) { return bm.GetPixel(p.x, p.y); });
}

}  // extern "C"
