// Paths: recording, filling, stroking, widening and turning into regions.
#include <algorithm>

#include "platform/gdi/DrawCommon.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/RegionOps.h"
#include "platform/gdi/RegionOutline.h"
#include "platform/gdi/Stroke.h"

using namespace gdi;
using draw::WithDc;

namespace {

// The gate for the calls that consume or convert a path: null unless EndPath has finished it. The
// pointer leads into the DC's own state, so whatever is needed from it must be taken before
// Discard empties it.
Path* ClosedPath(DeviceContext& dc) {
    Path& p = dc.State().path;
    return p.state == Path::State::Closed ? &p : nullptr;
}

// Splits the flattened path into separate figures. The points lie in one run, and `k` is where the
// current figure starts: counts of 4 and 3 give points 0 to 3 and 4 to 6. The closed flags are
// kept because stroking needs them.
std::vector<Figure> PathFigures(const Path& p) {
    Path::Polylines f = p.Flatten();
    std::vector<Figure> figs;
    size_t k = 0;
    for (size_t i = 0; i < f.counts.size(); ++i) {
        Figure fig;
        fig.pts.assign(f.points.begin() + long(k),
                       f.points.begin() + long(k + size_t(f.counts[i])));
        fig.closed = f.closed[i];
        k += size_t(f.counts[i]);
        figs.push_back(std::move(fig));
    }
    return figs;
}

// The closed flags are not passed on: for an area, every figure counts as a closed polygon.
Region PathRegion(const Path& p, int fillMode) {
    Path::Polylines f = p.Flatten();
    return PolygonRegion(f.points.data(), f.counts.data(), int(f.counts.size()), fillMode);
}

// A clip path (or a widened one) keeps what lies on the surface and one
// surface size around it (room for any sensible later offset of the clip): a
// path stretched over millions of rows would otherwise cost every one of them.
Region ClipPathRegion(DeviceContext& dc, const Path& p, int fillMode) {
    const Bitmap* bm = dc.Surface();
    if (!bm) return PathRegion(p, fillMode);
    const int w = bm->Width(), h = bm->Height();
    // For a 100 by 50 surface, this keeps x from -100 to 200 and y from -50 to 100.
    const RECT limit{-w, -h, 2 * w, 2 * h};
    Path::Polylines f = p.Flatten();
    return PolygonRegion(f.points.data(), f.counts.data(), int(f.counts.size()), fillMode, limit);
}

// Clear alone leaves the state as it was, so it is reset here too; otherwise the emptied path
// would still pass ClosedPath.
void Discard(DeviceContext& dc) {
    dc.State().path.Clear();
    dc.State().path.state = Path::State::None;
}

}  // namespace

extern "C" {

// Starts afresh from any state; an earlier path, open or finished, is dropped.
BOOL BeginPath(HDC hdc) {
    return WithDc(hdc, [](DeviceContext& dc) {
        dc.State().path.Clear();
        dc.State().path.state = Path::State::Open;
        return true;
    });
}

BOOL EndPath(HDC hdc) {
    return WithDc(hdc, [](DeviceContext& dc) {
        Path& p = dc.State().path;
        if (p.state != Path::State::Open) return false;
        // Only the state changes. A figure that was left open stays open and is stroked that way.
        p.state = Path::State::Closed;
        return true;
    });
}

BOOL AbortPath(HDC hdc) {
    return WithDc(hdc, [](DeviceContext& dc) {
        Discard(dc);
        return true;
    });
}

BOOL CloseFigure(HDC hdc) {
    return WithDc(hdc, [](DeviceContext& dc) {
        Path& p = dc.State().path;
        if (p.state != Path::State::Open) return false;
        p.CloseFigure();
        return true;
    });
}

// Uses the path up: a second call fails until a new path has been recorded. If no finished path
// exists, it fails without touching one that is still open.
static BOOL PaintPath(HDC hdc, bool fill, bool stroke) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        Path* p = ClosedPath(dc);
        if (!p) return false;
        // The figures are copied out before Discard, which clears the storage `p` points to.
        std::vector<Figure> figs = PathFigures(*p);
        Discard(dc);
        if (fill) {
            // Filling works on a copy with every figure closed, while the stroke below needs the
            // original flags, or open figures would gain a closing line. The stroke comes second
            // so that it lies over the fill.
            std::vector<Figure> closed = figs;
            for (auto& f : closed) f.closed = true;
            FillFigures(dc, closed, dc.State().polyFillMode, stroke);
        }
        if (stroke) StrokeFigures(dc, figs);
        return true;
    });
}

BOOL FillPath(HDC hdc) {
    return PaintPath(hdc, true, false);
}
BOOL StrokePath(HDC hdc) {
    return PaintPath(hdc, false, true);
}
BOOL StrokeAndFillPath(HDC hdc) {
    return PaintPath(hdc, true, true);
}

