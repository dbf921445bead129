// Single pixels: SetPixel, SetPixelV and GetPixel.
#include "platform/gdi/DeviceContext.h"

using namespace gdi;

extern "C" {

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
    auto dc = LookupDc(hdc);
    if (!dc) return CLR_INVALID;
    Bitmap* bm = dc->Surface();
    if (!bm || !dc->MappingValid()) return CLR_INVALID;
    POINT p = dc->LpToDpRounded(POINT{x, y});
    if (!dc->Visible().Contains(p.x, p.y)) return CLR_INVALID;
    uint32_t v = bm->ToNative(dc->ResolveColor(color));
    bm->SetNative(p.x, p.y, v);
    return bm->FromNative(v);
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color) {
    return SetPixel(hdc, x, y, color) != CLR_INVALID ? TRUE : FALSE;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    auto dc = LookupDc(hdc);
    if (!dc) return CLR_INVALID;
    Bitmap* bm = dc->Surface();
    if (!bm || !dc->MappingValid()) return CLR_INVALID;
    POINT p = dc->LpToDpRounded(POINT{x, y});
    if (!dc->Visible().Contains(p.x, p.y)) return CLR_INVALID;
    return bm->GetPixel(p.x, p.y);
}

}  // extern "C"
