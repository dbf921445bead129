// Resolves a brush into native pixel values of one DC's surface: solid
// colours once, hatches and patterns per pixel, anchored at the brush origin.
#pragma once

#include <vector>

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

// One row of a hatched or patterned brush as a repeating cycle of native
// values: pixel x of the row takes values[(start + x - x0) % period] for a
// run starting at x0; where keep is given and 0 the pixel is left alone (a
// hatch's background in the transparent mode).
struct BrushCycle {
    const uint32_t* values = nullptr;
    const uint8_t* keep = nullptr;
    int period = 1;
    int start = 0;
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
        out = PatternValue(Mod(x - org_.x, p.Width()), Mod(y - org_.y, p.Height()));
        return true;
    }

    // The cycle of row y from pixel x on; false when the brush has none to
    // offer (a solid one, or a pattern too large to convert ahead), and At()
    // must be asked pixel by pixel. Values are those At() gives.
    bool Cycle(int x, int y, BrushCycle& out) {
        if (solid_) return false;
        if (b_.style == BS_HATCHED) {
            const int py = Mod(y - org_.y, 8);
            if (py != hatchRow_) {
                hatchRow_ = py;
                const int h = b_.hatch >= 0 && b_.hatch < 6 ? b_.hatch : 0;
                for (int i = 0; i < 8; ++i) {
                    const bool fore = kHatch[h][py] & (0x80 >> i);
                    hatchValues_[i] = fore ? fore_ : back_;
                    hatchKeep_[i] = fore || !transparentBack_;
                }
            }
            out = BrushCycle{hatchValues_, transparentBack_ ? hatchKeep_ : nullptr, 8,
                             Mod(x - org_.x, 8)};
            return true;
        }
        const Bitmap& p = *b_.pattern;
        constexpr int64_t kMaxConverted = 1 << 16;  // pixels converted ahead, at most
        if (int64_t(p.Width()) * p.Height() > kMaxConverted) return false;
        const int py = Mod(y - org_.y, p.Height());
        if (rows_.empty()) {
            rows_.resize(size_t(p.Width()) * size_t(p.Height()));
            rowReady_.assign(size_t(p.Height()), 0);
        }
        uint32_t* row = rows_.data() + size_t(py) * size_t(p.Width());
        if (!rowReady_[size_t(py)]) {
            for (int px = 0; px < p.Width(); ++px) row[px] = PatternValue(px, py);
            rowReady_[size_t(py)] = 1;
        }
        out = BrushCycle{row, nullptr, p.Width(), Mod(x - org_.x, p.Width())};
        return true;
    }

  private:
    // The native value of pattern pixel (px, py).
    uint32_t PatternValue(int px, int py) {
        const Bitmap& p = *b_.pattern;
        if (b_.monoPattern) return p.GetNative(px, py) ? back_ : fore_;
        COLORREF c = p.GetPixel(px, py);
        if (c != lastColor_) {
            lastColor_ = c;
            lastNative_ = bm_.ToNative(c);
        }
        return lastNative_;
    }

    const Brush& b_;
    Bitmap& bm_;
    POINT org_;
    bool solid_ = false, transparentBack_ = false;
    uint32_t solidNative_ = 0, fore_ = 0, back_ = 0;
    COLORREF lastColor_ = CLR_INVALID;
    uint32_t lastNative_ = 0;
    // Cycle(): the hatch row last asked for, and the pattern converted row
    // by row as rows are asked for.
    int hatchRow_ = -1;
    uint32_t hatchValues_[8] = {};
    uint8_t hatchKeep_[8] = {};
    std::vector<uint32_t> rows_;
    std::vector<uint8_t> rowReady_;
};

}  // namespace gdi
