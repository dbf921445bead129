#pragma once
#include <vector>

#include "platform/gdi/text/DeviceFont.h"

namespace gdi::text {

// A string laid out on a DC's device: its glyphs and the pen advance after
// each, in device pixels (fractions kept so lpDx sums do not drift).
// Without lpDx the advances are the realized font's whole-pixel widths plus
// the DC's character extra and justification; with lpDx they are the given
// logical distances mapped to the device. Build measures text that needs
// shaping as shaped (a cluster's width on its first character).
struct TextLayout {
    DeviceFont df;
    std::vector<uint32_t> glyphs;
    std::vector<PointD> advances;
    PointD total{0, 0};
    // Compatible mode: the run's length along the baseline in whole pixels
    // (the steps themselves are cut in logical units, off the line).
    double along = 0;

    static bool Build(DeviceContext& dc, const WCHAR* text, UINT count, const INT* dx, bool pdy,
                      bool glyphIndices, TextLayout& out);
    // The same for a layout whose `df` is already set. `natural`, when
    // given, marks a shaped run, which has its own glyphs (`glyphs` is left
    // at 0); without lpDx it holds each character's width in whole font
    // pixels in place of its own glyph's.
    void Measure(DeviceContext& dc, const WCHAR* text, UINT count, const INT* dx, bool pdy,
                 bool glyphIndices, const std::vector<int>* natural = nullptr);
    // The run's width in the font's own pixel space (along the baseline).
    double FontWidth() const;
    // The width the background box and the underline span, in font pixels:
    // in the compatible mode the sum of the run's whole-pixel steps, so the
    // box ends where the pen does.
    double BoxWidth() const;
};

}  // namespace gdi::text
