// The clip and meta regions of a DC (device coordinates).
#include <cmath>

#include "platform/gdi/RegionOps.h"

using namespace gdi;

namespace {

// The clip region to combine with: the current one, or the whole surface.
Region CurrentClip(DeviceContext& dc) {
    // Starting from the whole surface gives RGN_DIFF something to subtract from. With no clip on a
    // 100 by 50 bitmap, excluding x 0 to 10 over the full height leaves x 10 to 100 as the new
    // clip.
    if (dc.State().clip) return *dc.State().clip;
    Bitmap* bm = dc.Surface();
    return Region(RECT{0, 0, bm ? bm->Width() : 0, bm ? bm->Height() : 0});
}

// Reports the kind of the visible region, so the surface bounds and the meta region count as well
// as the clip. A clip lying wholly outside the bitmap therefore reports as empty.
int ResultKind(DeviceContext& dc) {
    return dc.Visible().Kind();
}

}  // namespace

namespace gdi {

// Expects rgn in device coordinates, already mirrored if the layout asks for it. A null rgn is
// accepted only with RGN_COPY, where it removes the clip.
int CombineClip(DeviceContext& dc, const Region* rgn, int mode) {
    DcState& s = dc.State();
    if (mode == RGN_COPY) {
        if (rgn)
            s.clip = *rgn;
        else
            s.clip.reset();
    } else {
        // Rejected before the state is touched, so a failed call leaves the old clip in force.
        if (!rgn || mode < RGN_AND || mode > RGN_DIFF) return ERROR;
        s.clip = Region::Combine(CurrentClip(dc), *rgn, mode);
    }
    // Visible() is cached; without this, ResultKind would answer for the previous clip.
    dc.InvalidateClip();
    return ResultKind(dc);
}

}  // namespace gdi

extern "C" {

int ExtSelectClipRgn(HDC hdc, HRGN h, int mode) {
    auto dc = LookupDc(hdc);
    if (!dc || mode < RGN_AND || mode > RGN_COPY) return ERROR;
    if (!h) return mode == RGN_COPY ? CombineClip(*dc, nullptr, RGN_COPY) : ERROR;
    auto obj = Lookup<RegionObject>(h, OBJ_REGION);
    if (!obj) return ERROR;
    // The flip works on a copy, so the caller's region object keeps its own coordinates.
    // GetClipRgn flips back with the same function, since x to w - x undoes itself.
    const Region rgn = dc->MirrorRegion(obj->rgn);
    return CombineClip(*dc, &rgn, mode);
}

int SelectClipRgn(HDC hdc, HRGN h) {
    return ExtSelectClipRgn(hdc, h, RGN_COPY);
}

int IntersectClipRect(HDC hdc, int l, int t, int r, int b) {
    auto dc = LookupDc(hdc);
    if (!dc) return ERROR;
    // Under a turning world transform the clip is the turned rectangle.
    Region rect = LogicalRectRegion(*dc, l, t, r, b);
    return CombineClip(*dc, &rect, RGN_AND);
}

int ExcludeClipRect(HDC hdc, int l, int t, int r, int b) {
    auto dc = LookupDc(hdc);
    if (!dc) return ERROR;
    Region rect = LogicalRectRegion(*dc, l, t, r, b);
    return CombineClip(*dc, &rect, RGN_DIFF);
}

int OffsetClipRgn(HDC hdc, int dx, int dy) {
    auto dc = LookupDc(hdc);
    if (!dc) return ERROR;
    if (dc->State().clip) {
        // The offset takes the page scale and the mirror's sign, but not the world transform. With
        // a page scale of 2, dx 5 moves the clip 10 pixels, to the left when mirrored.
        PointD v = dc->PageMatrix().Then(dc->Mirror()).ApplyVector(dx, dy);
        dc->State().clip->Offset(RoundCoord(v.x), RoundCoord(v.y));
        dc->InvalidateClip();
    }
    return ResultKind(*dc);
}

int SetMetaRgn(HDC hdc) {
    auto dc = LookupDc(hdc);
    if (!dc) return ERROR;
    DcState& s = dc->State();
    if (s.clip) {
        // The clip is folded into the meta region and then dropped. What is visible stays the
        // same, but a later SelectClipRgn with null can no longer widen it past the meta region.
        s.meta = s.meta ? Region::Combine(*s.meta, *s.clip, RGN_AND) : *s.clip;
        s.clip.reset();
    }
    dc->InvalidateClip();
    return ResultKind(*dc);
}

int GetMetaRgn(HDC hdc, HRGN out) {
    auto dc = LookupDc(hdc);
    auto obj = Lookup<RegionObject>(out, OBJ_REGION);
    if (!dc || !obj) return -1;
    // 0 means there is no meta region and leaves the caller's region unchanged; -1 means a bad
    // handle.
    if (!dc->State().meta) return 0;
    obj->rgn = dc->MirrorRegion(*dc->State().meta);
    return 1;
}

int GetClipRgn(HDC hdc, HRGN out) {
    auto dc = LookupDc(hdc);
    auto obj = Lookup<RegionObject>(out, OBJ_REGION);
    if (!dc || !obj) return -1;
    if (!dc->State().clip) return 0;
    obj->rgn = dc->MirrorRegion(*dc->State().clip);
    return 1;
}

int GetClipBox(HDC hdc, RECT* out) {
    auto dc = LookupDc(hdc);
    if (!dc || !out) return ERROR;
    const Region& vis = dc->Visible();
    RECT b = vis.Bounds();
    // With a mapping that can't be inverted the box stays in device coordinates.
    if (dc->MappingValid()) {
        const Matrix& m = dc->ToLogical();
        PointD a = m.Apply(b.left, b.top), c = m.Apply(b.right, b.bottom);
        // A negative scale swaps the corners, so min and max put left before right and top before
        // bottom again.
        b = RECT{RoundCoord(std::min(a.x, c.x)), RoundCoord(std::min(a.y, c.y)),
                 RoundCoord(std::max(a.x, c.x)), RoundCoord(std::max(a.y, c.y))};
    }
    *out = b;
    return vis.Kind();
}

BOOL PtVisible(HDC hdc, int x, int y) {
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    POINT p = dc->LpToDpRounded(POINT{x, y});
    return dc->Visible().Contains(p.x, p.y) ? TRUE : FALSE;
}

BOOL RectVisible(HDC hdc, const RECT* rc) {
    auto dc = LookupDc(hdc);
    if (!dc || !rc) return FALSE;
    return dc->Visible().Intersects(
               LogicalRectToDevice(*dc, rc->left, rc->top, rc->right, rc->bottom))
               ? TRUE
               : FALSE;
}

}  // extern "C"
