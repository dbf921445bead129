/*
 * Replays the records of a metafile on a device context, scaled so that the recorded picture frame
 * fills a target rectangle. Begin works out the mapping from the recording device to the caller's,
 * saves the context and sets default attributes; PlayRecord then carries out one record at a time,
 * and End undoes it all. The metafile's window, viewport and world settings are kept in mapping_,
 * and ApplyTransform folds them with playToDevice_ into one world transform. Created objects live
 * in the handles_ table, and transformOk_ holds back drawing while the mapping cannot be used.
 */
#include "platform/gdi/emf/EmfPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gdi/emf/DibLayout.h"
#include "platform/gdi/emf/EmrType.h"
#include "platform/gdi/emf/NarrowText.h"

namespace gdi::emf {

namespace {

constexpr uint32_t kStockBit = 0x80000000u;

POINT PointAt(const RecordView& r, size_t off) {
    return POINT{r.I32(off), r.I32(off + 4)};
}

RECT RectAt(const RecordView& r, size_t off) {
    return RECT{r.I32(off), r.I32(off + 4), r.I32(off + 8), r.I32(off + 12)};
}

// Widens 16-bit points to POINT so that one GDI call serves both record forms. count must already
// be known to fit the record, as it sets the size of the allocation.
std::vector<POINT> Points(const RecordView& r, size_t off, uint64_t count, bool small) {
    std::vector<POINT> pts(count);
    for (uint64_t i = 0; i < count; ++i) {
        if (small) {
            pts[i] = POINT{r.I16(off + i * 4), r.I16(off + i * 4 + 2)};
        } else {
            pts[i] = PointAt(r, off + i * 8);
        }
    }
    return pts;
}

// Reads six floats, 24 bytes, in the order of XFORM's members: the 2x2 part first, then the
// offsets.
Affine XformAt(const RecordView& r, size_t off) {
    return Affine{r.F32(off),      r.F32(off + 4),  r.F32(off + 8),
                  r.F32(off + 12), r.F32(off + 16), r.F32(off + 20)};
}

// Copies a region out of a record into the form ExtCreateRegion takes.
std::vector<uint32_t> RegionData(const RecordView& r, size_t off, uint32_t cb) {
    // Whole 32-bit words keep the copy aligned for RGNDATA; 50 bytes take 13 words with zeros
    // behind them.
    std::vector<uint32_t> data((cb + 3) / 4, 0);
    if (const uint8_t* p = r.At(off, cb)) std::memcpy(data.data(), p, cb);
    return data;
}

HRGN MakeRegion(const std::vector<uint32_t>& data, const XFORM* xf) {
    // Eight words are the 32-byte region header, without which there is nothing to build from. The
    // caller must delete the region it gets.
    if (data.size() < 8) return nullptr;
    return ExtCreateRegion(xf, static_cast<DWORD>(data.size() * 4),
                           reinterpret_cast<const RGNDATA*>(data.data()));
}

// A memory DC holding a bitmap copied from a record, for the blit records.
class SourceBitmap {
  public:
    // old_ is set last and serves as the success mark: when any step fails, Dc() and Bitmap()
    // return null while the destructor still frees what was made.
    SourceBitmap(HDC like, const DibCopy& dib) {
        if (!dib.Valid()) return;
        dc_ = CreateCompatibleDC(like);
        if (!dc_) return;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, static_cast<const BITMAPINFO*>(dib.Info()), dib.Usage(),
                                   &bits, nullptr, 0);
        if (!bitmap_ || !bits) return;
        const auto* h = static_cast<const BITMAPINFOHEADER*>(dib.Info());
        // DibCopy set biSizeImage to stride times height for the uncompressed bitmaps that come
        // here, which is the size of the section's own bits.
        std::memcpy(bits, dib.Bits(), h->biSizeImage);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~SourceBitmap() {
        // The bitmap has to leave the DC first, because GDI does not delete a bitmap that is still
        // selected.
        if (dc_ && old_) SelectObject(dc_, old_);
        if (bitmap_) DeleteObject(bitmap_);
        if (dc_) DeleteDC(dc_);
    }
    SourceBitmap(const SourceBitmap&) = delete;
    SourceBitmap& operator=(const SourceBitmap&) = delete;
    HDC Dc() const { return old_ ? dc_ : nullptr; }
    HBITMAP Bitmap() const { return old_ ? bitmap_ : nullptr; }

