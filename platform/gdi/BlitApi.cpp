// Block transfers, DIB drawing, alpha blending and gradients.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/gdi/Blit.h"
#include "platform/gdi/Dib.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/RegionOps.h"
#include "platform/gdi/Rop.h"

using namespace gdi;

namespace {

// The scan lines a StretchDIBits of source height h reports: its size, the
// most negative int (which has none) counted as the largest.
int ScanLines(int h) {
    // INT_MIN is tested before the negation because -INT_MIN does not fit in an int.
    return h >= 0 ? h : h == INT_MIN ? INT_MAX : -h;
}

// A logical rectangle x, y, w, h as a signed device rectangle (mirrored
// when the mapping flips it). False when the mapping rotates or shears.
bool DeviceBox(DeviceContext& dc, int x, int y, int w, int h, int& dx, int& dy, int& dw, int& dh) {
    // Both corners are mapped and rounded, and the extents are their differences. Rectangles that
    // share a logical edge therefore share the device edge, which rounding the width on its own
    // would not guarantee. The sums are made in double so that x + w cannot overflow. On false the
    // four outputs are left unwritten.
    const Matrix& m = dc.ToDevice();
    if (!m.IsScaleTranslate()) return false;
    PointD a = m.Apply(x, y), b = m.Apply(double(x) + w, double(y) + h);
    dx = RoundCoord(a.x);
    dy = RoundCoord(a.y);
    int ex = RoundCoord(b.x), ey = RoundCoord(b.y);
    dw = ex - dx;
    dh = ey - dy;
    return true;
}

// Matrix from source-pixel space of a (x, y, w, h) source rectangle to the
// destination device for a logical destination rectangle.
Matrix SourceToDevice(DeviceContext& dc, int x, int y, int w, int h, double sx, double sy,
                      double sw, double sh) {
    // Scales by destination over source extent, then shifts so that sx lands on x. With x 10, w
    // 40, sx 5 and sw 20 the scale is 2 and the offset 0, so source 5 maps to 10 and source 25 to
    // 50.
    Matrix toLogical{w / sw, 0, 0, h / sh, x - sx * (w / sw), y - sy * (h / sh)};
    return toLogical.Then(dc.ToDevice());
}

// A right-to-left DC mirrors a bitmap with the rest of the picture, unless
// its layout (or the raster operation) asks to keep bitmaps the right way
// round: then only where it lands is mirrored.
void KeepBitmapOrientation(DeviceContext& dc, BlitParams& s, bool noMirror) {
    if (!dc.Mirrored()) return;
    if (!(dc.State().layout & LAYOUT_BITMAPORIENTATIONPRESERVED) && !noMirror) return;
    // The same pixels the other way round (a negative extent covers x + w + 1
    // to x).
    s.dx += s.dw < 0 ? s.dw + 1 : s.dw - 1;
    // Negated only after dx has moved, because the move needs the old sign. For example dx 99 with
    // dw -10 covers 90 to 99 and becomes dx 90 with dw 10, the same pixels.
    s.dw = -s.dw;
}

// Shared path of the rectangular blits. It resolves the DCs, turns both logical rectangles into
// device pixels and hands them to Blit, or to BlitAffine when the destination is rotated or
// sheared. False means a DC, surface or source mapping that cannot be used; a mapping that is not
// valid counts as success with nothing drawn.
bool DoBlt(HDC hdc, int x, int y, int w, int h, HDC hsrc, int xs, int ys, int ws, int hs, DWORD rop,
           bool stretch, const Bitmap* mask, int mx, int my, DWORD backRop,
           std::optional<COLORREF> transp, bool noMirror = false) {
    auto dc = LookupDc(hdc);
    if (!dc) return false;
    // The ternary operation code sits in bits 16 to 23; SRCCOPY, 0x00CC0020, gives 0xCC.
    uint8_t r3 = uint8_t(rop >> 16);
    std::shared_ptr<DeviceContext> src;
    // With a mask, the background operation can read the source even when the foreground one does
    // not, so both are asked. When neither does, hsrc is never looked up and may be null, as
    // PatBlt passes it.
    bool needSrc = Rop3UsesSource(r3) || (mask && Rop3UsesSource(uint8_t(backRop >> 16)));
    if (needSrc) {
        src = LookupDc(hsrc);
        if (!src || !src->Surface()) return false;
    }
    if (!dc->MappingValid()) return true;
    // Only the logical extents are made equal here; each DC's own mapping is applied to them
    // further down.
    if (!stretch) {
        ws = w;
        hs = h;
    }
    BlitParams s;
    s.rop = rop;
    s.mask = mask;
    s.mx = mx;
    s.my = my;
    s.backRop = backRop;
    s.transparent = transp;
    if (src) {
        // A raw pointer: the shared pointer src, which lives to the end of the function, keeps the
        // source DC alive while it is used.
        s.src = src->Surface();
        s.srcBkColor = src->ResolveColor(src->State().bkColor);
        // Source rectangle in the source DC's device pixels.
        if (!src->MappingValid()) return true;
        const Matrix& sm = src->ToDevice();
        // A rotated or sheared source has no upright pixel rectangle to read, so the call fails,
        // whereas a destination of that kind is handled below.
        if (!sm.IsScaleTranslate()) return false;
        PointD a = sm.Apply(xs, ys), b = sm.Apply(double(xs) + ws, double(ys) + hs);
        s.sx = RoundCoord(a.x);
        s.sy = RoundCoord(a.y);
        s.sw = RoundCoord(b.x) - s.sx;
        s.sh = RoundCoord(b.y) - s.sy;
    }
    if (!DeviceBox(*dc, x, y, w, h, s.dx, s.dy, s.dw, s.dh)) {
        if (!src) {
            // Pattern-only operations under rotation fill the parallelogram.
            const Matrix& m = dc->ToDevice();
            // The corners go round the outline in order. Swapping the last two would make the
            // edges cross and fill two triangles instead of the parallelogram.
            PointD p[4] = {m.Apply(x, y), m.Apply(double(x) + w, y),
                           m.Apply(double(x) + w, double(y) + h), m.Apply(x, double(y) + h)};
            int n = 4;
            // Scanning is limited to the bounding box of the visible region; clipping to the
            // region's exact shape is left to Blit.
            auto spans = ScanPolygons(p, &n, 1, ALTERNATE, dc->Visible().Bounds());
            for (const Span& sp : spans) {
                // Each span becomes a blit one row high with the same raster operation. x1 is
                // exclusive, so the width is x1 - x0.
                BlitParams q = s;
                q.dx = sp.x0;
                q.dy = sp.y;
                q.dw = sp.x1 - sp.x0;
                q.dh = 1;
                Blit(*dc, q);
            }
            return true;
        }
        // s.sx to s.sh are already device pixels of the source DC, so this matrix runs from source
        // pixels straight to destination pixels.
        Matrix m = SourceToDevice(*dc, x, y, w, h, s.sx, s.sy, s.sw, s.sh);
        BlitAffine(*dc, *s.src, s.sx, s.sy, s.sw, s.sh, m, rop, mask, mx, my);
        return true;
    }
    // Pattern-only operations have no bitmap whose orientation could be kept, so they skip this.
    if (src) KeepBitmapOrientation(*dc, s, noMirror);
    // A BitBlt whose two mappings differ stretches the source rectangle (its
    // extents in the source's logical units) onto the destination's, as a
    // metafile played larger than it was recorded scales its bitmaps.
    Blit(*dc, s);
    return true;
}

}  // namespace

