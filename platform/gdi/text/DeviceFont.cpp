#include "platform/gdi/text/DeviceFont.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/Stock.h"

namespace gdi::text {
namespace {

constexpr double kPi = 3.14159265358979323846;
// lfHeight 0: the mapper's default cell height, in logical units.
constexpr int kDefaultCellHeight = 16;
constexpr int kMaxEmPx = 4096;

// Rotation counter-clockwise on a y-down surface by `tenths` of a degree.
// Quarter turns keep the residue of the sine and cosine (cos 270 degrees is
// -1.8e-16): the whole pixels cut from offsets along the line show it, as the
// platform's do. The glyph transform is rounded to 1e-6 when it is realized.
Matrix Rotation(int tenths) {
    Matrix r;
    int t = tenths % 3600;
    if (t == 0) return r;
    double a = t * kPi / 1800.0;
    double c = std::cos(a), s = std::sin(a);
    r.m11 = c;
    r.m12 = -s;
    r.m21 = s;
    r.m22 = c;
    return r;
}

double Length(PointD v) {
    return std::hypot(v.x, v.y);
}

double Snap(double v) {
    double r = std::round(v * 1e6) / 1e6;
    return r == 0 ? 0 : r;  // no negative zero in cache keys
}

// The height asked for, in logical units, whichever its sign.
double RequestedHeight(const FontRequest& req) {
    return req.height == 0 ? kDefaultCellHeight : std::fabs(double(req.height));
}

// Em height (in 64ths of a pixel) for a request of `height` logical units
// scaled by `scale`. The scaled height is cut to the whole pixels it fully
// covers (a hair under 18 pixels is 17) before a cell height is turned into
// an em. `gasp` gets the same size, which picks the face's smoothing rule.
int EmPixels(const FontRequest& req, const FaceUnits& u, double scale, int& gasp) {
    double h = RequestedHeight(req);
    double px = h * scale;
    if (!(px == px)) px = 1;
    px = std::floor(std::clamp(px, 1.0, double(kMaxEmPx)) + 1e-9);
    // A positive height asks for the cell (ascent + descent), not the em.
    if (req.height >= 0) px = std::floor(px * u.upem / (u.winAscent + u.winDescent) + 0.5);
    gasp = std::clamp(static_cast<int>(px), 1, kMaxEmPx);
    return gasp * 64;
}

// The cell height a stock font is drawn at under a scaled page. The stock
// fonts are bitmap fonts: the mapper takes the largest of the face's bitmap
// sizes, or a whole multiple of one, that fits the height asked for, and the
// smallest when none does. Only the OEM face has sizes below its stock one.
double StockCellHeight(const FontRequest& req, double scale) {
    static constexpr double kTerminal[] = {6, 8, 12, 16, 18};
    const double h = RequestedHeight(req);
    const double want = std::floor(std::min(h * scale, double(kMaxEmPx)) + 0.5);
    const bool oem = req.face == u"Terminal";
    double best = 0, smallest = h;
    auto consider = [&](double size) {
        smallest = std::min(smallest, size);
        if (size <= want) best = std::max(best, size * std::floor(want / size));
    };
    if (oem) {
        for (double size : kTerminal) consider(size);
    } else {
        consider(h);
    }
    return best > 0 ? best : smallest;
}

}  // namespace

bool DeviceFont::For(DeviceContext& dc, DeviceFont& out) {
    std::shared_ptr<Font> font = dc.State().font;
    if (!font) font = std::static_pointer_cast<Font>(StockObject(SYSTEM_FONT));
    if (!font) return false;
    out.entry = FontEntry::Of(*font);
    if (!out.entry) return false;
    const FontRequest& req = out.entry->Request();
    FaceUnits units;
    if (!RealizedFont::Units(out.entry->Face(), units)) return false;

    bool advanced = dc.State().graphicsMode == GM_ADVANCED;
    RealizeParams p;
    p.mono = req.quality == kNonAntialiasedQuality || out.entry->Face().bitmapFace;
    Matrix residual;  // font pixels -> device, after the realized size
    double widthRatio = 1;
    if (advanced) {
        const Matrix& m = dc.ToDevice();
        Matrix lin{m.m11, m.m12, m.m21, m.m22, 0, 0};
        // A right-to-left layout mirrors where text goes, not its glyphs.
        if (dc.Mirrored()) {
            lin.m11 = -lin.m11;
            lin.m21 = -lin.m21;
        }
        // The font is realized (and hinted, and its smoothing chosen) at the
        // size the page alone makes; the world transform then carries the
        // hinted outlines to the device. A world transform that only scales
        // both axes alike (to a tenth of a percent, as playback's rounding
        // leaves them) makes the font of the scaled size instead, as drawing
        // at that size directly does: Java's metafiles draw text 20 times too
        // large under a 0.05 scale.
        const Matrix page = dc.PageMatrix();
        const Matrix& world = dc.State().world;
        const bool uniform = world.m12 == 0 && world.m21 == 0 && world.m22 != 0 && page.m22 != 0 &&
                             std::fabs(std::fabs(world.m11 / world.m22) - 1) <= 1e-3;
        double sy = std::fabs(page.m22) * (uniform ? std::fabs(world.m22) : 1.0);
        Matrix shape = lin;
        if (uniform) shape.m11 = std::copysign(std::fabs(lin.m22 * page.m11 / page.m22), lin.m11);
        Matrix glyph = Rotation(req.orientation).Then(shape);
        if (!(sy > 1e-9) || !(Length(glyph.ApplyVector(0, 1)) > 1e-9)) return false;
        p.em64 = EmPixels(req, units, sy, p.gaspPpem);
        double logEm = 1.0 / sy;  // logical units per font pixel
        residual = glyph;
        residual.m11 *= logEm;
        residual.m12 *= logEm;
        residual.m21 *= logEm;
        residual.m22 *= logEm;
        out.logicalAdvance =
            lin.ApplyVector(Rotation(req.escapement).m11, Rotation(req.escapement).m12);
        out.logPerPxX = out.logPerPxY = logEm;
        out.compatible = false;
        if (uniform) {
            // The realized font's own whole-pixel ascent and descent.
            const double em = p.em64 / 64.0;
            out.logicalAscent = std::floor(units.winAscent * em / units.upem + 0.5) * logEm;
            out.logicalDescent = std::floor(units.winDescent * em / units.upem + 0.5) * logEm;
        } else {
            // The ascent and descent of the same font realized at its logical
            // size, in whole logical units, as the transform then carries them.
            double logicalEm = RequestedHeight(req);
            if (req.height >= 0)
                logicalEm =
                    std::floor(logicalEm * units.upem / (units.winAscent + units.winDescent) + 0.5);
            out.logicalAscent = std::floor(units.winAscent * logicalEm / units.upem + 0.5);
            out.logicalDescent = std::floor(units.winDescent * logicalEm / units.upem + 0.5);
        }
    } else {
        Matrix page = dc.PageMatrix();
        double sx = std::fabs(page.m11), sy = std::fabs(page.m22);
        if (!(sx > 1e-9) || !(sy > 1e-9)) return false;
        // The page's vertical scale sizes the font; without lfWidth the
        // glyphs keep the face's own proportions whatever the page's aspect
        // (a page squeezed sideways, or one a hair off square as playback at
        // another size leaves it, does not squeeze them).
        double sizeScale = sy;
        if (font->IsStock() && out.entry->Face().bitmapFace)
            sizeScale = StockCellHeight(req, sy) / RequestedHeight(req);
        p.em64 = EmPixels(req, units, sizeScale, p.gaspPpem);
        residual = Rotation(req.escapement);
        Matrix esc = Rotation(req.escapement);
        out.logicalAdvance = {esc.m11 * sx, esc.m12 * sy};
        out.compatible = true;
        out.logicalScale = sx;
        out.logicalScaleY = sy;
        out.baseline = {esc.m11, esc.m12};
        out.logPerPxX = 1 / sx;
        out.logPerPxY = 1 / sy;
    }
    if (req.width != 0) {
        // lfWidth is the average character width the glyphs are stretched to,
        // against the font's own average width in whole pixels; like the
        // height, the scaled width is cut to the whole pixels it covers.
        double avgPx = std::max(1.0, std::floor(units.avgWidth * p.em64 / 64.0 / units.upem + 0.5));
        double wantPx =
            std::max(1.0, std::floor(std::fabs(double(req.width)) / out.logPerPxX + 1e-9));
        if (avgPx > 0) widthRatio = std::clamp(wantPx / avgPx, 1.0 / 1024, 1024.0);
    }
    // Stretching is applied to the hinted outlines, as the platform does.
    widthRatio = std::isfinite(widthRatio) ? std::clamp(widthRatio, 1.0 / 1024, 1024.0) : 1.0;
    // (A stretch under a tenth of a percent, as rounding in page extents
    // makes, is left out so the glyphs stay exactly as hinted.)
    if (std::fabs(widthRatio - 1) > 1e-3) {
        residual = Matrix{widthRatio, 0, 0, 1, 0, 0}.Then(residual);
        out.widthScale = widthRatio;
    }
    out.toDevice = residual;
    // The realized font takes the residual in its own y-up space.
    p.m11 = Snap(residual.m11);
    p.m12 = Snap(-residual.m12);
    p.m21 = Snap(-residual.m21);
    p.m22 = Snap(residual.m22);
    out.font = out.entry->Realize(p);
    return out.font != nullptr;
}

}  // namespace gdi::text