  private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

// A bitmap-only copy (for masks), not selected anywhere.
HBITMAP MaskBitmap(const DibCopy& dib) {
    // The caller owns the bitmap; null for an absent or refused mask is passed on to MaskBlt and
    // PlgBlt as no mask.
    if (!dib.Valid()) return nullptr;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(nullptr, static_cast<const BITMAPINFO*>(dib.Info()), dib.Usage(),
                                   &bits, nullptr, 0);
    if (!bmp || !bits) {
        if (bmp) DeleteObject(bmp);
        return nullptr;
    }
    const auto* h = static_cast<const BITMAPINFOHEADER*>(dib.Info());
    std::memcpy(bits, dib.Bits(), h->biSizeImage);
    return bmp;
}

DibCopy RecordDib(const RecordView& r, size_t offBmi, size_t cbBmi, size_t offBits, size_t cbBits,
                  size_t usage, bool runLength = false) {
    // The size_t parameters are positions of fields in the record, not the values themselves. A
    // zero header size gives an invalid copy, so callers that allow a missing bitmap test that
    // field themselves.
    if (r.U32(cbBmi) == 0) return DibCopy(r, DibLayout{});
    return DibCopy(r, DibLayout::Check(r, r.U32(offBmi), r.U32(cbBmi), r.U32(offBits),
                                       r.U32(cbBits), r.U32(usage), 0, runLength));
}

}  // namespace

EmfPlayer::EmfPlayer(HDC hdc, const EmfFile& file, const RECT& frameTarget)
    : hdc_(hdc),
      file_(file),
      target_(frameTarget),
      mapping_(file.Header().device, file.Header().millimeters),
      handles_(file.Header().handles, nullptr) {}

// Restores the caller's context if End was not called; End clears begun_ first, so a second call
// does nothing.
EmfPlayer::~EmfPlayer() {
    if (begun_) End();
}

// Every failure comes before the first change to the context, so a false result leaves nothing to
// undo.
bool EmfPlayer::Begin() {
    const EmfHeaderInfo& h = file_.Header();
    // The frame, in .01 mm, on the reference device's pixels.
    const double pxPerUnitX = double(h.device[0]) / (double(h.millimeters[0]) * 100.0);
    // With 1920 pixels over 480 mm the factor is 1920 / 48000 = 0.04, so a frame edge at 21000
    // lies at pixel 840.
    const double pxPerUnitY = double(h.device[1]) / (double(h.millimeters[1]) * 100.0);
    double fl = h.frame[0] * pxPerUnitX, ft = h.frame[1] * pxPerUnitY;
    double fr = h.frame[2] * pxPerUnitX, fb = h.frame[3] * pxPerUnitY;
    if (fr == fl || fb == ft) {
        // No picture frame recorded: the bounds, already in device pixels.
        fl = h.bounds[0], ft = h.bounds[1], fr = h.bounds[2], fb = h.bounds[3];
        if (fr == fl || fb == ft) return false;
    }
    const double sx = (double(target_.right) - target_.left) / (fr - fl);
    const double sy = (double(target_.bottom) - target_.top) / (fb - ft);
    // The offset makes fl land on target_.left: fl * sx + (target_.left - fl * sx). A frame 840
    // pixels wide in a target 420 wide gives sx 0.5.
    const Affine frameMap = Affine::Scale(sx, sy, target_.left - fl * sx, target_.top - ft * sy);

    // The caller's logical-to-device mapping as it stands now.
    XFORM world{1, 0, 0, 1, 0, 0};
    if (GetGraphicsMode(hdc_) == GM_ADVANCED) GetWorldTransform(hdc_, &world);
    POINT wo{}, vo{};
    SIZE we{1, 1}, ve{1, 1};
    GetWindowOrgEx(hdc_, &wo);
    GetViewportOrgEx(hdc_, &vo);
    GetWindowExtEx(hdc_, &we);
    GetViewportExtEx(hdc_, &ve);
    if (we.cx == 0 || we.cy == 0) return false;
    const double px = double(ve.cx) / we.cx, py = double(ve.cy) / we.cy;
    const Affine page = Affine::Scale(px, py, vo.x - wo.x * px, vo.y - wo.y * py);
    // Factors apply from left to right: recording pixels to the caller's logical units, then the
    // caller's world transform, then window to viewport.
    playToDevice_ = frameMap * Affine::From(world) * page;
    if (!playToDevice_.Usable()) return false;

    // The level number is kept because End restores to it in one step, dropping along with it any
    // saves the metafile left open.
    savedLevel_ = SaveDC(hdc_);
    if (savedLevel_ == 0) return false;
    begun_ = true;
    // The caller's clip stays the clip region: the metafile's own clip
    // records combine with it, or replace it (RGN_COPY), as when it was drawn.
    // Records assume the attributes of a fresh device context.
    SetBkColor(hdc_, RGB(255, 255, 255));
    SetTextColor(hdc_, RGB(0, 0, 0));
    SetBkMode(hdc_, OPAQUE);
    SetROP2(hdc_, R2_COPYPEN);
    SetPolyFillMode(hdc_, ALTERNATE);
    SetStretchBltMode(hdc_, BLACKONWHITE);
    SetTextAlign(hdc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SetArcDirection(hdc_, AD_COUNTERCLOCKWISE);
    SetTextCharacterExtra(hdc_, 0);
    SetTextJustification(hdc_, 0, 0);
    SetMiterLimit(hdc_, 10.0f, nullptr);
    SetBrushOrgEx(hdc_, 0, 0, nullptr);
    SelectObject(hdc_, GetStockObject(BLACK_PEN));
    SelectObject(hdc_, GetStockObject(WHITE_BRUSH));
    SelectObject(hdc_, GetStockObject(SYSTEM_FONT));
    ApplyTransform();
    MoveToEx(hdc_, 0, 0, nullptr);
    return true;
}

void EmfPlayer::End() {
    if (!begun_) return;
    begun_ = false;
    // Restoring comes before deleting, so that the metafile's pens, brushes and fonts are no
    // longer selected when DeleteObject runs.
    RestoreDC(hdc_, savedLevel_);
    for (HGDIOBJ obj : handles_) {
        if (obj) DeleteObject(obj);
    }
    std::fill(handles_.begin(), handles_.end(), nullptr);
}

// Playback runs in the advanced graphics mode with the whole mapping as one
// world transform, so rectangles include their right and bottom edges as the
// platform's playback draws them.
void EmfPlayer::ApplyTransform() {
    // The metafile's own mapping is applied first, then the fixed part from Begin.
    const Affine all = mapping_.ToDevice() * playToDevice_;
    transformOk_ = all.Usable();
    // The context keeps its former transform in this case, and PlayRecord skips drawing until a
    // later mapping record makes the product usable again.
    if (!transformOk_) return;
    // MM_TEXT with zero origins makes the page step neutral, leaving the world transform as the
    // whole mapping. The advanced mode must be on before SetWorldTransform, which fails in the
    // compatible mode.
    SetMapMode(hdc_, MM_TEXT);
    SetWindowOrgEx(hdc_, 0, 0, nullptr);
    SetViewportOrgEx(hdc_, 0, 0, nullptr);
    SetGraphicsMode(hdc_, GM_ADVANCED);
    const XFORM xf = all.ToXform();
    SetWorldTransform(hdc_, &xf);
}

// The same mapping as a window and viewport in the compatible mode, for text
// recorded in that mode; false when the mapping rotates or shears.
bool EmfPlayer::UseCompatibleMapping(const Affine& all) {
    // All tests come before the first call that changes the context, so false leaves it as it was.
    if (!all.Axial()) return false;
    // Extents as large as keeps the viewport within 30 bits: the scale is
    // then exact to about a millionth.
    auto extents = [](double scale, int* window, int* viewport) {
        const double mag = std::fabs(scale);
        // The sign travels in the viewport extent, as the window extent is positive. A scale of
        // 0.5 gives 1048576 to 524288; a scale of 2048 gives 524288 to 1073741824, just at the
        // limit.
        const double w = mag <= 1024.0 ? 1048576.0 : std::floor(1073741824.0 / mag);
        const double v = std::round(scale * w);
        if (w < 1 || v == 0 || std::fabs(v) > 1073741824.0) return false;
        *window = static_cast<int>(w);
        *viewport = static_cast<int>(v);
        return true;
    };
    int wx, vx, wy, vy;
    if (!extents(all.m11, &wx, &vx) || !extents(all.m22, &wy, &vy)) return false;
    if (std::fabs(all.dx) > 1073741824.0 || std::fabs(all.dy) > 1073741824.0) return false;
    if (GetGraphicsMode(hdc_) != GM_COMPATIBLE) {
        const XFORM identity{1, 0, 0, 1, 0, 0};
        // GDI leaves the advanced mode only while the world transform is the identity, so that is
        // set first.
        SetWorldTransform(hdc_, &identity);
        SetGraphicsMode(hdc_, GM_COMPATIBLE);
    }
    // In MM_TEXT the extent calls have no effect, so the mode is set before them.
    SetMapMode(hdc_, MM_ANISOTROPIC);
    SetWindowOrgEx(hdc_, 0, 0, nullptr);
    SetWindowExtEx(hdc_, wx, wy, nullptr);
    SetViewportExtEx(hdc_, vx, vy, nullptr);
    SetViewportOrgEx(hdc_, static_cast<int>(std::lround(all.dx)),
                     static_cast<int>(std::lround(all.dy)), nullptr);
    return true;
}

HGDIOBJ EmfPlayer::Object(uint32_t index) const {
    // The top bit marks a stock object: 0x80000005 gives stock number 5. The table is not
    // consulted.
    if (index & kStockBit) {
        const uint32_t stock = index & ~kStockBit;
        return stock <= STOCK_LAST ? GetStockObject(static_cast<int>(stock)) : nullptr;
    }
    // Index 0 stands for the metafile itself and names no object.
    if (index == 0 || index >= handles_.size()) return nullptr;
    return handles_[index];
}

void EmfPlayer::Store(uint32_t index, HGDIOBJ obj) {
    // Takes ownership of obj. A failed creation leaves the slot with its former object, while an
    // index outside the table has the new one deleted, so it does not leak.
    if (!obj) return;
    if (index == 0 || index >= handles_.size()) {
        DeleteObject(obj);
        return;
    }
    // A slot used again without a delete record gives up its old object first.
    Forget(index);
    handles_[index] = obj;
}

// Objects keep living while a DC state (current or saved) holds them, so a
// metafile that deletes a selected object goes on drawing with it.
void EmfPlayer::Forget(uint32_t index) {
    if (index == 0 || index >= handles_.size() || !handles_[index]) return;
    DeleteObject(handles_[index]);
    handles_[index] = nullptr;
}

void EmfPlayer::PlayRestore(int32_t relative) {
    // Only relative restores name a level of the metafile's own stack.
    if (relative >= 0) return;
    int64_t n = -int64_t{relative};
    // Saves that the SaveDc case only counted are treated as the newest and taken back first. With
    // 2 of them, a restore of -3 uses both up and restores one real level; a restore of -1 or -2
    // leaves the context untouched.
    const int64_t uncounted = std::min<int64_t>(n, uncountedSaves_);
    uncountedSaves_ -= static_cast<int>(uncounted);
    n -= uncounted;
    if (n == 0) return;
    // Going past the metafile's own saves would pop the level that Begin keeps for the caller.
    if (n > static_cast<int64_t>(saves_.size())) return;
    // A state that selected an object deleted since keeps the current one
    // instead, as if the deleted object could not be selected back.
    const UINT kinds[] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT};
    HGDIOBJ before[3];
    // The current objects must be noted before RestoreDC replaces them.
    for (int i = 0; i < 3; ++i) before[i] = GetCurrentObject(hdc_, kinds[i]);
    if (!RestoreDC(hdc_, static_cast<int>(-n))) return;
    for (int i = 0; i < 3; ++i) {
        if (!GetCurrentObject(hdc_, kinds[i]) && before[i]) SelectObject(hdc_, before[i]);
    }
    // With 3 saves and n = 2, the mapping comes from index 1 and one save remains. saves_ must
    // shrink by as many levels as RestoreDC took off.
    mapping_ = saves_[saves_.size() - static_cast<size_t>(n)].mapping;
    saves_.erase(saves_.end() - static_cast<std::ptrdiff_t>(n), saves_.end());
    // Besides the transform, this brings transformOk_ up to date with the restored mapping.
    ApplyTransform();
}

void EmfPlayer::PlayPoly(const RecordView& r, bool small, uint32_t type) {
    const uint32_t count = r.U32(24);
    // The count is taken as it stands because RecordIsSound has matched it against the record's
    // bytes.
    const std::vector<POINT> pts = Points(r, 28, count, small);
    const int n = static_cast<int>(std::min<uint32_t>(count, INT32_MAX));
    switch (static_cast<Emr>(type)) {
        case Emr::PolyBezier:
        case Emr::PolyBezier16:
            PolyBezier(hdc_, pts.data(), count);
            break;
        case Emr::Polygon:
        case Emr::Polygon16:
            Polygon(hdc_, pts.data(), n);
            break;
        case Emr::Polyline:
        case Emr::Polyline16:
            Polyline(hdc_, pts.data(), n);
            break;
        case Emr::PolyBezierTo:
        case Emr::PolyBezierTo16:
            PolyBezierTo(hdc_, pts.data(), count);
            break;
        case Emr::PolylineTo:
        case Emr::PolylineTo16:
            PolylineTo(hdc_, pts.data(), count);
            break;
        case Emr::PolyDraw:
        case Emr::PolyDraw16: {
            // The type bytes follow the points directly: 3 small points end at 28 + 12 = 40.
            const uint8_t* types = r.At(28 + uint64_t{count} * (small ? 4 : 8), count);
            if (types) PolyDraw(hdc_, pts.data(), types, n);
            break;
        }
        default:
            break;
    }
}

void EmfPlayer::PlayPolyPoly(const RecordView& r, bool small, uint32_t type) {
    const uint32_t polys = r.U32(24);
    const uint32_t count = r.U32(28);
    std::vector<DWORD> counts(polys);
    for (uint32_t i = 0; i < polys; ++i) counts[i] = r.U32(32 + size_t{i} * 4);
    // Points start behind the counts, at 40 for two polygons. Their number equals the sum of the
    // counts, which RecordIsSound demands and GDI relies on.
    const std::vector<POINT> pts = Points(r, 32 + size_t{polys} * 4, count, small);
    const bool polygon = type == static_cast<uint32_t>(Emr::PolyPolygon) ||
                         type == static_cast<uint32_t>(Emr::PolyPolygon16);
    if (polygon) {
        std::vector<INT> icounts(counts.begin(), counts.end());
        PolyPolygon(hdc_, pts.data(), icounts.data(), static_cast<int>(polys));
    } else {
        PolyPolyline(hdc_, pts.data(), counts.data(), polys);
    }
}

void EmfPlayer::PlayText(const RecordView& r, uint32_t t, bool wide, uint32_t graphicsMode) {
    // t is where the 40-byte text description starts: 36 for ExtTextOut, a multiple of 40 for the
    // strings of PolyTextOut.
    const POINT ref = PointAt(r, t);
    uint32_t chars = r.U32(t + 8);
    const uint32_t offString = r.U32(t + 12);
    const uint32_t options = r.U32(t + 16);
    const RECT rc = RectAt(r, t + 20);
    const uint32_t offDx = r.U32(t + 36);
    const bool pdy = (options & ETO_PDY) != 0;
    // Advances present; some recorders store one value per character even
    // with ETO_PDY: then only the characters the pairs reach are drawn, the
    // last one's missing vertical advance reading as 0.
    uint64_t dxInts = 0;
    if (offDx && chars) {
        const uint64_t room = offDx < r.Size() ? (r.Size() - offDx) / 4 : 0;
        // Room is what the record holds from offDx on. Five characters with ETO_PDY want 10
        // values; if 7 are there, chars becomes 4 and the eighth value stays 0.
        dxInts = std::min<uint64_t>(uint64_t{chars} * (pdy ? 2 : 1), room);
        if (pdy) chars = static_cast<uint32_t>((dxInts + 1) / 2);
    }
    std::vector<int32_t> rawDx(dxInts ? size_t{chars} * (pdy ? 2 : 1) : 0, 0);
    if (dxInts) std::memcpy(rawDx.data(), r.At(offDx, dxInts * 4), dxInts * 4);

    std::vector<char16_t> text;
    std::vector<INT> dx;
    if (wide) {
        text.resize(chars);
        if (chars)
            std::memcpy(text.data(), r.At(offString, uint64_t{chars} * 2), size_t{chars} * 2);
        // Wide text keeps its advances as recorded, whereas in the narrow branch NarrowToWide
        // produces the text and the advances together.
        dx.assign(rawDx.begin(), rawDx.end());
    } else {
        const uint8_t* s = chars ? r.At(offString, chars) : nullptr;
        // A symbol font's narrow text is the font's own codes, not a code
        // page: the realized font's character set decides, as a symbol face
        // asked for with the default set is still a symbol font.
        TEXTMETRICW tm{};
        // GetTextMetricsW reports on the font now selected, so it must run at playback, after the
        // record that selected it; DEFAULT_CHARSET stands in when it fails.
        const uint8_t charSet = GetTextMetricsW(hdc_, &tm) ? tm.tmCharSet : DEFAULT_CHARSET;
        if (s)
            NarrowToWide(s, chars, rawDx.empty() ? nullptr : rawDx.data(), pdy, &text, &dx,
                         charSet);
    }
    const RECT* prc = (options & (ETO_OPAQUE | ETO_CLIPPED)) ? &rc : nullptr;
    DrawText(ref, options, prc, text, dx, graphicsMode);
}

// EMR_SMALLTEXTOUT: a string without advances, its characters in one byte
// each (the low byte of the UTF-16 unit) or two, the rectangle optional.
void EmfPlayer::PlaySmallText(const RecordView& r) {
    constexpr uint32_t kNoRect = 0x100, kSmallChars = 0x200;
    const POINT ref = PointAt(r, 8);
    const uint32_t chars = r.U32(16);
    const uint32_t options = r.U32(20);
    const bool hasRect = !(options & kNoRect);
    const RECT rc = hasRect ? RectAt(r, 36) : RECT{};
    // Behind a rectangle of 16 bytes the characters start at 36 + 16 = 52.
    const size_t at = hasRect ? 52 : 36;
    std::vector<char16_t> text(chars);
    if (options & kSmallChars) {
        const uint8_t* s = r.At(at, chars);
        // Zero-extension gives the unit directly: byte 0xE9 becomes U+00E9, without any code page.
        for (uint32_t i = 0; s && i < chars; ++i) text[i] = s[i];
    } else if (chars) {
        std::memcpy(text.data(), r.At(at, uint64_t{chars} * 2), size_t{chars} * 2);
    }
    // The two storage flags describe the record only, so they are removed before the options reach
    // ExtTextOutW.
    const UINT drawn = options & ~(kNoRect | kSmallChars);
    const RECT* prc = hasRect && (drawn & (ETO_OPAQUE | ETO_CLIPPED)) ? &rc : nullptr;
    DrawText(ref, drawn, prc, text, {}, r.U32(24));
}

void EmfPlayer::DrawText(POINT ref, UINT options, const RECT* prc,
                         const std::vector<char16_t>& text, const std::vector<INT>& dx,
                         uint32_t graphicsMode) {
    const INT* pdx = dx.empty() ? nullptr : dx.data();
    const UINT n = static_cast<UINT>(text.size());
    const auto* str = reinterpret_cast<LPCWSTR>(text.data());
    // Text recorded in the compatible mode stays upright whatever the
    // mapping's signs: when playback runs in the advanced mode, draw it
    // through an equivalent window and viewport if the mapping allows.
    const bool emulate = graphicsMode == GM_COMPATIBLE && GetGraphicsMode(hdc_) == GM_ADVANCED &&
                         UseCompatibleMapping(mapping_.ToDevice() * playToDevice_);
    ExtTextOutW(hdc_, ref.x, ref.y, options, prc, str, n, pdx);
    // Puts back the advanced mode and the single world transform, which UseCompatibleMapping
    // replaced. That call stands last in the condition above because it changes the context.
    if (emulate) ApplyTransform();
}

void EmfPlayer::PlayBlit(const RecordView& r, uint32_t type) {
    // Each kind reads its fields at its own offsets, then rebuilds the bitmap as a DibCopy.
    // StretchDiBits and SetDiBitsToDevice hand those bits to GDI directly; the others go through a
    // SourceBitmap that lives until the method returns.
    const auto kind = static_cast<Emr>(type);
    if (kind == Emr::StretchDiBits) {
        // Some recorders write transparency masks run-length compressed.
        const DibCopy dib = RecordDib(r, 48, 52, 56, 60, 64, true);
        // The copy is invalid here by design: without a bitmap the raster operation paints with
        // the current brush alone.
        if (r.U32(52) == 0) {
            PatBlt(hdc_, r.I32(24), r.I32(28), r.I32(72), r.I32(76), r.U32(68));
            return;
        }
        if (!dib.Valid()) return;
        StretchDIBits(hdc_, r.I32(24), r.I32(28), r.I32(72), r.I32(76), r.I32(32), r.I32(36),
                      r.I32(40), r.I32(44), dib.Bits(), static_cast<const BITMAPINFO*>(dib.Info()),
                      dib.Usage(), r.U32(68));
        return;
    }
    if (kind == Emr::SetDiBitsToDevice) {
        // The row count at 72 must reach Check again, as a band with fewer rows than the bitmap's
        // height would otherwise be refused.
        const DibLayout layout =
            DibLayout::Check(r, r.U32(48), r.U32(52), r.U32(56), r.U32(60), r.U32(64), r.U32(72));
        const DibCopy dib(r, layout);
        if (!dib.Valid()) return;
        SetDIBitsToDevice(hdc_, r.I32(24), r.I32(28), r.U32(40), r.U32(44), r.I32(32), r.I32(36),
                          r.U32(68), r.U32(72), dib.Bits(),
                          static_cast<const BITMAPINFO*>(dib.Info()), dib.Usage());
        return;
    }
    if (kind == Emr::PlgBlt) {
        const DibCopy dib = RecordDib(r, 96, 100, 104, 108, 92);
        const DibCopy mask = RecordDib(r, 124, 128, 132, 136, 120);
        if (!dib.Valid()) return;
        SourceBitmap src(hdc_, dib);
        if (!src.Dc()) return;
        const XFORM xf = XformAt(r, 64).ToXform();
        // The source DC gets the world transform that the record stores for it. An unusable matrix
        // is skipped, which leaves the source unscaled.
        if (Affine::From(xf).Usable()) {
            SetGraphicsMode(src.Dc(), GM_ADVANCED);
            SetWorldTransform(src.Dc(), &xf);
        }
        // GDI uses the source DC's background colour when it turns a colour source into a
        // monochrome one, so it is set on src and not on hdc_.
        SetBkColor(src.Dc(), r.U32(88));
        // Three corners of the parallelogram: upper left, upper right and lower left, the fourth
        // being implied.
        const POINT dst[3] = {PointAt(r, 24), PointAt(r, 32), PointAt(r, 40)};
        HBITMAP maskBmp = MaskBitmap(mask);
        PlgBlt(hdc_, dst, src.Dc(), r.I32(48), r.I32(52), r.I32(56), r.I32(60), maskBmp, r.I32(112),
               r.I32(116));
        if (maskBmp) DeleteObject(maskBmp);
        return;
    }
    // BitBlt, StretchBlt, MaskBlt, AlphaBlend and TransparentBlt share the
    // first 100 bytes.
    const int x = r.I32(24), y = r.I32(28), w = r.I32(32), h = r.I32(36);
    // The word at 40 changes meaning with the kind: a raster operation for BitBlt, StretchBlt and
    // MaskBlt, a BLENDFUNCTION for AlphaBlend, the transparent colour for TransparentBlt.
    const uint32_t rop = r.U32(40);
    const int xs = r.I32(44), ys = r.I32(48);
    const DibCopy dib = RecordDib(r, 84, 88, 92, 96, 80);
    // Without a source, BitBlt and StretchBlt reduce to a pattern fill and MaskBlt still applies
    // its mask. AlphaBlend and TransparentBlt have nothing to draw.
    if (r.U32(88) == 0) {
        if (kind == Emr::BitBlt || kind == Emr::StretchBlt) PatBlt(hdc_, x, y, w, h, rop);
        if (kind == Emr::MaskBlt) {
            const DibCopy mask = RecordDib(r, 112, 116, 120, 124, 108);
            HBITMAP maskBmp = MaskBitmap(mask);
            MaskBlt(hdc_, x, y, w, h, nullptr, 0, 0, maskBmp, r.I32(100), r.I32(104), rop);
            if (maskBmp) DeleteObject(maskBmp);
        }
        return;
    }
    if (!dib.Valid()) return;
    SourceBitmap src(hdc_, dib);
    if (!src.Dc()) return;
    const XFORM xf = XformAt(r, 52).ToXform();
    if (Affine::From(xf).Usable()) {
        SetGraphicsMode(src.Dc(), GM_ADVANCED);
        SetWorldTransform(src.Dc(), &xf);
    }
    SetBkColor(src.Dc(), r.U32(76));
    switch (kind) {
        case Emr::BitBlt:
            BitBlt(hdc_, x, y, w, h, src.Dc(), xs, ys, rop);
            break;
        case Emr::StretchBlt:
            StretchBlt(hdc_, x, y, w, h, src.Dc(), xs, ys, r.I32(100), r.I32(104), rop);
            break;
        case Emr::AlphaBlend: {
            BLENDFUNCTION bf;
            // The 4 bytes are copied as they lie, since BLENDFUNCTION is a structure of four
            // bytes, not a number.
            std::memcpy(&bf, r.At(40, 4), 4);
            AlphaBlend(hdc_, x, y, w, h, src.Dc(), xs, ys, r.I32(100), r.I32(104), bf);
            break;
        }
        case Emr::TransparentBlt:
            TransparentBlt(hdc_, x, y, w, h, src.Dc(), xs, ys, r.I32(100), r.I32(104), rop);
            break;
        case Emr::MaskBlt: {
            const DibCopy mask = RecordDib(r, 112, 116, 120, 124, 108);
            // MaskBlt reads 100 and 104 as the mask's origin, where StretchBlt reads the source
            // extents.
            HBITMAP maskBmp = MaskBitmap(mask);
            MaskBlt(hdc_, x, y, w, h, src.Dc(), xs, ys, maskBmp, r.I32(100), r.I32(104), rop);
            if (maskBmp) DeleteObject(maskBmp);
            break;
        }
        default:
            break;
    }
}

void EmfPlayer::PlayRegion(const RecordView& r, uint32_t type) {
    const auto kind = static_cast<Emr>(type);
    const uint32_t cb = r.U32(24);
    // FillRgn keeps the brush index at 28 and its region at 32; FrameRgn adds a width and height
    // at 32 and 36, pushing the region to 40; the others have neither.
    const size_t off = kind == Emr::FillRgn ? 32 : kind == Emr::FrameRgn ? 40 : 28;
    // No transform is passed: these GDI calls take the region in logical units and map it
    // themselves, unlike the clip region in PlayClipRegion.
    HRGN rgn = MakeRegion(RegionData(r, off, cb), nullptr);
    if (!rgn) return;
    switch (kind) {
        case Emr::FillRgn:
            if (HGDIOBJ b = Object(r.U32(28))) FillRgn(hdc_, rgn, static_cast<HBRUSH>(b));
            break;
        case Emr::FrameRgn:
            if (HGDIOBJ b = Object(r.U32(28))) {
                FrameRgn(hdc_, rgn, static_cast<HBRUSH>(b), r.I32(32), r.I32(36));
            }
            break;
        case Emr::InvertRgn:
            InvertRgn(hdc_, rgn);
            break;
        case Emr::PaintRgn:
            PaintRgn(hdc_, rgn);
            break;
        default:
            break;
    }
    // Each path through the switch ends here, so the region is freed even when the brush index
    // names nothing.
    DeleteObject(rgn);
}

void EmfPlayer::PlayClipRegion(const RecordView& r) {
    const uint32_t cb = r.U32(8);
    const int mode = r.I32(12);
    if (cb == 0) {
        // Only a copy may come without a region: it resets the clip.
        if (mode == RGN_COPY) ExtSelectClipRgn(hdc_, nullptr, RGN_COPY);
        return;
    }
    // The region is in the reference device's pixels.
    const XFORM xf = playToDevice_.ToXform();
    // ExtSelectClipRgn takes device units and ignores the DC's transform, so the region is mapped
    // here by playToDevice_ without the metafile's own mapping. That is also why PlayRecord does
    // not test transformOk_ for this kind.
    HRGN rgn = MakeRegion(RegionData(r, 16, cb), &xf);
    if (!rgn) return;
    ExtSelectClipRgn(hdc_, rgn, mode);
    DeleteObject(rgn);
}

void EmfPlayer::PlayRecord(const RecordView& r) {
    // Works on records that RecordIsSound has passed: the reads below use counts, offsets and At()
    // results without checking them again. A case that changes mapping_ leaves by break and so
    // reaches ApplyTransform at the end; the others must return.
    const uint32_t type = r.Type();
    const auto kind = static_cast<Emr>(type);
    // Records that draw are skipped while the mapping is unusable.
    switch (kind) {
        case Emr::Header:
        case Emr::Eof:
        case Emr::GdiComment:
            return;

        case Emr::PolyBezier:
        case Emr::Polygon:
        case Emr::Polyline:
        case Emr::PolyBezierTo:
        case Emr::PolylineTo:
        case Emr::PolyDraw:
            if (transformOk_) PlayPoly(r, false, type);
            return;
        case Emr::PolyBezier16:
        case Emr::Polygon16:
        case Emr::Polyline16:
        case Emr::PolyBezierTo16:
        case Emr::PolylineTo16:
        case Emr::PolyDraw16:
            if (transformOk_) PlayPoly(r, true, type);
            return;
        case Emr::PolyPolyline:
        case Emr::PolyPolygon:
            if (transformOk_) PlayPolyPoly(r, false, type);
            return;
        case Emr::PolyPolyline16:
        case Emr::PolyPolygon16:
            if (transformOk_) PlayPolyPoly(r, true, type);
            return;

        case Emr::SetWindowExtEx:
            mapping_.SetWindowExt(r.I32(8), r.I32(12));
            break;
        case Emr::SetWindowOrgEx:
            mapping_.SetWindowOrg(r.I32(8), r.I32(12));
            break;
        case Emr::SetViewportExtEx:
            mapping_.SetViewportExt(r.I32(8), r.I32(12));
            break;
        case Emr::SetViewportOrgEx:
            mapping_.SetViewportOrg(r.I32(8), r.I32(12));
            break;
        case Emr::SetMapMode:
            mapping_.SetMapMode(r.I32(8));
            break;
        case Emr::ScaleViewportExtEx:
            mapping_.ScaleViewportExt(r.I32(8), r.I32(12), r.I32(16), r.I32(20));
            break;
        case Emr::ScaleWindowExtEx:
            mapping_.ScaleWindowExt(r.I32(8), r.I32(12), r.I32(16), r.I32(20));
            break;
        case Emr::SetWorldTransform:
            mapping_.SetWorld(XformAt(r, 8));
            break;
        case Emr::ModifyWorldTransform:
            mapping_.ModifyWorld(XformAt(r, 8), r.U32(32));
            break;

        case Emr::SetBrushOrgEx:
            SetBrushOrgEx(hdc_, r.I32(8), r.I32(12), nullptr);
            return;
        case Emr::SetPixelV:
            if (transformOk_) SetPixelV(hdc_, r.I32(8), r.I32(12), r.U32(16));
            return;
        case Emr::SetMapperFlags:
            SetMapperFlags(hdc_, r.U32(8));
            return;
        case Emr::SetBkMode:
            SetBkMode(hdc_, r.I32(8));
            return;
        case Emr::SetPolyFillMode:
            SetPolyFillMode(hdc_, r.I32(8));
            return;
        case Emr::SetRop2:
            SetROP2(hdc_, r.I32(8));
            return;
        case Emr::SetStretchBltMode:
            SetStretchBltMode(hdc_, r.I32(8));
            return;
        case Emr::SetTextAlign:
            SetTextAlign(hdc_, r.U32(8));
            return;
        case Emr::SetTextColor:
            SetTextColor(hdc_, r.U32(8));
            return;
        case Emr::SetBkColor:
            SetBkColor(hdc_, r.U32(8));
            return;
        case Emr::SetArcDirection:
            SetArcDirection(hdc_, r.I32(8));
            return;
        case Emr::SetMiterLimit: {
            // Written as an integer by some recorders and as a float by others.
            const uint32_t raw = r.U32(8);
            // Integer 10 is 0x0000000A and is converted; the float 10.0 is stored as 0x41200000
            // and read as such. Below 0x10000 a float would be far smaller than 1, so the two
            // forms cannot be confused.
            const float limit = raw < 0x10000u ? static_cast<float>(raw) : r.F32(8);
            if (std::isfinite(limit) && limit >= 1.0f) SetMiterLimit(hdc_, limit, nullptr);
            return;
        }
        case Emr::SetTextJustification:
            SetTextJustification(hdc_, r.I32(8), r.I32(12));
            return;
        case Emr::SetLayout:
            SetLayout(hdc_, r.U32(8));
            return;

        case Emr::OffsetClipRgn:
            OffsetClipRgn(hdc_, r.I32(8), r.I32(12));
            return;
        case Emr::SetMetaRgn:
            SetMetaRgn(hdc_);
            return;
        case Emr::ExcludeClipRect:
            if (transformOk_) ExcludeClipRect(hdc_, r.I32(8), r.I32(12), r.I32(16), r.I32(20));
            return;
        case Emr::IntersectClipRect:
            if (transformOk_) IntersectClipRect(hdc_, r.I32(8), r.I32(12), r.I32(16), r.I32(20));
            return;
        case Emr::ExtSelectClipRgn:
            PlayClipRegion(r);
            return;
        case Emr::SelectClipPath:
            SelectClipPath(hdc_, r.I32(8));
            return;

        case Emr::SaveDc:
            // Each save that succeeds pushes the mapping beside it, so saves_ and the DC's stack
            // stay level. Past kMaxSaveDepth only a counter grows, which PlayRestore takes back
            // first.
            if (static_cast<int>(saves_.size()) >= kMaxSaveDepth || SaveDC(hdc_) == 0) {
                ++uncountedSaves_;
            } else {
                saves_.push_back(Saved{mapping_});
            }
            return;
        case Emr::RestoreDc:
            PlayRestore(r.I32(8));
            return;

        case Emr::SelectObject:
            if (HGDIOBJ obj = Object(r.U32(8))) SelectObject(hdc_, obj);
            return;
        case Emr::DeleteObject:
            // Stock objects belong to the system and are left alone.
            if (!(r.U32(8) & kStockBit)) Forget(r.U32(8));
            return;
        case Emr::CreatePen: {
            LOGPEN lp{r.U32(12), POINT{r.I32(16), r.I32(20)}, r.U32(24)};
            Store(r.U32(8), CreatePenIndirect(&lp));
            return;
        }
        case Emr::ExtCreatePen: {
            const uint32_t style = r.U32(28);
            LOGBRUSH lb{r.U32(36), r.U32(40), r.U32(44)};
            // Declared outside the branch because lbHatch may point into it until ExtCreatePen has
            // run.
            std::vector<uint8_t> packed;
            if (lb.lbStyle == BS_DIBPATTERN || lb.lbStyle == BS_DIBPATTERNPT ||
                lb.lbStyle == BS_PATTERN) {
                const DibCopy dib = RecordDib(r, 12, 16, 20, 24, 44);
                // The pattern's colour usage travels in the hatch field.
                packed = dib.Packed();
                if (packed.empty()) return;
                lb.lbStyle = BS_DIBPATTERNPT;
                lb.lbHatch = reinterpret_cast<ULONG_PTR>(packed.data());
            }
            const uint32_t entries = std::min<uint32_t>(r.U32(48), 16);
            std::vector<DWORD> styles(entries);
            for (uint32_t i = 0; i < entries; ++i) styles[i] = r.U32(52 + size_t{i} * 4);
            // Dash lengths may accompany PS_USERSTYLE alone; for other styles ExtCreatePen
            // requires a zero count and a null pointer.
            const bool user = (style & PS_STYLE_MASK) == PS_USERSTYLE;
            Store(r.U32(8), ExtCreatePen(style, r.U32(32), &lb, user ? entries : 0,
                                         user && entries ? styles.data() : nullptr));
            return;
        }
        case Emr::CreateBrushIndirect: {
            const uint32_t style = r.U32(12);
            // Pattern styles need bitmap data this record cannot carry.
            if (style != BS_SOLID && style != BS_NULL && style != BS_HATCHED) return;
            LOGBRUSH lb{style, r.U32(16), r.U32(20)};
            Store(r.U32(8), CreateBrushIndirect(&lb));
            return;
        }
        case Emr::CreateMonoBrush: {
            const DibCopy dib = RecordDib(r, 16, 20, 24, 28, 12);
            if (!dib.Valid()) return;
            // A monochrome pattern takes the text and background colours
            // when it is drawn, so it becomes a device bitmap, not a DIB.
            std::vector<uint8_t> rows = dib.MonoRows();
            // MonoRows is empty for depths other than 1 bit; such a pattern keeps its colours and
            // becomes a DIB brush.
            if (rows.empty()) {
                Store(r.U32(8), CreateDIBPatternBrushPt(dib.Packed().data(), dib.Usage()));
                return;
            }
            HBITMAP bmp = CreateBitmap(dib.Width(), dib.Height(), 1, 1, rows.data());
            if (!bmp) return;
            Store(r.U32(8), CreatePatternBrush(bmp));
            DeleteObject(bmp);  // the brush keeps its own copy
            return;
        }
        case Emr::CreateDibPatternBrushPt: {
            const DibCopy dib = RecordDib(r, 16, 20, 24, 28, 12);
            if (!dib.Valid()) return;
            const std::vector<uint8_t> packed = dib.Packed();
            // The packed block puts colours and bits right behind the header, where
            // CreateDIBPatternBrushPt looks for them.
            Store(r.U32(8), CreateDIBPatternBrushPt(packed.data(), dib.Usage()));
            return;
        }
        case Emr::ExtCreateFontIndirectW: {
            LOGFONTW lf;
            std::memcpy(&lf, r.At(12, sizeof(lf)), sizeof(lf));
            // The face name may fill all its units in the record, so the last one is forced to
            // zero to end the string.
            lf.lfFaceName[LF_FACESIZE - 1] = 0;
            Store(r.U32(8), CreateFontIndirectW(&lf));
            return;
        }
        case Emr::CreatePalette: {
            const uint16_t n = r.U16(14);
            // One word for version and count, then at least one entry, as LOGPALETTE declares one.
            // With n = 0 the buffer has 2 words, of which the record fills the first.
            std::vector<uint32_t> buf(1 + std::max<uint16_t>(n, 1), 0);
            std::memcpy(buf.data(), r.At(12, 4 + size_t{n} * 4), 4 + size_t{n} * 4);
            Store(r.U32(8), CreatePalette(reinterpret_cast<const LOGPALETTE*>(buf.data())));
            return;
        }
        case Emr::SelectPalette:
            if (HGDIOBJ pal = Object(r.U32(8))) {
                // Records share one handle table, so the index may name a pen or brush; the type
                // is checked before the cast.
                if (GetObjectType(pal) == OBJ_PAL) {
                    SelectPalette(hdc_, static_cast<HPALETTE>(pal), FALSE);
                }
            }
            return;
        case Emr::RealizePalette:
            RealizePalette(hdc_);
            return;
        case Emr::SetPaletteEntries: {
            HGDIOBJ pal = Object(r.U32(8));
            const uint32_t n = r.U32(16);
            if (!pal || GetObjectType(pal) != OBJ_PAL || n == 0) return;
            std::vector<PALETTEENTRY> entries(n);
            std::memcpy(entries.data(), r.At(20, uint64_t{n} * 4), size_t{n} * 4);
            SetPaletteEntries(static_cast<HPALETTE>(pal), r.U32(12), n, entries.data());
            return;
        }
        case Emr::ResizePalette: {
            HGDIOBJ pal = Object(r.U32(8));
            // A palette has at most 1024 entries on any device we play to.
            if (pal && GetObjectType(pal) == OBJ_PAL && r.U32(12) <= 1024) {
                ResizePalette(static_cast<HPALETTE>(pal), r.U32(12));
            }
            return;
        }

        case Emr::MoveToEx:
            MoveToEx(hdc_, r.I32(8), r.I32(12), nullptr);
            return;
        case Emr::LineTo:
            if (transformOk_) LineTo(hdc_, r.I32(8), r.I32(12));
            return;
        case Emr::AngleArc: {
            const float start = r.F32(20), sweep = r.F32(24);
            // The angles come as raw floats, so infinities and NaN are kept from GDI.
            if (transformOk_ && std::isfinite(start) && std::isfinite(sweep)) {
                AngleArc(hdc_, r.I32(8), r.I32(12), r.U32(16), start, sweep);
            }
            return;
        }
        case Emr::Ellipse:
            if (transformOk_) Ellipse(hdc_, r.I32(8), r.I32(12), r.I32(16), r.I32(20));
            return;
        case Emr::Rectangle:
            if (transformOk_) Rectangle(hdc_, r.I32(8), r.I32(12), r.I32(16), r.I32(20));
            return;
        case Emr::RoundRect:
            if (transformOk_) {
                RoundRect(hdc_, r.I32(8), r.I32(12), r.I32(16), r.I32(20), r.I32(24), r.I32(28));
            }
            return;
        case Emr::Arc:
        case Emr::Chord:
        case Emr::Pie:
        case Emr::ArcTo: {
            if (!transformOk_) return;
            // The four functions share one signature, so a pointer picks the call and the
            // arguments are written once.
            auto fn = kind == Emr::Arc     ? &Arc
                      : kind == Emr::Chord ? &Chord
                      : kind == Emr::Pie   ? &Pie
                                           : &ArcTo;
            // Pictures without a world transform were drawn in the compatible
            // mode, where the arc direction holds on the device: under the
            // metafile's own flipped mapping (y up, say) it reverses in the
            // logical space the advanced mode counts in.
            const bool flip = mapping_.WorldIsIdentity() && mapping_.ToDevice().Determinant() < 0;
            // The direction is read before the change so that it can be put back after the call,
            // leaving later arcs unaffected. Only a mapping mirrored on one axis flips: two
            // mirrored axes give a positive determinant.
            const int direction = GetArcDirection(hdc_);
            if (flip) {
                SetArcDirection(hdc_,
                                direction == AD_CLOCKWISE ? AD_COUNTERCLOCKWISE : AD_CLOCKWISE);
            }
            fn(hdc_, r.I32(8), r.I32(12), r.I32(16), r.I32(20), r.I32(24), r.I32(28), r.I32(32),
               r.I32(36));
            if (flip) SetArcDirection(hdc_, direction);
            return;
        }
        case Emr::ExtFloodFill:
            if (transformOk_) ExtFloodFill(hdc_, r.I32(8), r.I32(12), r.U32(16), r.U32(20));
            return;

        // Path brackets run even with an unusable mapping, so that a begin and its end stay
        // paired.
        case Emr::BeginPath:
            BeginPath(hdc_);
            return;
        case Emr::EndPath:
            EndPath(hdc_);
            return;
        case Emr::CloseFigure:
            CloseFigure(hdc_);
            return;
        case Emr::FillPath:
            if (transformOk_) FillPath(hdc_);
            return;
        case Emr::StrokeAndFillPath:
            if (transformOk_) StrokeAndFillPath(hdc_);
            return;
        case Emr::StrokePath:
            if (transformOk_) StrokePath(hdc_);
            return;
        case Emr::FlattenPath:
            FlattenPath(hdc_);
            return;
        case Emr::WidenPath:
            WidenPath(hdc_);
            return;
        case Emr::AbortPath:
            AbortPath(hdc_);
            return;

        case Emr::FillRgn:
        case Emr::FrameRgn:
        case Emr::InvertRgn:
        case Emr::PaintRgn:
            if (transformOk_) PlayRegion(r, type);
            return;

        case Emr::BitBlt:
        case Emr::StretchBlt:
        case Emr::MaskBlt:
        case Emr::PlgBlt:
        case Emr::SetDiBitsToDevice:
        case Emr::StretchDiBits:
        case Emr::AlphaBlend:
        case Emr::TransparentBlt:
            if (transformOk_) PlayBlit(r, type);
            return;

        case Emr::ExtTextOutA:
        case Emr::ExtTextOutW:
            // The description starts at 36, behind the bounds, the graphics mode at 24 and two
            // scale factors.
            if (transformOk_) PlayText(r, 36, kind == Emr::ExtTextOutW, r.U32(24));
            return;
        case Emr::SmallTextOut:
            if (transformOk_) PlaySmallText(r);
            return;
        case Emr::PolyTextOutA:
        case Emr::PolyTextOutW: {
            if (!transformOk_) return;
            const uint32_t strings = r.U32(36);
            for (uint32_t i = 0; i < strings; ++i) {
                PlayText(r, 40 + i * 40, kind == Emr::PolyTextOutW, r.U32(24));
            }
            return;
        }

        case Emr::GradientFill: {
            if (!transformOk_) return;
            const uint32_t nv = r.U32(24), nt = r.U32(28), mode = r.U32(32);
            std::vector<TRIVERTEX> v(nv);
            // A TRIVERTEX takes 16 bytes, so 4 vertices end at 36 + 64 = 100, where the mesh
            // begins.
            if (nv) std::memcpy(v.data(), r.At(36, uint64_t{nv} * 16), size_t{nv} * 16);
            const size_t meshBytes = size_t{nt} * (mode == GRADIENT_FILL_TRIANGLE ? 12 : 8);
            std::vector<uint32_t> mesh(meshBytes / 4);
            if (meshBytes)
                std::memcpy(mesh.data(), r.At(36 + uint64_t{nv} * 16, meshBytes), meshBytes);
            // GDI looks vertices up by the mesh's indices, which RecordIsSound has compared with
            // nv.
            GradientFill(hdc_, v.data(), nv, mesh.data(), nt, mode);
            return;
        }
        default:
            return;  // palettes of colour spaces, escapes, OpenGL: nothing to draw
    }
    // The mapping records end here.
    ApplyTransform();
}

}  // namespace gdi::emf