extern "C" {

BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
    uint8_t r3 = uint8_t(rop >> 16);
    // There is no source DC here, so an operation that reads one, such as SRCCOPY, is refused,
    // while PATCOPY (code 0xF0) passes.
    if (Rop3UsesSource(r3)) return FALSE;
    return DoBlt(hdc, x, y, w, h, nullptr, 0, 0, 0, 0, rop, false, nullptr, 0, 0, rop, std::nullopt)
               ? TRUE
               : FALSE;
}

BOOL BitBlt(HDC hdc, int x, int y, int w, int h, HDC src, int xs, int ys, DWORD rop) {
    // The top byte holds flags rather than part of the operation. It is stripped from the code
    // that is passed on, and NOMIRRORBITMAP travels as a separate argument. The background
    // operation has no effect without a mask.
    return DoBlt(hdc, x, y, w, h, src, xs, ys, w, h, rop & 0x00FFFFFF, false, nullptr, 0, 0, rop,
                 std::nullopt, (rop & NOMIRRORBITMAP) != 0)
               ? TRUE
               : FALSE;
}

BOOL StretchBlt(HDC hdc, int x, int y, int w, int h, HDC src, int xs, int ys, int ws, int hs,
                DWORD rop) {
    // Same flag handling as BitBlt, but the stretch argument is true, so DoBlt keeps ws and hs
    // instead of replacing them with w and h.
    return DoBlt(hdc, x, y, w, h, src, xs, ys, ws, hs, rop & 0x00FFFFFF, true, nullptr, 0, 0, rop,
                 std::nullopt, (rop & NOMIRRORBITMAP) != 0)
               ? TRUE
               : FALSE;
}