BOOL FlattenPath(HDC hdc) {
    return WithDc(hdc, [](DeviceContext& dc) {
        Path* p = ClosedPath(dc);
        if (!p) return false;
        // The state stays Closed, so the flattened path can still be painted, widened or turned
        // into a region.
        p->FlattenInPlace();
        return true;
    });
}

// Replaces the path by the outline of its stroke. The state stays Closed throughout, since Clear
// does not touch it, and failure leaves the path unchanged.
BOOL WidenPath(HDC hdc) {
    return WithDc(hdc, [](DeviceContext& dc) {
        Path* p = ClosedPath(dc);
        const Pen* pen = dc.State().pen.get();
        if (!p || !pen || pen->IsNull()) return false;
        // A pen thinner than one device pixel is widened as if it were one pixel, so the outline
        // keeps some area.
        double w = std::max(1.0, PenDeviceWidth(dc));
        std::vector<PointD> pts;
        std::vector<int> counts;
        // The figures are a copy, and the outline goes into separate vectors, so the path can be
        // cleared and rebuilt from them.
        WideOutline(PathFigures(*p), *pen, w, StyleScale(dc), dc.State().miterLimit, pts, counts);
        p->Clear();
        size_t k = 0;
        for (int n : counts) {
            p->MoveTo(pts[k]);
            for (int i = 1; i < n; ++i) p->LineTo(pts[k], pts[k + size_t(i)]);
            p->CloseFigure();
            k += size_t(n);
        }
        // Where the pieces (segments, joins, caps) overlap, the alternate
        // rule would leave holes; the widened path is then the outline of
        // their union, which either rule fills as the stroke covers it.
        const Region covered = ClipPathRegion(dc, *p, WINDING);
        // A single piece stays as it is. With more, equal regions under both rules mean that no
        // overlap leaves a hole, so the pieces stay too. Two overlapping squares wound the same
        // way differ: winding covers the shared part and alternate drops it, so the outline of the
        // union replaces them.
        if (counts.size() < 2 || covered == ClipPathRegion(dc, *p, ALTERNATE)) return true;
        p->Clear();
        for (const std::vector<POINT>& loop : RegionOutline(covered)) {
            PointD prev{double(loop[0].x), double(loop[0].y)};
            p->MoveTo(prev);
            for (size_t i = 1; i < loop.size(); ++i) {
                const PointD next{double(loop[i].x), double(loop[i].y)};
                p->LineTo(prev, next);
                prev = next;
            }
            p->CloseFigure();
        }
        return true;
    });
}

HRGN PathToRegion(HDC hdc) {
    auto dc = LookupDc(hdc);
    if (!dc) return nullptr;
    Path* p = ClosedPath(*dc);
    if (!p) return nullptr;
    auto obj = std::make_shared<RegionObject>();
    // Unlike a clip path, this region is not limited to the surroundings of the surface, as the
    // caller gets it as an object of its own. It is in device coordinates, like the path.
    obj->rgn = PathRegion(*p, dc->State().polyFillMode);
    Discard(*dc);
    return Publish<HRGN>(obj);
}

// Reads the path without using it up. A count of 0 asks for the number of points; a count that is
// too small gives -1 and writes nothing.
int GetPath(HDC hdc, POINT* pts, BYTE* types, int count) {
    auto dc = LookupDc(hdc);
    if (!dc) return -1;
    Path* p = ClosedPath(*dc);
    if (!p) return -1;
    int n = int(p->points.size());
    if (count == 0) return n;
    if (count < n || !pts || !types) return -1;
    const Matrix& inv = dc->ToLogical();
    for (int i = 0; i < n; ++i) {
        // Points are kept in device units and handed out in logical ones, under the mapping in
        // force now, not the one in force during recording.
        PointD q = inv.Apply(p->points[size_t(i)].x, p->points[size_t(i)].y);
        pts[i] = POINT{RoundCoord(q.x), RoundCoord(q.y)};
        types[i] = p->types[size_t(i)];
    }
    return n;
}

BOOL SelectClipPath(HDC hdc, int mode) {
    return WithDc(hdc, [&](DeviceContext& dc) {
        Path* p = ClosedPath(dc);
        // A bad mode is refused before anything is consumed, so the path survives it.
        if (!p || mode < RGN_AND || mode > RGN_COPY) return false;
        Region rgn = ClipPathRegion(dc, *p, dc.State().polyFillMode);
        // The region is already built, so the path can go. It is used up even if combining the
        // clip then fails.
        Discard(dc);
        return CombineClip(dc, &rgn, mode) != ERROR;
    });
}

}  // extern "C"
