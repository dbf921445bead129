// Lines, polylines and polygons: the points are mapped to whole device
// points, then drawn or added to the open path.
#include "platform/gdi/Draw.h"
#include "platform/gdi/DrawCommon.h"

using namespace gdi;
using namespace gdi::draw;

namespace {

// The figures of a poly-polyline or poly-polygon, each at least two points,
// as one outline in device coordinates; false for bad counts.
template <typename Count>
bool PolyOutline(DeviceContext& dc, const POINT* pts, const Count* counts, size_t polys, bool close,
                 Outline& o) {
    if (!pts || !counts || polys == 0) return false;
    int64_t total = 0;
    // Every count is checked before the first point is mapped, so one bad figure refuses the whole
    // call and leaves the outline empty. A negative count fails the minimum of two. Testing the
    // 64-bit total on each pass stops it long before it could overflow.
    for (size_t i = 0; i < polys; ++i) {
        if (counts[i] < 2) return false;
        total += counts[i];
        if (total > kMaxPoints) return false;
    }
    o.Reserve(size_t(total));
    // k is the index of the current figure's first point in the shared array. With counts {3, 2},
    // the first figure takes points 0 to 2, then k becomes 3 and the second takes points 3 and 4.
    size_t k = 0;
    for (size_t i = 0; i < polys; ++i) {
        const size_t n = size_t(counts[i]);
        o.MoveTo(DevI(dc, pts[k].x, pts[k].y));
        for (size_t j = 1; j < n; ++j) o.LineTo(DevI(dc, pts[k + j].x, pts[k + j].y));
        if (close) o.Close();
        k += n;
    }
    return true;
}

}  // namespace

extern "C" {

BOOL MoveToEx(HDC hdc, int x, int y, POINT* old) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        if (old) *old = dc.State().curPos;
        dc.State().curPos = POINT{x, y};
        // The path receives the point as mapped now, while curPos stays in logical units and is
        // mapped again by whichever call next draws from it.
        if (dc.State().path.state == Path::State::Open) dc.State().path.MoveTo(DevI(dc, x, y));
        return true;
    });
}

BOOL GetCurrentPositionEx(HDC hdc, POINT* out) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        if (!out) return false;
        *out = dc.State().curPos;
        return true;
    });
}

BOOL LineTo(HDC hdc, int x, int y) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        Outline o;
        o.fromCurrent = true;
        o.MoveTo(DevI(dc, dc.State().curPos.x, dc.State().curPos.y));
        o.LineTo(DevI(dc, x, y));
        Render(dc, o, false);
        // Updated only after the outline is built, because the line starts at the old position.
        dc.State().curPos = POINT{x, y};
        return true;
    });
}

BOOL Polyline(HDC hdc, const POINT* pts, int count) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        if (!pts || !ValidCount(count, 2)) return false;
        Outline o;
        o.Reserve(size_t(count));
        o.MoveTo(DevI(dc, pts[0].x, pts[0].y));
        for (int i = 1; i < count; ++i) o.LineTo(DevI(dc, pts[i].x, pts[i].y));
        Render(dc, o, false);
        return true;
    });
}

BOOL PolylineTo(HDC hdc, const POINT* pts, DWORD count) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        // One point is enough here, since the current position supplies the start. The unsigned
        // count widens to 64 bits, so a huge value is refused rather than turning negative.
        if (!pts || !ValidCount(count, 1)) return false;
        Outline o;
        o.fromCurrent = true;
        o.Reserve(size_t(count) + 1);
        o.MoveTo(DevI(dc, dc.State().curPos.x, dc.State().curPos.y));
        for (DWORD i = 0; i < count; ++i) o.LineTo(DevI(dc, pts[i].x, pts[i].y));
        Render(dc, o, false);
        dc.State().curPos = pts[count - 1];
        return true;
    });
}

BOOL PolyPolyline(HDC hdc, const POINT* pts, const DWORD* counts, DWORD polys) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        Outline o;
        if (!PolyOutline(dc, pts, counts, polys, false, o)) return false;
        Render(dc, o, false);
        return true;
    });
}

BOOL PolyPolygon(HDC hdc, const POINT* pts, const INT* counts, int polys) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        Outline o;
        // The sign test must come before the cast: -1 as a size_t would be an enormous figure
        // count.
        if (polys <= 0 || !PolyOutline(dc, pts, counts, size_t(polys), true, o)) return false;
        Render(dc, o, true);
        return true;
    });
}

BOOL Polygon(HDC hdc, const POINT* pts, int count) {
    if (count < 2) return FALSE;
    // The count parameter itself serves as a one-element array of counts.
    return PolyPolygon(hdc, pts, &count, 1);
}

}  // extern "C"