BOOL MaskBlt(HDC hdc, int x, int y, int w, int h, HDC src, int xs, int ys, HBITMAP hmask, int mx,
             int my, DWORD rop4) {
    DWORD fore = rop4 & 0x00FFFFFF;
    // A ROP4 carries the background code in its top byte, and the shift moves it to where a ROP3
    // keeps its code. 0xAACC0020 yields CC for the foreground and AA, which leaves the destination
    // as it is, for the background.
    DWORD back = ((rop4 >> 8) & 0x00FF0000) | 0x0000AA29;
    // Without a mask there are no background pixels, so the foreground operation covers the whole
    // rectangle.
    if (!hmask) return BitBlt(hdc, x, y, w, h, src, xs, ys, fore);
    // This shared pointer must outlive the DoBlt call, which receives only the raw pointer. A mask
    // has to be monochrome.
    auto mask = Lookup<Bitmap>(hmask, OBJ_BITMAP);
    if (!mask || mask->Bpp() != 1) return FALSE;
    return DoBlt(hdc, x, y, w, h, src, xs, ys, w, h, fore, false, mask.get(), mx, my, back,
                 std::nullopt)
               ? TRUE
               : FALSE;
}

// The points p[0], p[1] and p[2] are where the source's upper-left, upper-right and lower-left
// corners land; the fourth corner follows from them. They are logical coordinates, so the
// destination mapping is applied on top.
BOOL PlgBlt(HDC hdc, const POINT* p, HDC hsrc, int xs, int ys, int ws, int hs, HBITMAP hmask,
            int mx, int my) {
    auto dc = LookupDc(hdc);
    auto src = LookupDc(hsrc);
    if (!dc || !src || !p || !src->Surface()) return FALSE;
    std::shared_ptr<Bitmap> mask;
    if (hmask) {
        mask = Lookup<Bitmap>(hmask, OBJ_BITMAP);
        if (!mask || mask->Bpp() != 1) return FALSE;
    }
    if (!dc->MappingValid() || !src->MappingValid() || ws == 0 || hs == 0) return TRUE;
    const Matrix& sm = src->ToDevice();
    PointD a = sm.Apply(xs, ys), b = sm.Apply(double(xs) + ws, double(ys) + hs);
    int sx = RoundCoord(a.x), sy = RoundCoord(a.y), sw = RoundCoord(b.x) - sx,
        sh = RoundCoord(b.y) - sy;
    // Checked again after mapping, because a non-zero logical extent can round to zero device
    // pixels under a reducing scale, and the lines below divide by both.
    if (sw == 0 || sh == 0) return TRUE;
    // Source pixel space -> logical parallelogram -> device.
    Matrix toLogical;
    // Each row of the matrix is the logical step for one source pixel along x or y. With p[0] at
    // (10, 10), p[1] at (50, 30) and sw 20, one pixel to the right moves by (2, 1).
    toLogical.m11 = (double(p[1].x) - p[0].x) / sw;
    toLogical.m12 = (double(p[1].y) - p[0].y) / sw;
    toLogical.m21 = (double(p[2].x) - p[0].x) / sh;
    toLogical.m22 = (double(p[2].y) - p[0].y) / sh;
    // The offset is chosen so that source pixel (sx, sy) lands exactly on p[0], whatever the
    // source origin.
    toLogical.dx = p[0].x - sx * toLogical.m11 - sy * toLogical.m21;
    toLogical.dy = p[0].y - sx * toLogical.m12 - sy * toLogical.m22;
    Matrix m = toLogical.Then(dc->ToDevice());
    // Three points on one line give a parallelogram without area: nothing is drawn and the call
    // succeeds.
    if (!m.Invertible()) return TRUE;
    BlitAffine(*dc, *src->Surface(), sx, sy, sw, sh, m, SRCCOPY, mask.get(), mx, my);
    return TRUE;
}

BOOL TransparentBlt(HDC hdc, int x, int y, int w, int h, HDC src, int xs, int ys, int ws, int hs,
                    UINT transparent) {
    if (w < 0 || h < 0 || ws < 0 || hs < 0) return FALSE;
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    // DoBlt looks the DC up again by handle, so the mode is changed in the DC's state and put back
    // afterwards. COLORONCOLOR picks whole source pixels; a mode that averages would mix the
    // transparent colour into its neighbours, and the mixtures would no longer match it. A return
    // added between here and the restore would leave the DC changed.
    int saved = dc->State().stretchMode;
    dc->State().stretchMode = COLORONCOLOR;
    bool ok = DoBlt(hdc, x, y, w, h, src, xs, ys, ws, hs, SRCCOPY, true, nullptr, 0, 0, SRCCOPY,
                    COLORREF(transparent & 0xFFFFFF));
    dc->State().stretchMode = saved;
    return ok ? TRUE : FALSE;
}

