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
    out.along = 0;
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
                // The sum so far is turned in logical units and each part
                // cut toward zero there, as the platform keeps it, before
                // the page maps it: 7 units at 45 degrees are 4 and -4, so
                // 8 pixels each way at twice the size, not 14 turned (9).
                logicalSum.x += dx[i];
                const PointD end{
                    double(RoundCoord(std::trunc(logicalSum.x * df.baseline.x) * df.logicalScale)),
                    double(
                        RoundCoord(std::trunc(logicalSum.x * df.baseline.y) * df.logicalScaleY))};
                adv = {end.x - deviceSum.x, end.y - deviceSum.y};
                deviceSum = end;
                out.along = RoundCoord(logicalSum.x * df.logicalScale);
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
        if (df.compatible && !(dx && !pdy))
            out.along += adv.x * df.baseline.x + adv.y * df.baseline.y;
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
    return along;
}

}  // namespace gdi::text
