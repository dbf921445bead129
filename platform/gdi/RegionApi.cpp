// Region objects and drawing with them.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gdi/Raster.h"
#include "platform/gdi/RegionOps.h"
#include "platform/gdi/Shapes.h"

using namespace gdi;

namespace {

// Keeps region objects behind handles and draws with them through a DC. The creating calls build a
// Region value from rectangles, curves, polygons or saved data and publish it in a new object; the
// later calls look the handle up and read that value or replace it in place, so a handle stays the
// same while its shape changes. Drawing takes the stored region as logical units, maps it to
// device pixels with the DC's current transform and hands the result to FillRegion with a brush
// and a ROP2. A handle that doesn't resolve ends each call with its failure value before anything
// is changed.
std::shared_ptr<RegionObject> GetRgn(HRGN h) {
    return Lookup<RegionObject>(h, OBJ_REGION);
}

HRGN NewRegion(Region r) {
    auto obj = std::make_shared<RegionObject>();
    obj->rgn = std::move(r);
    return Publish<HRGN>(obj);
}

// Bounds the box of a curved region before its spans are worked out, so extreme coordinates can't
// ask for an outline beyond kRegionLimit either way.
int ClampRgnCoord(int v) {
    return std::clamp(v, -kRegionLimit, kRegionLimit);
}

// Accepts corners in any order: (10, 0, 2, 5) becomes (2, 0, 10, 5). Equal edges stay equal, which
// gives an empty region, not a failure.
RECT Ordered(int l, int t, int r, int b) {
    return RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

}  // namespace

extern "C" {

HRGN CreateRectRgn(int l, int t, int r, int b) {
    return NewRegion(Region(Ordered(l, t, r, b)));
}

HRGN CreateRectRgnIndirect(const RECT* rc) {
    return rc ? CreateRectRgn(rc->left, rc->top, rc->right, rc->bottom) : nullptr;
}

BOOL SetRectRgn(HRGN h, int l, int t, int r, int b) {
    auto obj = GetRgn(h);
    if (!obj) return FALSE;
    obj->rgn = Region(Ordered(l, t, r, b));
    return TRUE;
}

HRGN CreateRoundRectRgn(int l, int t, int r, int b, int w, int h) {
    return NewRegion(Region::FromSpans(RoundRectSpans(ClampRgnCoord(l), ClampRgnCoord(t),
                                                      ClampRgnCoord(r), ClampRgnCoord(b), w, h)));
}

HRGN CreateEllipticRgn(int l, int t, int r, int b) {
    return NewRegion(Region::FromSpans(
        EllipseSpans(ClampRgnCoord(l), ClampRgnCoord(t), ClampRgnCoord(r), ClampRgnCoord(b))));
}

HRGN CreateEllipticRgnIndirect(const RECT* rc) {
    return rc ? CreateEllipticRgn(rc->left, rc->top, rc->right, rc->bottom) : nullptr;
}

HRGN CreatePolyPolygonRgn(const POINT* pts, const INT* counts, int polys, int fillMode) {
    if (!pts || !counts || polys <= 0 || (fillMode != ALTERNATE && fillMode != WINDING))
        return nullptr;
    std::vector<PointD> d;
    std::vector<int> c;
    size_t k = 0;
    for (int i = 0; i < polys; ++i) {
        // One negative count refuses the whole call. The points of all polygons lie back to back,
        // so k runs on from one polygon to the next.
        if (counts[i] < 0) return nullptr;
        for (int j = 0; j < counts[i]; ++j, ++k) d.push_back({double(pts[k].x), double(pts[k].y)});
        c.push_back(counts[i]);
    }
    return NewRegion(PolygonRegion(d.data(), c.data(), polys, fillMode));
}

HRGN CreatePolygonRgn(const POINT* pts, int count, int fillMode) {
    if (count < 0) return nullptr;
    return CreatePolyPolygonRgn(pts, &count, 1, fillMode);
}

HRGN ExtCreateRegion(const XFORM* xf, DWORD size, const RGNDATA* data) {
    if (!data || size < sizeof(RGNDATAHEADER)) return nullptr;
    RGNDATAHEADER h;
    // The header is copied out instead of being read in place, so the caller's buffer needs no
    // particular alignment.
    std::memcpy(&h, data, sizeof h);
    if (h.iType != RDH_RECTANGLES || h.dwSize < sizeof(RGNDATAHEADER) || h.dwSize > size)
        return nullptr;
    // Worked out in 64 bits: 0x10000000 rectangles of 16 bytes would wrap to 0 in 32. The check
    // also comes before the vector is sized, so nCount can't ask for more memory than the buffer's
    // stated size accounts for.
    uint64_t need = uint64_t(h.dwSize) + uint64_t(h.nCount) * sizeof(RECT);
    if (need > size) return nullptr;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(data) + h.dwSize;
    std::vector<RECT> rects(h.nCount);
    if (h.nCount) std::memcpy(rects.data(), p, size_t(h.nCount) * sizeof(RECT));
    // FromRects ignores empty rectangles, so the edges are put in order first and a reversed one
    // counts as the area it spans.
    for (RECT& r : rects) r = Ordered(r.left, r.top, r.right, r.bottom);
    Region rgn = Region::FromRects(std::move(rects));
    if (xf) {
        Matrix m = Matrix::FromXform(*xf);
        if (!m.Invertible()) return nullptr;
        rgn = TransformRegion(rgn, m);
    }
    return NewRegion(std::move(rgn));
}

int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode) {
    auto d = GetRgn(dst), ra = GetRgn(a);
    if (!d || !ra || mode < RGN_AND || mode > RGN_COPY) return ERROR;
    // RGN_COPY never looks at the second source, so b may be null or stale in that mode only.
    if (mode == RGN_COPY) {
        d->rgn = ra->rgn;
    } else {
        auto rb = GetRgn(b);
        if (!rb) return ERROR;
        // Combine returns a new region before the assignment, so dst may be the same handle as
        // either source.
        d->rgn = Region::Combine(ra->rgn, rb->rgn, mode);
    }
    return d->rgn.Kind();
}

int OffsetRgn(HRGN h, int dx, int dy) {
    auto obj = GetRgn(h);
    if (!obj) return ERROR;
    obj->rgn.Offset(dx, dy);
    return obj->rgn.Kind();
}

int GetRgnBox(HRGN h, RECT* out) {
    auto obj = GetRgn(h);
    if (!obj || !out) return ERROR;
    *out = obj->rgn.Bounds();
    return obj->rgn.Kind();
}

BOOL PtInRegion(HRGN h, int x, int y) {
    auto obj = GetRgn(h);
    return obj && obj->rgn.Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN h, const RECT* rc) {
    auto obj = GetRgn(h);
    if (!obj || !rc) return FALSE;
    return obj->rgn.Intersects(Ordered(rc->left, rc->top, rc->right, rc->bottom)) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN a, HRGN b) {
    auto ra = GetRgn(a), rb = GetRgn(b);
    // ERROR is zero, so a bad handle gives the same answer as two regions that differ.
    if (!ra || !rb) return ERROR;
    return ra->rgn == rb->rgn ? TRUE : FALSE;
}

DWORD GetRegionData(HRGN h, DWORD size, RGNDATA* out) {
    auto obj = GetRgn(h);
    if (!obj) return 0;
    const auto& rects = obj->rgn.Rects();
    // The header takes 32 bytes and each rectangle 16, so two rectangles need 64. A null buffer
    // asks for this size; a buffer that is too small gets nothing written.
    uint64_t need = sizeof(RGNDATAHEADER) + uint64_t(rects.size()) * sizeof(RECT);
    if (need > 0xFFFFFFFFu) return 0;
    if (!out) return DWORD(need);
    if (size < need) return 0;
    RGNDATAHEADER hd{sizeof(RGNDATAHEADER), RDH_RECTANGLES, DWORD(rects.size()),
                     DWORD(rects.size() * sizeof(RECT)), obj->rgn.Bounds()};
    std::memcpy(out, &hd, sizeof hd);
    if (!rects.empty())
        std::memcpy(reinterpret_cast<uint8_t*>(out) + sizeof hd, rects.data(),
                    rects.size() * sizeof(RECT));
    return size;
}

BOOL FillRgn(HDC hdc, HRGN h, HBRUSH hb) {
    auto dc = LookupDc(hdc);
    auto obj = GetRgn(h);
    auto brush = Lookup<Brush>(hb, OBJ_BRUSH);
    if (!dc || !obj || !brush) return FALSE;
    // An unusable mapping counts as success with nothing drawn, unlike a bad handle. The other
    // drawing calls here do the same.
    if (!dc->MappingValid()) return TRUE;
    Brush scratch;
    const Brush* b = brush.get();
    if (brush->dcBrush) {
        scratch.color = dc->State().dcBrushColor;
        b = &scratch;
    }
    FillRegion(*dc, TransformRegion(obj->rgn, dc->ToDevice()), *b, dc->State().rop2);
    return TRUE;
}

BOOL PaintRgn(HDC hdc, HRGN h) {
    auto dc = LookupDc(hdc);
    auto obj = GetRgn(h);
    if (!dc || !obj) return FALSE;
    if (!dc->MappingValid()) return TRUE;
    Brush scratch;
    const Brush* b = FillBrush(*dc, scratch);
    // FillBrush gives null when the DC holds no brush or a null one; the call then draws nothing
    // and still succeeds.
    if (b) FillRegion(*dc, TransformRegion(obj->rgn, dc->ToDevice()), *b, dc->State().rop2);
    return TRUE;
}

BOOL InvertRgn(HDC hdc, HRGN h) {
    auto dc = LookupDc(hdc);
    auto obj = GetRgn(h);
    if (!dc || !obj) return FALSE;
    if (!dc->MappingValid()) return TRUE;
    Brush black;
    // R2_NOT inverts what is already on the surface and takes nothing from the brush colour, so
    // the DC's own brush and ROP2 are left out of it.
    FillRegion(*dc, TransformRegion(obj->rgn, dc->ToDevice()), black, R2_NOT);
    return TRUE;
}

BOOL FrameRgn(HDC hdc, HRGN h, HBRUSH hb, int w, int hgt) {
    auto dc = LookupDc(hdc);
    auto obj = GetRgn(h);
    auto brush = Lookup<Brush>(hb, OBJ_BRUSH);
    if (!dc || !obj || !brush) return FALSE;
    if (!dc->MappingValid()) return TRUE;
    // The frame is worked out in the region's own logical units, where the
    // frame size is given, and then mapped: under a scale a band thinner
    // than a pixel may vanish, as the platform's frames do. The interior is
    // what stays inside when shifted by the frame size in each direction;
    // the frame is the rest.
    const int fw = std::min(std::abs(std::max(w, -kRegionLimit)), kRegionLimit);
    // The lower bound is applied before abs because abs(INT_MIN) overflows. Negative sizes
    // therefore act like positive ones.
    const int fh = std::min(std::abs(std::max(hgt, -kRegionLimit)), kRegionLimit);
    Region inner = obj->rgn;
    for (auto [dx, dy] : {std::pair{fw, 0}, {-fw, 0}, {0, fh}, {0, -fh}}) {
        // Each shift starts from the whole region, not from the shrinking interior. For a 10 by 10
        // square at the origin with w = 2 and hgt = 1, the interior is x 2 to 8 and y 1 to 9, and
        // the frame is what surrounds it. With both sizes zero nothing is cut away and the frame
        // is empty.
        Region s = obj->rgn;
        s.Offset(dx, dy);
        inner = Region::Combine(inner, s, RGN_AND);
    }
    const Region frame =
        TransformRegion(Region::Combine(obj->rgn, inner, RGN_DIFF), dc->ToDevice());
    Brush scratch;
    const Brush* b = brush.get();
    if (brush->dcBrush) {
        scratch.color = dc->State().dcBrushColor;
        b = &scratch;
    }
    FillRegion(*dc, frame, *b, dc->State().rop2);
    return TRUE;
}

}  // extern "C"