BOOL AlphaBlend(HDC hdc, int x, int y, int w, int h, HDC hsrc, int xs, int ys, int ws, int hs,
                BLENDFUNCTION bf) {
    auto dc = LookupDc(hdc);
    auto src = LookupDc(hsrc);
    if (!dc || !src || !src->Surface() || !dc->Surface()) return FALSE;
    if (bf.BlendOp != AC_SRC_OVER || w < 0 || h < 0 || ws < 0 || hs < 0) return FALSE;
    if (!dc->MappingValid() || !src->MappingValid()) return TRUE;
    Bitmap& sb = *src->Surface();
    Bitmap& db = *dc->Surface();
    const Matrix& sm = src->ToDevice();
    PointD a = sm.Apply(xs, ys), b = sm.Apply(double(xs) + ws, double(ys) + hs);
    int sx = RoundCoord(a.x), sy = RoundCoord(a.y), sw = RoundCoord(b.x) - sx,
        sh = RoundCoord(b.y) - sy;
    // The source rectangle must lie inside the source bitmap.
    if (sx < 0 || sy < 0 || sw < 0 || sh < 0 || sx + sw > sb.Width() || sy + sh > sb.Height())
        return FALSE;
    int dx, dy, dw, dh;
    if (!DeviceBox(*dc, x, y, w, h, dx, dy, dw, dh)) return FALSE;
    // A flipped box is turned into a positive one over the same span, so the image is not
    // mirrored: dx 100 with dw -20 becomes dx 80 with dw 20.
    if (dw < 0) {
        dx += dw;
        dw = -dw;
    }
    if (dh < 0) {
        dy += dh;
        dh = -dh;
    }
    // Empty extents must leave here, before StretchSource is asked to map between them.
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return TRUE;
    // Per-pixel alpha needs a fourth byte. If it is requested for a source of another depth, only
    // the constant alpha applies.
    const bool perPixel = (bf.AlphaFormat & AC_SRC_ALPHA) && sb.Bpp() == 32;
    const int sca = bf.SourceConstantAlpha;
    const Region& vis = dc->Visible();
    RECT vb = vis.Bounds();
    // The far edges are summed in 64 bits, since dy + dh could exceed int before the clip brings
    // it back into range.
    int y0 = std::max(dy, int(vb.top)), y1 = std::min<int64_t>(int64_t(dy) + dh, vb.bottom);
    int x0 = std::max(dx, int(vb.left)), x1 = std::min<int64_t>(int64_t(dx) + dw, vb.right);
    // Must precede the allocation: a negative width cast to size_t would ask for an enormous
    // vector. An empty row range needs no test, as the loop simply does not run.
    if (x0 >= x1) return TRUE;
    // The source column depends on px alone, so it is worked out once and reused for every row.
    // The table starts at x0, the clipped left edge, while the stretch itself is counted from dx,
    // so clipping does not shift the picture.
    std::vector<int> cols(size_t(x1 - x0));
    // Each destination pixel takes one source pixel, as a stretch picks it.
    for (int px = x0; px < x1; ++px)
        cols[size_t(px - x0)] = sx + int(StretchSource(px - dx, sw, dw, false));
    // Plain 24- and 32-bit pixels are read and written in place: same sums,
    // without the per-pixel format dispatch.
    const bool direct = sb.PlainRgb() && db.PlainRgb();
    // Whole bytes per pixel, used only on the direct path; for depths below 8 these are zero and
    // go unread.
    const int sStep = sb.Bpp() / 8, dStep = db.Bpp() / 8;
    for (int py = y0; py < y1; ++py) {
        // A bottom-up source is stored with its last row first, and the choice of row depends on
        // that order, hence the flag.
        int srow = sy + int(StretchSource(py - dy, sh, dh, !sb.TopDown()));
        if (direct) {
            const uint8_t* srcRow = sb.Row(srow);
            uint8_t* dstRow = db.Row(py);
            vis.ForEachRun(py, x0, x1, [&](int l, int r) {
                for (int px = l; px < r; ++px) {
                    const uint8_t* sp = srcRow + size_t(cols[size_t(px - x0)]) * size_t(sStep);
                    uint8_t* dp = dstRow + size_t(px) * size_t(dStep);
                    // The bytes in memory run blue, green, red, and then alpha in a 32-bit pixel.
                    int sr = sp[2], sg = sp[1], sbv = sp[0];
                    int out[3];
                    if (perPixel) {
                        // Adding 127 before dividing by 255 rounds to the nearest value: 201 * 128
                        // is 25728, which gives 101 rather than 100. The general path below uses
                        // the same sums, so a change to one must be made in both.
                        int sa = (sp[3] * sca + 127) / 255;
                        sr = (sr * sca + 127) / 255;
                        sg = (sg * sca + 127) / 255;
                        sbv = (sbv * sca + 127) / 255;
                        // The source colour already includes its own alpha, so only the
                        // destination is weighted. Red 128 with alpha 128 over 200 gives 128 + 100
                        // = 228. The minimum catches colours larger than their alpha allows: red
                        // 200 with alpha 0 over 100 would reach 300 and wrap in a byte.
                        out[0] = std::min(255, sr + (dp[2] * (255 - sa) + 127) / 255);
                        out[1] = std::min(255, sg + (dp[1] * (255 - sa) + 127) / 255);
                        out[2] = std::min(255, sbv + (dp[0] * (255 - sa) + 127) / 255);
                    } else {
                        // The two weights add up to 255, so the result cannot leave the byte range
                        // and needs no clamp.
                        out[0] = (sr * sca + dp[2] * (255 - sca) + 127) / 255;
                        out[1] = (sg * sca + dp[1] * (255 - sca) + 127) / 255;
                        out[2] = (sbv * sca + dp[0] * (255 - sca) + 127) / 255;
                    }
                    dp[0] = uint8_t(out[2]);
                    dp[1] = uint8_t(out[1]);
                    dp[2] = uint8_t(out[0]);
                    // The fourth byte of a 32-bit destination is cleared; no alpha is accumulated
                    // there.
                    if (dStep == 4) dp[3] = 0;
                }
            });
            continue;
        }
        vis.ForEachRun(py, x0, x1, [&](int l, int r) {
            for (int px = l; px < r; ++px) {
                int scol = cols[size_t(px - x0)];
                COLORREF s = sb.GetPixel(scol, srow);
                COLORREF d = db.GetPixel(px, py);
                int sr = GetRValue(s), sg = GetGValue(s), sbv = GetBValue(s);
                int out[3];
                if (perPixel) {
                    // A COLORREF has no alpha, so it is taken from the top byte of the native
                    // pixel value.
                    uint32_t v = sb.GetNative(scol, srow);
                    int sa = int(v >> 24);
                    // Premultiplied source scaled by the constant alpha.
                    sr = (sr * sca + 127) / 255;
                    sg = (sg * sca + 127) / 255;
                    sbv = (sbv * sca + 127) / 255;
                    sa = (sa * sca + 127) / 255;
                    out[0] = std::min(255, sr + (GetRValue(d) * (255 - sa) + 127) / 255);
                    out[1] = std::min(255, sg + (GetGValue(d) * (255 - sa) + 127) / 255);
                    out[2] = std::min(255, sbv + (GetBValue(d) * (255 - sa) + 127) / 255);
                } else {
                    out[0] = (sr * sca + GetRValue(d) * (255 - sca) + 127) / 255;
                    out[1] = (sg * sca + GetGValue(d) * (255 - sca) + 127) / 255;
                    out[2] = (sbv * sca + GetBValue(d) * (255 - sca) + 127) / 255;
                }
                db.SetPixel(px, py, RGB(BYTE(out[0]), BYTE(out[1]), BYTE(out[2])));
            }
        });
    }
    return TRUE;
}

