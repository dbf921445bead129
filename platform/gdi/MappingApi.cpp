// Mapping modes, window/viewport, world transforms and point conversion.
#include <cmath>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Stock.h"

using namespace gdi;

namespace {

// Only these two modes let callers change the extents; SetExt and ScaleExt leave them alone in the
// others.
bool Scalable(const DcState& s) {
    return s.mapMode == MM_ISOTROPIC || s.mapMode == MM_ANISOTROPIC;
}

// Accepts a world transform only if all six values are finite and the linear part does not
// collapse the plane onto a line or point.
bool XformOk(const Matrix& m) {
    for (double v : {m.m11, m.m12, m.m21, m.m22, m.dx, m.dy})
        if (!std::isfinite(v)) return false;
    return m.Determinant() != 0;
}

}  // namespace

extern "C" {

// Returns the previous mode, or 0 on failure, which no valid mode uses. The range test relies on
// the mode constants being consecutive.
int SetMapMode(HDC hdc, int mode) {
    auto dc = LookupDc(hdc);
    if (!dc || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    DcState& s = dc->State();
    int old = s.mapMode;
    const LONG hmm = kScreenWidthMm, vmm = kScreenHeightMm;
    const LONG hres = kScreenWidth, vres = kScreenHeight;
    // The window extent is the screen size in the mode's units and the viewport extent is the same
    // size in pixels, so their ratio is pixels per unit. The negative height makes logical y grow
    // upward.
    auto fixed = [&](LONG wx, LONG wy) {
        s.windowExt = SIZE{wx, wy};
        s.viewportExt = SIZE{hres, -vres};
    };
    switch (mode) {
        case MM_TEXT:
            s.windowExt = SIZE{1, 1};
            s.viewportExt = SIZE{1, 1};
            break;
        case MM_LOMETRIC:
            fixed(hmm * 10, vmm * 10);
            break;
        case MM_HIMETRIC:
            fixed(hmm * 100, vmm * 100);
            break;
        case MM_LOENGLISH:
            // There are 254 tenths of a millimetre in an inch, so a width of 254 mm gives 1000
            // units of 0.01 inch. Multiplying before dividing limits the loss from integer
            // truncation.
            fixed(hmm * 1000 / 254, vmm * 1000 / 254);
            break;
        case MM_HIENGLISH:
            fixed(hmm * 10000 / 254, vmm * 10000 / 254);
            break;
        case MM_TWIPS:
            // A twip is 1/1440 inch: 254 mm is ten inches, hence 14400 units.
            fixed(hmm * 14400 / 254, vmm * 14400 / 254);
            break;
        default:
            break;  // isotropic and anisotropic keep the current extents
    }
    s.mapMode = mode;
    dc->FixIsotropic();
    dc->InvalidateMapping();
    return old;
}

int GetMapMode(HDC hdc) {
    auto dc = LookupDc(hdc);
    return dc ? dc->State().mapMode : 0;
}

BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* old) {
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    if (old) *old = dc->State().windowOrg;
    dc->State().windowOrg = POINT{x, y};
    // Each setter that changes an origin, extent, mode or world transform must end with this call,
    // or conversions could go on using a matrix built from the old values.
    dc->InvalidateMapping();
    return TRUE;
}

BOOL GetWindowOrgEx(HDC hdc, POINT* out) {
    auto dc = LookupDc(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->State().windowOrg;
    return TRUE;
}

BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* old) {
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    if (old) *old = dc->State().viewportOrg;
    dc->State().viewportOrg = POINT{x, y};
    dc->InvalidateMapping();
    return TRUE;
}

BOOL GetViewportOrgEx(HDC hdc, POINT* out) {
    auto dc = LookupDc(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->State().viewportOrg;
    return TRUE;
}

BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, POINT* old) {
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    POINT& o = dc->State().windowOrg;
    if (old) *old = o;
    // The sum is formed in double, where two 32-bit values cannot overflow, then limited to
    // kCoordLimit: 134217000 plus 1000 is stored as 134217728.
    o = POINT{LONG(ClampCoord(double(o.x) + dx)), LONG(ClampCoord(double(o.y) + dy))};
    dc->InvalidateMapping();
    return TRUE;
}

BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, POINT* old) {
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    POINT& o = dc->State().viewportOrg;
    if (old) *old = o;
    o = POINT{LONG(ClampCoord(double(o.x) + dx)), LONG(ClampCoord(double(o.y) + dy))};
    dc->InvalidateMapping();
    return TRUE;
}

