#include "platform/gdi/emf/EmfPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/emf/RecordKind.h"

namespace gdi::emf {

namespace {

constexpr uint32_t kStockBit = 0x80000000u;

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

void EmfPlayer::Save() {
    if (static_cast<int>(saves_.size()) >= kMaxSaveDepth || SaveDC(hdc_) == 0) {
        ++uncountedSaves_;
    } else {
        saves_.push_back(Saved{mapping_});
    }
}

void EmfPlayer::Restore(int32_t relative) {
    // Only relative restores name a level of the metafile's own stack.
    if (relative >= 0) return;
    int64_t n = -int64_t{relative};
    const int64_t uncounted = std::min<int64_t>(n, uncountedSaves_);
    uncountedSaves_ -= static_cast<int>(uncounted);
    n -= uncounted;
    if (n == 0) return;
    if (n > static_cast<int64_t>(saves_.size())) return;
    // A state that selected an object deleted since keeps the current one
    // instead, as if the deleted object could not be selected back.
    const UINT kinds[] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT};
    HGDIOBJ before[3];
    for (int i = 0; i < 3; ++i) before[i] = GetCurrentObject(hdc_, kinds[i]);
    if (!RestoreDC(hdc_, static_cast<int>(-n))) return;
    for (int i = 0; i < 3; ++i) {
        if (!GetCurrentObject(hdc_, kinds[i]) && before[i]) SelectObject(hdc_, before[i]);
    }
    mapping_ = saves_[saves_.size() - static_cast<size_t>(n)].mapping;
    saves_.erase(saves_.end() - static_cast<std::ptrdiff_t>(n), saves_.end());
    ApplyTransform();
}

void EmfPlayer::PlayRecord(const RecordView& r) {
    const RecordKind& kind = KindOf(r.Type());
    if (!kind.play || (kind.effect == Effect::kDraws && !transformOk_)) return;
    kind.play(*this, r);
    if (kind.effect == Effect::kRemaps) ApplyTransform();
}

}  // namespace gdi::emf