// The mode decides how mesh is read: as GRADIENT_RECT pairs of opposite corners or as
// GRADIENT_TRIANGLE triples, both indexing into v. An index outside v ends the call with FALSE,
// but shapes earlier in the mesh have been drawn by then.
BOOL GradientFill(HDC hdc, TRIVERTEX* v, ULONG nv, void* mesh, ULONG nm, ULONG mode) {
    auto dc = LookupDc(hdc);
    if (!dc || !v || !mesh || !dc->Surface()) return FALSE;
    if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V &&
        mode != GRADIENT_FILL_TRIANGLE)
        return FALSE;
    if (!dc->MappingValid()) return TRUE;
    Bitmap& bm = *dc->Surface();
    const Region& vis = dc->Visible();
    // Pixels are written in place for the 24- and 32-bit formats.
    const int bpp = bm.Bpp();
    // Does no clipping of its own. Callers pass only pixels from ForEachRun over the visible
    // region, and the value must already be in the bitmap's native format.
    auto put = [&](int x, int y, uint32_t native) {
        if (bpp == 24) {
            uint8_t* q = bm.Row(y) + 3 * size_t(x);
            q[0] = uint8_t(native);
            q[1] = uint8_t(native >> 8);
            q[2] = uint8_t(native >> 16);
        } else if (bpp == 32) {
            std::memcpy(bm.Row(y) + 4 * size_t(x), &native, 4);
        } else {
            bm.SetNative(x, y, native);
        }
    };
    std::vector<PointD> pts(nv);
    for (ULONG i = 0; i < nv; ++i) pts[i] = dc->ToDevice().Apply(v[i].x, v[i].y);
    // Only the high byte of a 16-bit channel counts for rectangles, so 0xFF00 is full intensity.
    auto chan = [](COLOR16 c) { return double(c >> 8); };
    if (mode != GRADIENT_FILL_TRIANGLE) {
        const GRADIENT_RECT* rects = static_cast<const GRADIENT_RECT*>(mesh);
        const bool across = mode == GRADIENT_FILL_RECT_H;
        std::vector<uint32_t> ramp;
        for (ULONG i = 0; i < nm; ++i) {
            if (rects[i].UpperLeft >= nv || rects[i].LowerRight >= nv) return FALSE;
            const TRIVERTEX& a = v[rects[i].UpperLeft];
            const TRIVERTEX& b = v[rects[i].LowerRight];
            PointD pa = pts[rects[i].UpperLeft], pb = pts[rects[i].LowerRight];
            int l = RoundCoord(std::min(pa.x, pb.x)), r = RoundCoord(std::max(pa.x, pb.x));
            int t = RoundCoord(std::min(pa.y, pb.y)), btm = RoundCoord(std::max(pa.y, pb.y));
            // The two corners may come in either order, or be swapped by a mirrored mapping. The
            // edges are sorted above, so the colours are swapped to stay with their own edge.
            bool swapped = across ? pa.x > pb.x : pa.y > pb.y;
            const TRIVERTEX& c0 = swapped ? b : a;
            const TRIVERTEX& c1 = swapped ? a : b;
            int len = across ? r - l : btm - t;
            RECT vb = vis.Bounds();
            const int y0 = std::max(t, int(vb.top)), y1 = std::min(btm, int(vb.bottom));
            const int x0 = std::max(l, int(vb.left)), x1 = std::min(r, int(vb.right));
            // Skips shapes that are empty or out of view, which also keeps the ramp size below
            // from going negative.
            if (y0 >= y1 || x0 >= x1) continue;
            // The colour depends on one coordinate only: each position's
            // value once, for the visible stretch of it.
            const int from = across ? x0 : y0, to = across ? x1 : y1, origin = across ? l : t;
            ramp.resize(size_t(to - from));
            for (int q = from; q < to; ++q) {
                // Measured from the unclipped edge, so a partly hidden rectangle keeps its colours
                // in place. The far edge is exclusive and its colour is never quite reached: four
                // pixels from 0 to 255 take 0, 63, 127 and 191.
                double f = len > 0 ? double(q - origin) / len : 0;
                auto mix = [&](COLOR16 p, COLOR16 c) {
                    return BYTE(std::clamp(int(chan(p) + (chan(c) - chan(p)) * f), 0, 255));
                };
                ramp[size_t(q - from)] = bm.ToNative(
                    RGB(mix(c0.Red, c1.Red), mix(c0.Green, c1.Green), mix(c0.Blue, c1.Blue)));
            }
            for (int y = y0; y < y1; ++y) {
                vis.ForEachRun(y, x0, x1, [&](int a0, int a1) {
                    for (int x = a0; x < a1; ++x) put(x, y, ramp[size_t((across ? x : y) - from)]);
                });
            }
        }
        return TRUE;
    }
    const GRADIENT_TRIANGLE* tris = static_cast<const GRADIENT_TRIANGLE*>(mesh);
    for (ULONG i = 0; i < nm; ++i) {
        ULONG id[3] = {tris[i].Vertex1, tris[i].Vertex2, tris[i].Vertex3};
        if (id[0] >= nv || id[1] >= nv || id[2] >= nv) return FALSE;
        PointD p[3] = {pts[id[0]], pts[id[1]], pts[id[2]]};
        // Rounding comes first so that the weights are computed from the same whole-pixel corners
        // that ScanPolygons fills.
        for (auto& q : p) q = {double(RoundCoord(q.x)), double(RoundCoord(q.y))};
        // Exact integer barycentric weights: vertices are whole device pixels.
        const int64_t ax = int64_t(p[0].x), ay = int64_t(p[0].y), bx = int64_t(p[1].x),
                      by = int64_t(p[1].y), cx = int64_t(p[2].x), cy = int64_t(p[2].y);
        // Twice the signed area of the triangle. Zero means the corners lie on one line, which
        // leaves nothing to fill and would be a division by zero later.
        int64_t det = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
        if (det == 0) continue;
        // The winding order sets the sign of det. Multiplying it and the weights by that sign
        // makes det positive and the weights non-negative inside the triangle, for either order.
        const int64_t sign = det < 0 ? -1 : 1;
        det *= sign;
        const COLOR16 TRIVERTEX::*channel[3] = {&TRIVERTEX::Red, &TRIVERTEX::Green,
                                                &TRIVERTEX::Blue};
        // Each channel's weighted sum at (x, y), and what a step along x adds.
        auto sumAt = [&](int c, int64_t x, int64_t y) {
            // n1 and n2 weigh the second and third vertices, and the first gets the rest of det.
            // For corners (0,0), (4,0), (0,4) det is 16, and the point (1,1) has n1 4, n2 4 and 8
            // left for the first.
            const int64_t n1 = sign * ((x - ax) * (cy - ay) - (cx - ax) * (y - ay));
            const int64_t n2 = sign * ((bx - ax) * (y - ay) - (x - ax) * (by - ay));
            // 128 bits: weights of huge triangles times 16-bit colours.
            return __int128(v[id[0]].*channel[c]) * (det - n1 - n2) +
                   __int128(v[id[1]].*channel[c]) * n1 + __int128(v[id[2]].*channel[c]) * n2;
        };
        auto channelValue = [&](__int128 sum) {
            // Clamped while still 128 bits wide, so the narrowing cannot wrap. The limits lie just
            // outside the 16-bit range: -1 ends as 0 and 0x10000 as 255 after the shift.
            const int64_t val = int64_t(std::clamp<__int128>(sum / det, -1, 0x10000));
            return int(std::clamp<int64_t>(val >> 8, 0, 255));
        };
        int n = 3;
        auto spans = ScanPolygons(p, &n, 1, ALTERNATE, vis.Bounds());
        for (const Span& s : spans) {
            vis.ForEachRun(s.y, s.x0, s.x1, [&](int x0, int x1) {
                // Along the run each sum grows by the same step; while it
                // stays at or above zero its quotient by det is stepped with
                // a remainder instead of divided anew (the same values).
                __int128 sum[3], step[3];
                bool stepped = true;
                for (int c = 0; c < 3; ++c) {
                    sum[c] = sumAt(c, x0, s.y);
                    step[c] = sumAt(c, int64_t(x0) + 1, s.y) - sum[c];
                    // The sum is linear in x, so testing the first and last pixel of the run
                    // covers those between. Negative sums are excluded because division truncates
                    // toward zero, while the stepping below rounds down, and the two would differ.
                    stepped = stepped && sum[c] >= 0 && sum[c] + step[c] * (x1 - 1 - x0) >= 0;
                }
                __int128 quot[3], rem[3], stepQuot[3], stepRem[3];
                if (stepped) {
                    for (int c = 0; c < 3; ++c) {
                        quot[c] = sum[c] / det;
                        rem[c] = sum[c] % det;
                        // The step may be negative, and its quotient and remainder then are too;
                        // the remainder stays strictly between -det and det.
                        stepQuot[c] = step[c] / det;
                        stepRem[c] = step[c] % det;
                    }
                }
                for (int x = x0; x < x1; ++x) {
                    int rgb[3];
                    for (int c = 0; c < 3; ++c) {
                        if (!stepped) {
                            rgb[c] = channelValue(sumAt(c, x, s.y));
                            continue;
                        }
                        // The quotient is never negative on this path, so only the upper limit is
                        // needed before narrowing.
                        const int64_t val = int64_t(std::min<__int128>(quot[c], 0x10000));
                        rgb[c] = int(std::clamp<int64_t>(val >> 8, 0, 255));
                        quot[c] += stepQuot[c];
                        rem[c] += stepRem[c];
                        // One correction is enough, since rem lies in 0 to det - 1 and the step
                        // remainder is smaller than det. With det 16, sum 20 and step -6, quotient
                        // 1 and remainder 4 become 0 and -2, then -1 and 14 after the borrow,
                        // matching the floor of 14 - 16 over 16.
                        if (rem[c] >= det) {
                            rem[c] -= det;
                            ++quot[c];
                        } else if (rem[c] < 0) {
                            rem[c] += det;
                            --quot[c];
                        }
                    }
                    put(x, s.y, bm.ToNative(RGB(BYTE(rgb[0]), BYTE(rgb[1]), BYTE(rgb[2]))));
                }
            });
        }
    }
    return TRUE;
}

