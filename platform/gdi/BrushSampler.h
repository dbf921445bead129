// Resolves a brush into native pixel values of one DC's surface: solid
// colours once, hatches and patterns per pixel, anchored at the brush origin.
#pragma once

#include "platform/gdi/DeviceContext.h"

namespace gdi {

inline int Mod(int a, int m) {
    int r = a % m;
    return r < 0 ? r + m : r;
}

// Hatch rows, bit 7 is the leftmost pixel.
inline constexpr uint8_t kHatch[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // HS_HORIZONTAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_FDIAGONAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_BDIAGONAL
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS
};

// Resolves a brush into per-pixel colours for one DC.
class BrushSampler {
  public:
    BrushSampler(DeviceContext& dc, const Brush& b) : b_(b), bm_(*dc.Surface()) {
        const DcState& s = dc.State();
        org_ = s.brushOrg;
        if (b.style == BS_SOLID) {
            solid_ = true;
            solidNative_ = bm_.ToNative(dc.ResolveColor(b.dcBrush ? s.dcBrushColor : b.color));
        } else if (b.style == BS_HATCHED) {
            fore_ = bm_.ToNative(dc.ResolveColor(b.color));
            back_ = bm_.ToNative(dc.ResolveColor(s.bkColor));
            transparentBack_ = s.bkMode == TRANSPARENT;
        } else if (b.pattern) {
            fore_ = bm_.ToNative(dc.ResolveColor(s.textColor));
            back_ = bm_.ToNative(dc.ResolveColor(s.bkColor));
        } else {
            solid_ = true;
            solidNative_ = bm_.ToNative(dc.ResolveColor(b.color));
        }
    }
    bool Solid() const { return solid_; }
    uint32_t SolidNative() const { return solidNative_; }

    // Native value at device pixel (x, y); false to leave the pixel alone.
    bool At(int x, int y, uint32_t& out) {
        if (solid_) {
            out = solidNative_;
            return true;
        }
        if (b_.style == BS_HATCHED) {
            int h = b_.hatch >= 0 && b_.hatch < 6 ? b_.hatch : 0;
            int px = Mod(x - org_.x, 8), py = Mod(y - org_.y, 8);
            if (kHatch[h][py] & (0x80 >> px)) {
                out = fore_;
                return true;
            }
            if (transparentBack_) return false;
            out = back_;
            return true;
        }
        const Bitmap& p = *b_.pattern;
        int px = Mod(x - org_.x, p.Width()), py = Mod(y - org_.y, p.Height());
        if (b_.monoPattern) {
            out = p.GetNative(px, py) ? back_ : fore_;
            return true;
        }
        COLORREF c = p.GetPixel(px, py);
        if (c != lastColor_) {
            lastColor_ = c;
            lastNative_ = bm_.ToNative(c);
        }
        out = lastNative_;
        return true;
    }

  private:
    const Brush& b_;
    Bitmap& bm_;
    POINT org_;
    bool solid_ = false, transparentBack_ = false;
    uint32_t solidNative_ = 0, fore_ = 0, back_ = 0;
    COLORREF lastColor_ = CLR_INVALID;
    uint32_t lastNative_ = 0;
};

}  // namespace gdi
