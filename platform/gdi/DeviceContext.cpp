/*
 * Sets up a DC with stock objects and derives from its state what drawing needs: the matrices
 * between logical and device space, the visible region and plain RGB colours. Matrices and region
 * are cached behind dirty flags and rebuilt on the next read, so code that changes the mapping,
 * layout, bitmap, clip or meta region must invalidate the matching cache first. A logical point
 * passes through the world transform, in GM_ADVANCED only, then the page mapping, then the mirror.
 */
#include "platform/gdi/DeviceContext.h"

#include <cmath>

#include "platform/gdi/Stock.h"

namespace gdi {

DeviceContext::DeviceContext() : Object(OBJ_MEMDC) {
    // The casts are unchecked, so each stock index must name an object of the type it is cast to.
    s_.pen = std::static_pointer_cast<Pen>(StockObject(BLACK_PEN));
    s_.brush = std::static_pointer_cast<Brush>(StockObject(WHITE_BRUSH));
    s_.font = std::static_pointer_cast<Font>(StockObject(SYSTEM_FONT));
    s_.palette = std::static_pointer_cast<Palette>(StockObject(DEFAULT_PALETTE));
    s_.bitmap = DefaultBitmap();
}

std::shared_ptr<DeviceContext> LookupDc(HDC hdc) {
    return Lookup<DeviceContext>(hdc, OBJ_MEMDC);
}

Matrix DeviceContext::PageMatrix() const {
    Matrix m;
    double wx = s_.windowExt.cx, wy = s_.windowExt.cy;
    double vx = s_.viewportExt.cx, vy = s_.viewportExt.cy;
    // MM_TEXT ignores the stored extents, but both origins still apply.
    if (s_.mapMode == MM_TEXT) wx = wy = vx = vy = 1;
    // An all-zero matrix avoids the division and can't be inverted, so MappingValid() turns false.
    if (wx == 0 || wy == 0) return Matrix{0, 0, 0, 0, 0, 0};
    m.m11 = vx / wx;
    m.m22 = vy / wy;
    // With window origin 10, window extent 100, viewport origin 0 and extent 200, m11 is 2 and dx
    // is -20, so logical 60 lands on device 100.
    m.dx = s_.viewportOrg.x - s_.windowOrg.x * m.m11;
    m.dy = s_.viewportOrg.y - s_.windowOrg.y * m.m22;
    return m;
}

Matrix DeviceContext::Mirror() const {
    if (!Mirrored()) return Matrix{};
    const Bitmap* bm = s_.bitmap.get();
    // Maps pixels, hence the - 1: on a 100 wide bitmap column 0 goes to 99.
    return Matrix{-1, 0, 0, 1, double(bm ? bm->Width() : 1) - 1, 0};
}

Region DeviceContext::MirrorRegion(const Region& rgn) const {
    if (!Mirrored()) return rgn;
    const Bitmap* bm = s_.bitmap.get();
    // Rectangle edges flip about w, not w - 1, because right is exclusive. At width 100, 10 to 20
    // becomes 80 to 90, the same pixels Mirror() gives for columns 10 to 19.
    const int64_t w = bm ? bm->Width() : 1;
    std::vector<RECT> rects;
    rects.reserve(rgn.Rects().size());
    for (const RECT& r : rgn.Rects())
        rects.push_back(RECT{LONG(w - r.right), r.top, LONG(w - r.left), r.bottom});
    return Region::FromRects(std::move(rects));
}

const Matrix& DeviceContext::ToDevice() {
    if (mappingDirty_) {
        Matrix page = PageMatrix();
        toDevice_ = s_.graphicsMode == GM_ADVANCED ? s_.world.Then(page) : page;
        if (Mirrored()) toDevice_ = toDevice_.Then(Mirror());
        mappingValid_ = toDevice_.Invertible();
        for (double v : {toDevice_.m11, toDevice_.m12, toDevice_.m21, toDevice_.m22, toDevice_.dx,
                         toDevice_.dy})
            mappingValid_ = mappingValid_ && std::isfinite(v);
        // An unusable mapping leaves the identity here, so callers that care must ask
        // MappingValid(), as GetClipBox does.
        toLogical_ = mappingValid_ ? toDevice_.Inverse() : Matrix{};
        mappingDirty_ = false;
    }
    return toDevice_;
}

const Matrix& DeviceContext::ToLogical() {
    // Called for its side effect of refreshing toLogical_.
    ToDevice();
    return toLogical_;
}

bool DeviceContext::MappingValid() {
    ToDevice();
    return mappingValid_;
}

POINT DeviceContext::LpToDpRounded(POINT p) {
    PointD d = ToDevice().Apply(p.x, p.y);
    return POINT{RoundCoord(d.x), RoundCoord(d.y)};
}

// Returns a reference to the cache, whose contents change on the first call after an invalidation.
// Without a bitmap the surface is empty and so is the result.
const Region& DeviceContext::Visible() {
    if (clipDirty_) {
        Bitmap* bm = Surface();
        RECT surface{0, 0, bm ? bm->Width() : 0, bm ? bm->Height() : 0};
        visible_ = Region(surface);
        if (s_.meta) visible_ = Region::Combine(visible_, *s_.meta, RGN_AND);
        if (s_.clip) visible_ = Region::Combine(visible_, *s_.clip, RGN_AND);
        clipDirty_ = false;
    }
    return visible_;
}

// Shrinks one viewport extent until both axes have the same physical scale. It doesn't mark the
// mapping dirty itself.
void DeviceContext::FixIsotropic() {
    if (s_.mapMode != MM_ISOTROPIC) return;
    if (s_.windowExt.cx == 0 || s_.windowExt.cy == 0 || s_.viewportExt.cx == 0 ||
        s_.viewportExt.cy == 0)
        return;
    // Millimetres per logical unit on each axis; the larger scale gives way.
    double xdim =
        std::fabs(double(s_.viewportExt.cx) * kScreenWidthMm / kScreenWidth / s_.windowExt.cx);
    double ydim =
        std::fabs(double(s_.viewportExt.cy) * kScreenHeightMm / kScreenHeight / s_.windowExt.cy);
    if (xdim > ydim) {
        // With square pixels, window 100 by 100 and viewport 200 by 100, xdim is twice ydim and
        // the width becomes 100.
        double v = s_.viewportExt.cx * ydim / xdim;
        s_.viewportExt.cx = LONG(std::floor(v + 0.5));
        // An extent rounded to 0 would flatten the axis and make the mapping impossible to invert.
        if (s_.viewportExt.cx == 0) s_.viewportExt.cx = s_.windowExt.cx > 0 ? 1 : -1;
    } else if (ydim > xdim) {
        double v = s_.viewportExt.cy * xdim / ydim;
        s_.viewportExt.cy = LONG(std::floor(v + 0.5));
        if (s_.viewportExt.cy == 0) s_.viewportExt.cy = s_.windowExt.cy > 0 ? 1 : -1;
    }
}

COLORREF DeviceContext::ResolveColor(COLORREF c) const {
    // A high byte of 1 marks a palette index in the low 16 bits; an index past the end gives
    // black.
    if ((c >> 24) == 0x01 && s_.palette) {
        size_t i = c & 0xFFFF;
        if (i < s_.palette->entries.size()) {
            const PALETTEENTRY& e = s_.palette->entries[i];
            return RGB(e.peRed, e.peGreen, e.peBlue);
        }
        return 0;
    }
    // Dropping the high byte turns a palette-relative 0x02112233 into plain 0x00112233.
    return c & 0x00FFFFFF;
}

COLORREF DeviceContext::PenColor() const {
    if (!s_.pen) return 0;
    return ResolveColor(s_.pen->dcPen ? s_.dcPenColor : s_.pen->color);
}

}  // namespace gdi
