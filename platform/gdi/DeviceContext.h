// A memory device context: the state stack and the surface it draws on (the
// selected bitmap). Drawing code asks it for the logical-to-device matrix and
// for the visible region (clip and meta region cut to the surface), both
// cached until the state they depend on changes.
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/DcState.h"

namespace gdi {

// Deeper SaveDC nesting is refused.
constexpr size_t kMaxSaveDepth = 4096;

class DeviceContext : public Object {
  public:
    DeviceContext();

    DcState& State() { return s_; }
    const DcState& State() const { return s_; }
    std::vector<DcState>& Saved() { return saved_; }

    Bitmap* Surface() { return s_.bitmap.get(); }

    // Logical to device (world transform, window/viewport mapping, then the
    // right-to-left layout's mirror).
    const Matrix& ToDevice();
    // The page part alone (window/viewport), and device to logical.
    Matrix PageMatrix() const;
    // LAYOUT_RTL: device x runs from the surface's right edge, x' = (w - 1) - x.
    bool Mirrored() const { return (s_.layout & LAYOUT_RTL) != 0; }
    Matrix Mirror() const;
    // A region given in device units, as a right-to-left DC takes it (its
    // pixels mirrored across the surface); the same call maps one back.
    Region MirrorRegion(const Region& rgn) const;
    const Matrix& ToLogical();
    PointD LpToDp(double x, double y) { return ToDevice().Apply(x, y); }
    POINT LpToDpRounded(POINT p);
    // False when the mapping is degenerate (zero extents or a singular
    // world transform): draw nothing then.
    bool MappingValid();

    // Clip, meta region and the surface rectangle combined, in device pixels.
    const Region& Visible();

    // Call after changing mapping, world transform, clip or meta region, or
    // the selected bitmap.
    void InvalidateMapping() { mappingDirty_ = true; }
    void InvalidateClip() { clipDirty_ = true; }

    // Isotropic mode: viewport extent shrunk so both axes have the same scale.
    void FixIsotropic();

    // Colours a drawing call really uses (DC_PEN / DC_BRUSH, PALETTEINDEX).
    COLORREF ResolveColor(COLORREF c) const;
    COLORREF PenColor() const;

  private:
    DcState s_;
    std::vector<DcState> saved_;
    Matrix toDevice_, toLogical_;
    bool mappingDirty_ = true;
    bool mappingValid_ = true;
    Region visible_;
    bool clipDirty_ = true;
};

std::shared_ptr<DeviceContext> LookupDc(HDC hdc);

}  // namespace gdi
