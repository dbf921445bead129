#include "platform/gdi/text/TextLayout.h"

#include <cmath>

#include "platform/gdi/text/ShapedRun.h"

namespace gdi::text {

bool TextLayout::Build(DeviceContext& dc, const WCHAR* text, UINT count, const INT* dx, bool pdy,
                       bool glyphIndices, TextLayout& out) {
    if (!DeviceFont::For(dc, out.df)) return false;
    // Text that ExtTextOutW shapes is measured as shaped, so extents match
    // what it draws.
    ShapedRun shaped;
    const bool isShaped =
        !glyphIndices && ShapedRun::Needed(text, count) &&
        shaped.Shape(*out.df.font, text, count, (dc.State().textAlign & TA_RTLREADING) != 0);
    std::vector<int> natural;
    if (isShaped && !dx) natural = shaped.Natural(*out.df.font);
    out.Measure(dc, text, count, dx, pdy, glyphIndices, isShaped ? &natural : nullptr);
    return true;
}

void TextLayout::Measure(DeviceContext& dc, const WCHAR* text, UINT count, const INT* dx, bool pdy,
                         bool glyphIndices, const std::vector<int>* natural) {
    TextLayout& out = *this;
    RealizedFont& rf = *out.df.font;
    out.glyphs.resize(count);
    out.advances.resize(count);
    out.total = {0, 0};
    const DcState& st = dc.State();
    // Justification spreads breakExtra over the break characters, the
    // remainder going to the first ones.
    int breaks = 0;
    if (!dx && st.breakCount > 0 && st.breakExtra != 0 && !glyphIndices)
        for (UINT i = 0; i < count; ++i)
            if (text[i] == u' ') ++breaks;
    int breakSeen = 0;
    // Running sums of the advances given, logical and on whole pixels.
    PointD logicalSum{0, 0}, deviceSum{0, 0};
    Matrix page;
    if (pdy) {
        const Matrix& m = dc.ToDevice();
        page = Matrix{m.m11, m.m12, m.m21, m.m22, 0, 0};
    }
    for (UINT i = 0; i < count; ++i) {
        // A shaped run has its own glyphs; only the advances are wanted here.
        uint32_t g = natural ? 0 : glyphIndices ? uint32_t(text[i]) : rf.GlyphIndex(text[i]);
        out.glyphs[i] = g;
        const DeviceFont& df = out.df;
        PointD adv;
        if (dx && pdy) {
            // Pairs of logical x and y offsets, y counted upwards as in
            // the glyphs' own space.
            adv = page.ApplyVector(dx[2 * i], -double(dx[2 * i + 1]));
            if (df.compatible) {
                // Each origin is the rounded sum of the offsets before it,
                // so rounding never drifts along the run.
                logicalSum.x += dx[2 * i];
                logicalSum.y -= double(dx[2 * i + 1]);
                const PointD end = page.ApplyVector(logicalSum.x, logicalSum.y);
                const PointD whole{double(RoundCoord(end.x)), double(RoundCoord(end.y))};
                adv = {whole.x - deviceSum.x, whole.y - deviceSum.y};
                deviceSum = whole;
            }
        } else if (dx) {
            if (df.compatible) {
                logicalSum.x += dx[i];
                const double end = RoundCoord(logicalSum.x * df.logicalScale);
                const double len = end - deviceSum.x;
                deviceSum.x = end;
                adv = {df.baseline.x * len, df.baseline.y * len};
            } else {
                adv = {df.logicalAdvance.x * dx[i], df.logicalAdvance.y * dx[i]};
            }
        } else {
            const int own = natural ? (*natural)[i] : rf.Advance(g);
            double extra = st.charExtra;
            if (breaks > 0 && text[i] == u' ') {
                extra += st.breakExtra / st.breakCount;
                if (breakSeen < std::abs(st.breakExtra % st.breakCount))
                    extra += st.breakExtra > 0 ? 1 : -1;
                ++breakSeen;
            }
            if (df.compatible) {
                double len = RoundCoord(own * df.widthScale) + RoundCoord(extra * df.logicalScale);
                adv = {df.baseline.x * len, df.baseline.y * len};
            } else {
                adv = df.Offset(own, 0);
                adv.x += df.logicalAdvance.x * extra;
                adv.y += df.logicalAdvance.y * extra;
            }
        }
        out.advances[i] = adv;
        out.total.x += adv.x;
        out.total.y += adv.y;
    }
}

double TextLayout::FontWidth() const {
    const Matrix& m = df.toDevice;
    if (!m.Invertible()) return 0;
    return m.Inverse().ApplyVector(total.x, total.y).x;
}

double TextLayout::BoxWidth() const {
    if (!df.compatible) return FontWidth();
    // Where the pen ends: the sum of the whole-pixel steps along the baseline.
    return total.x * df.baseline.x + total.y * df.baseline.y;
}

}  // namespace gdi::text
