/*
 * Decides whether a target can be drawn into directly and, if so, opens a view of the
 * destination's pixels. Open() checks the bitmap's format, then the mapping and clipping, then the
 * bounds, and makes the view last, so a refusal has nothing to undo. Blank() later works on that
 * view through its section.
 */
#include "pixmeld/TargetView.h"

#include <cstdint>
#include <cstring>

#include "platform/gdi/GdiExtensions.h"

namespace pixmeld {
namespace {

// Whether drawing at logical (x, y) on the target lands on device pixel
// (x + shift.x, y + shift.y) everywhere: MM_TEXT, no world transform, no
// mirroring, and the corners of `r` agree.
bool PlainShift(HDC target, const RECT& r, int64_t& dx, int64_t& dy) {
    if (GetMapMode(target) != MM_TEXT || GetLayout(target) != 0) return false;
    XFORM xf{};
    if (!GetWorldTransform(target, &xf) || xf.eM11 != 1 || xf.eM12 != 0 || xf.eM21 != 0 ||
        xf.eM22 != 1 || xf.eDx != 0 || xf.eDy != 0)
        return false;
    // Three corners show a scale or mirroring as unequal shifts. With the viewport origin at 3,2,
    // a 7 x 7 rectangle at 0,0 maps to 3,2, 10,2 and 3,9, so dx is 3 and dy is 2 at each.
    POINT p[3] = {{r.left, r.top}, {r.right, r.top}, {r.left, r.bottom}};
    if (!LPtoDP(target, p, 3)) return false;
    dx = int64_t{p[0].x} - r.left;
    dy = int64_t{p[0].y} - r.top;
    return int64_t{p[1].x} - r.right == dx && int64_t{p[1].y} - r.top == dy &&
           int64_t{p[2].x} - r.left == dx && int64_t{p[2].y} - r.bottom == dy;
}

bool NoClipping(HDC target) {
    HRGN probe = CreateRectRgn(0, 0, 0, 0);
    if (!probe) return false;
    // Zero means no region is set; an error gives -1 and so counts as clipped, as does a region
    // covering the whole bitmap.
    const bool none = GetClipRgn(target, probe) == 0 && GetMetaRgn(target, probe) == 0;
    DeleteObject(probe);
    return none;
}

}  // namespace

bool TargetView::Open(HDC target, const RECT& destination) {
    dc_.Release();
    HGDIOBJ bitmap = GetCurrentObject(target, OBJ_BITMAP);
    DIBSECTION ds{};
    // GetObject fills a whole DIBSECTION only for a DIB section; other bitmaps yield just the
    // smaller BITMAP.
    if (!bitmap || GetObject(bitmap, sizeof ds, &ds) != int(sizeof ds)) return false;
    if (ds.dsBmih.biBitCount != 24 || ds.dsBmih.biCompression != BI_RGB) return false;
    int64_t dx = 0, dy = 0;
    if (!PlainShift(target, destination, dx, dy) || !NoClipping(target)) return false;
    const int64_t left = destination.left + dx, top = destination.top + dy;
    const int64_t right = destination.right + dx, bottom = destination.bottom + dy;
    if (left < 0 || top < 0 || right > ds.dsBm.bmWidth || bottom > ds.dsBm.bmHeight) return false;
    const RECT area{LONG(left), LONG(top), LONG(right), LONG(bottom)};
    return dc_.Open(CreateDIBSectionView(static_cast<HBITMAP>(bitmap), &area));
}

void TargetView::Blank() {
    DIBSECTION ds{};
    if (!dc_.Section() || GetObject(dc_.Section(), sizeof ds, &ds) != int(sizeof ds)) return;
    auto* row = static_cast<uint8_t*>(ds.dsBm.bmBits);
    // Steps by the stride but clears only width * 3 bytes, as the rest of a row can hold target
    // pixels outside the destination.
    for (int y = 0; y < ds.dsBm.bmHeight; ++y, row += ds.dsBm.bmWidthBytes)
        std::memset(row, 0, size_t(ds.dsBm.bmWidth) * 3);
}

}  // namespace pixmeld