// The old extent is reported even when the call is then ignored or refused. The mode test precedes
// the zero test, so a zero extent still succeeds in a fixed mode, while in a scalable mode it
// fails and changes nothing.
static BOOL SetExt(HDC hdc, int x, int y, SIZE* old, bool window) {
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    DcState& s = dc->State();
    SIZE& ext = window ? s.windowExt : s.viewportExt;
    if (old) *old = ext;
    if (!Scalable(s)) return TRUE;  // fixed modes ignore the call
    if (x == 0 || y == 0) return FALSE;
    ext = SIZE{x, y};
    dc->FixIsotropic();
    dc->InvalidateMapping();
    return TRUE;
}

BOOL SetWindowExtEx(HDC hdc, int x, int y, SIZE* old) {
    return SetExt(hdc, x, y, old, true);
}
BOOL SetViewportExtEx(HDC hdc, int x, int y, SIZE* old) {
    return SetExt(hdc, x, y, old, false);
}

BOOL GetWindowExtEx(HDC hdc, SIZE* out) {
    auto dc = LookupDc(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->State().windowExt;
    return TRUE;
}

BOOL GetViewportExtEx(HDC hdc, SIZE* out) {
    auto dc = LookupDc(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->State().viewportExt;
    return TRUE;
}

static BOOL ScaleExt(HDC hdc, int xn, int xd, int yn, int yd, SIZE* old, bool window) {
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    DcState& s = dc->State();
    SIZE& ext = window ? s.windowExt : s.viewportExt;
    if (old) *old = ext;
    if (!Scalable(s)) return TRUE;
    if (xd == 0 || yd == 0) return FALSE;
    // The product is taken in 64 bits before the division, which truncates toward zero: 5 * 1 / 10
    // becomes 0 and is refused below, since an extent must never be zero.
    int64_t x = int64_t(ext.cx) * xn / xd, y = int64_t(ext.cy) * yn / yd;
    // The range is symmetric, so INT32_MIN is refused too and a stored result can always be
    // negated.
    if (x == 0 || y == 0 || x > INT32_MAX || x < -INT32_MAX || y > INT32_MAX || y < -INT32_MAX)
        return FALSE;
    ext = SIZE{LONG(x), LONG(y)};
    dc->FixIsotropic();
    dc->InvalidateMapping();
    return TRUE;
}

BOOL ScaleWindowExtEx(HDC hdc, int xn, int xd, int yn, int yd, SIZE* old) {
    return ScaleExt(hdc, xn, xd, yn, yd, old, true);
}
BOOL ScaleViewportExtEx(HDC hdc, int xn, int xd, int yn, int yd, SIZE* old) {
    return ScaleExt(hdc, xn, xd, yn, yd, old, false);
}

int SetGraphicsMode(HDC hdc, int mode) {
    auto dc = LookupDc(hdc);
    if (!dc || (mode != GM_COMPATIBLE && mode != GM_ADVANCED)) return 0;
    DcState& s = dc->State();
    // Going back to compatible mode needs the identity transform first.
    if (mode == GM_COMPATIBLE && !s.world.IsIdentity()) return 0;
    int old = s.graphicsMode;
    s.graphicsMode = mode;
    dc->InvalidateMapping();
    return old;
}

int GetGraphicsMode(HDC hdc) {
    auto dc = LookupDc(hdc);
    return dc ? dc->State().graphicsMode : 0;
}

// Works only in advanced graphics mode. The new matrix is checked before it is stored, so a
// refused transform leaves the current one in force.
BOOL SetWorldTransform(HDC hdc, const XFORM* xf) {
    auto dc = LookupDc(hdc);
    if (!dc || !xf || dc->State().graphicsMode != GM_ADVANCED) return FALSE;
    Matrix m = Matrix::FromXform(*xf);
    if (!XformOk(m)) return FALSE;
    dc->State().world = m;
    dc->InvalidateMapping();
    return TRUE;
}

// Builds the result in a separate matrix and stores it only once it passes the check, so every
// failure keeps the old world transform. The xf pointer may be null for MWT_IDENTITY, where the
// default matrix is already the result.
BOOL ModifyWorldTransform(HDC hdc, const XFORM* xf, DWORD mode) {
    auto dc = LookupDc(hdc);
    if (!dc || dc->State().graphicsMode != GM_ADVANCED) return FALSE;
    Matrix& w = dc->State().world;
    Matrix m;
    switch (mode) {
        case MWT_IDENTITY:
            break;
        case MWT_LEFTMULTIPLY:
            if (!xf) return FALSE;
            // Left multiplication applies xf before the existing transform: with a world scale of
            // 2, a shift of 10 ends up as dx 20.
            m = Matrix::FromXform(*xf).Then(w);
            break;
        case MWT_RIGHTMULTIPLY:
            if (!xf) return FALSE;
            // Right multiplication applies xf last, so the same shift stays dx 10.
            m = w.Then(Matrix::FromXform(*xf));
            break;
        case MWT_SET:
            if (!xf) return FALSE;
            m = Matrix::FromXform(*xf);
            break;
        default:
            return FALSE;
    }
    if (!XformOk(m)) return FALSE;
    // Keep float precision, as the platform stores an XFORM.
    w = Matrix::FromXform(m.ToXform());
    dc->InvalidateMapping();
    return TRUE;
}

BOOL GetWorldTransform(HDC hdc, XFORM* xf) {
    auto dc = LookupDc(hdc);
    if (!dc || !xf) return FALSE;
    *xf = dc->State().world.ToXform();
    return TRUE;
}

// Applies a first, then b. The product is complete before out is written, so out may point to
// either input. Unlike the world transform setters, this accepts singular results.
BOOL CombineTransform(XFORM* out, const XFORM* a, const XFORM* b) {
    if (!out || !a || !b) return FALSE;
    *out = Matrix::FromXform(*a).Then(Matrix::FromXform(*b)).ToXform();
    return TRUE;
}

// Converts the points in place; a count of zero or less succeeds without touching pts. Halves
// round upward, so 2.5 becomes 3 and -2.5 becomes -2.
BOOL LPtoDP(HDC hdc, POINT* pts, int count) {
    auto dc = LookupDc(hdc);
    if (!dc || (count > 0 && !pts)) return FALSE;
    const Matrix& m = dc->ToDevice();
    for (int i = 0; i < count; ++i) {
        PointD d = m.Apply(pts[i].x, pts[i].y);
        pts[i] = POINT{RoundCoord(d.x), RoundCoord(d.y)};
    }
    return TRUE;
}

BOOL DPtoLP(HDC hdc, POINT* pts, int count) {
    auto dc = LookupDc(hdc);
    // The reverse direction also requires a valid mapping, because it needs the inverse matrix. On
    // failure the points stay unchanged.
    if (!dc || (count > 0 && !pts) || !dc->MappingValid()) return FALSE;
    const Matrix& m = dc->ToLogical();
    for (int i = 0; i < count; ++i) {
        PointD d = m.Apply(pts[i].x, pts[i].y);
        pts[i] = POINT{RoundCoord(d.x), RoundCoord(d.y)};
    }
    return TRUE;
}

}  // extern "C"