int StretchDIBits(HDC hdc, int x, int y, int w, int h, int xs, int ys, int ws, int hs,
                  const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    auto dc = LookupDc(hdc);
    if (!dc || !info) return 0;
    // No bitmap reaches rows or columns this far out; refusing them keeps the
    // source arithmetic below inside int.
    constexpr int kFar = 1 << 28;
    for (int v : {x, y, w, h, xs, ys, ws, hs})
        if (v < -kFar || v > kFar) return 0;
    uint8_t r3 = uint8_t(rop >> 16);
    std::shared_ptr<const Bitmap> src;
    DibInfo di;
    // An operation that ignores the source never looks at bits or parses the header, so bits may
    // be null for a pattern fill.
    if (Rop3UsesSource(r3)) {
        if (!bits || !ParseDibInfo(info, SIZE_MAX, usage, dc->State().palette.get(), di)) return 0;
        src = DibInPlace(di, bits, SIZE_MAX);
        if (!src) return 0;
    }
    if (!dc->MappingValid()) return ScanLines(h);
    BlitParams s;
    s.rop = rop & 0x00FFFFFF;
    s.src = src.get();
    if (src) {
        // Source y counts from the bottom row of a bottom-up DIB.
        s.sx = xs;
        s.sw = ws;
        // Turns a position counted from the bottom into one counted from the top. In a DIB 100
        // rows high, ys 0 with hs 30 gives sy 70, the lowest 30 rows.
        s.sy = di.topDown ? ys : di.height - ys - hs;
        s.sh = hs;
        // A negative height starts at the lower edge and runs upward: with 100 rows, ys 0 and hs
        // -30 start at 100, where the formula above would give 130.
        if (!di.topDown && hs < 0) s.sy = di.height - ys;
    }
    if (!DeviceBox(*dc, x, y, w, h, s.dx, s.dy, s.dw, s.dh)) {
        if (!src) return 0;
        Matrix m = SourceToDevice(*dc, x, y, w, h, s.sx, s.sy, s.sw, s.sh);
        BlitAffine(*dc, *src, s.sx, s.sy, s.sw, s.sh, m, rop, nullptr, 0, 0);
        return ScanLines(hs);
    }
    // The flag is read from the caller's rop, because s.rop has had its top byte removed.
    if (src) KeepBitmapOrientation(*dc, s, (rop & NOMIRRORBITMAP) != 0);
    Blit(*dc, s);
    return ScanLines(hs);
}

int SetDIBitsToDevice(HDC hdc, int x, int y, DWORD w, DWORD h, int xs, int ys, UINT startScan,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
    auto dc = LookupDc(hdc);
    // Both sizes are unsigned here but become int below, and the width may also be negated, so
    // larger values are refused.
    if (!dc || !info || !bits || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return 0;
    DibInfo di;
    if (!ParseDibInfo(info, SIZE_MAX, usage, dc->State().palette.get(), di)) return 0;
    // The bits hold `lines` scan lines beginning at startScan.
    if (lines == 0 || startScan >= UINT(di.height)) return 0;
    UINT avail = std::min<UINT>(lines, UINT(di.height) - startScan);
    // Describes just the rows held in bits as a small DIB of its own, so height and byte count
    // must shrink together. Source rows below are therefore relative to the band and not to the
    // full image.
    DibInfo band = di;
    band.height = int(avail);
    band.imageBytes = band.stride * avail;
    auto src = DibInPlace(band, bits, SIZE_MAX);
    if (!src) return 0;
    if (!dc->MappingValid()) return int(avail);
    // Only the origin goes through the mapping; w and h are already device pixels.
    POINT d = dc->LpToDpRounded(POINT{x, y});
    BlitParams s;
    s.src = src.get();
    s.dx = d.x;
    s.dy = d.y;
    // Not scaled, but mirrored with a right-to-left DC.
    s.dw = dc->Mirrored() ? -int(w) : int(w);
    s.dh = int(h);
    s.sx = xs;
    s.sw = int(w);
    s.sh = int(h);
    if (di.topDown) {
        s.sy = ys - int(startScan);
    } else {
        // Rows of the band from the top: the band's top row is scan startScan + avail - 1.
        int top = int(startScan) + int(avail) - 1;  // highest scan held, counted from the bottom
        // With startScan 20 and 10 rows the highest scan held is 29. A request for ys 22 and h 5
        // ends at scan 26, so it starts at band row 3. A rectangle reaching above the band gives a
        // negative sy.
        s.sy = top - (ys + int(h) - 1);
    }
    // Turns the extent positive again when the DC's layout asks to preserve bitmap orientation.
    // This call has no raster operation to carry the flag, hence false.
    KeepBitmapOrientation(*dc, s, false);
    Blit(*dc, s);
    return int(avail);
}

}  // extern "C"
