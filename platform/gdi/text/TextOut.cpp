// Text output: ExtTextOutW and the calls built on it. One routine lays the
// string out on the device, places it by the DC's alignment, fills the option
// rectangle and the opaque background, blends the glyphs through the clip and
// adds underline and strike-out; inside an open path it adds the glyph
// outlines instead of drawing. The current position moves only under
// TA_UPDATECP, and a refused call draws nothing.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/Raster.h"
#include "platform/gdi/text/BidiText.h"
#include "platform/gdi/text/GlyphBlend.h"
#include "platform/gdi/text/ShapedRun.h"
#include "platform/gdi/text/TextLayout.h"

using namespace gdi;
using namespace gdi::text;

namespace {

// Upper bound on characters in one call; more is refused, not truncated.
constexpr UINT kMaxChars = 1u << 20;

std::vector<Span> ScanQuad(const PointD (&q)[4], const RECT& limit) {
    int n = 4;
    return ScanPolygons(q, &n, 1, WINDING, limit);
}

RECT SurfaceRect(DeviceContext& dc) {
    Bitmap* bm = dc.Surface();
    return RECT{0, 0, bm ? bm->Width() : 0, bm ? bm->Height() : 0};
}

// A font-space rectangle [x0,x1) x [y0,y1) around the device point `o`.
void FontQuad(const DeviceFont& df, PointD o, double x0, double y0, double x1, double y1,
              PointD (&q)[4]) {
    auto at = [&](double x, double y) {
        PointD d = df.Offset(x, y);
        return PointD{o.x + d.x, o.y + d.y};
    };
    q[0] = at(x0, y0);
    q[1] = at(x1, y0);
    q[2] = at(x1, y1);
    q[3] = at(x0, y1);
}

// Fills spans in a solid colour, cut to `clip` when there is one.
void FillSpans(DeviceContext& dc, std::vector<Span> spans, COLORREF color, const Region* clip) {
    if (clip) {
        std::vector<Span> cut;
        for (const Span& s : spans)
            clip->ForEachRun(s.y, s.x0, s.x1, [&](int a, int b) { cut.push_back({s.y, a, b}); });
        spans.swap(cut);
    }
    if (!spans.empty()) FillSpansSolid(dc, spans.data(), spans.size(), color, R2_COPYPEN);
}

void IntersectBox(RECT& a, const RECT& b) {
    a.left = std::max(a.left, b.left);
    a.top = std::max(a.top, b.top);
    a.right = std::min(a.right, b.right);
    a.bottom = std::min(a.bottom, b.bottom);
}

// The underline position is the stroke's centre line.
int UnderlineTop(const FontMetrics& fm) {
    return fm.underlinePos - fm.underlineSize / 2;
}

void AddQuadToPath(Path& path, const PointD (&q)[4]) {
    path.MoveTo(q[0]);
    for (int i = 1; i < 4; ++i) path.LineTo(q[i - 1], q[i]);
    path.CloseFigure();
}

void AddGlyphToPath(Path& path, RealizedFont& rf, uint32_t glyph, PointD pen) {
    std::vector<PointD> pts;
    std::vector<uint8_t> types;
    rf.Outline(glyph, pts, types);
    PointD last{};
    for (size_t i = 0; i < pts.size(); ++i) {
        PointD p{pen.x + pts[i].x, pen.y + pts[i].y};
        uint8_t t = types[i] & ~PT_CLOSEFIGURE;
        if (t == PT_MOVETO) {
            path.MoveTo(p);
        } else if (t == PT_BEZIERTO && i + 2 < pts.size()) {
            PointD c1 = p;
            PointD c2{pen.x + pts[i + 1].x, pen.y + pts[i + 1].y};
            PointD e{pen.x + pts[i + 2].x, pen.y + pts[i + 2].y};
            path.BezierTo(last, c1, c2, e);
            i += 2;
            p = e;
        } else {
            path.LineTo(last, p);
        }
        last = p;
        if (types[i] & PT_CLOSEFIGURE) path.CloseFigure();
    }
}

// The run in display order and measured on the device: what every later
// phase works from. `text` and `dx` point at the caller's arrays or at the
// reordered copies kept here.
struct PreparedRun {
    TextLayout lay;
    ShapedRun shaped;
    bool isShaped = false;
    std::u16string visual;
    std::vector<INT> visualDx;
    const WCHAR* text = nullptr;
    const INT* dx = nullptr;
    UINT count = 0;
    bool pdy = false;
};

// Text that needs shaping is shaped, in logical order with lpDx as given;
// otherwise runs of right-to-left script are put in display order character
// by character. False when the DC has no usable font.
bool PrepareRun(DeviceContext& dc, const WCHAR* text, UINT count, const INT* dx, UINT options,
                PreparedRun& run) {
    const DcState& st = dc.State();
    run.text = text;
    run.dx = dx;
    run.count = count;
    run.pdy = (options & ETO_PDY) && dx;
    if (!DeviceFont::For(dc, run.lay.df)) return false;
    const bool language = !(options & (ETO_GLYPH_INDEX | ETO_IGNORELANGUAGE));
    const bool rtlReading = (options & ETO_RTLREADING) || (st.textAlign & TA_RTLREADING);
    run.isShaped = language && ShapedRun::Needed(text, count) &&
                   run.shaped.Shape(*run.lay.df.font, text, count, rtlReading);
    if (language && !run.isShaped &&
        ToVisualOrder(text, count, dx, run.pdy, rtlReading, run.visual, run.visualDx)) {
        run.text = reinterpret_cast<const WCHAR*>(run.visual.data());
        if (dx) run.dx = run.visualDx.data();
    }
    std::vector<int> natural;
    if (run.isShaped && !dx) natural = run.shaped.Natural(*run.lay.df.font);
    run.lay.Measure(dc, run.text, count, run.dx, run.pdy, (options & ETO_GLYPH_INDEX) != 0,
                    run.isShaped ? &natural : nullptr);
    return true;
}

// The ascent and descent that place a run and bound its background, in
// device pixels. The platform keeps a font's metrics in whole logical units:
// in the compatible mode they go to whole logical units and back to whole
// pixels, so a 29-pixel ascent played at twice the size is 28 and the box of
// a top-aligned run starts on its reference point.
struct Cell {
    double ascent, descent;
};
Cell RunCell(const DeviceFont& df) {
    const FontMetrics& fm = df.font->Metrics();
    if (!df.compatible) return {double(fm.ascent), double(fm.descent)};
    auto whole = [&](double px) {
        return std::floor(std::floor(px * df.logPerPxY + 0.5) / df.logPerPxY + 0.5);
    };
    return {whole(fm.ascent), whole(fm.descent)};
}

// The baseline origin on the device: the reference point snapped to a pixel,
// moved by the alignment by whole pixels (the run's length cut toward zero,
// the ascent or descent in whole logical units, then whole pixels, turned and
// rounded down): the integer steps the platform takes,
// which show once the baseline turns. No allowance for rounding noise:
// 9.999... is cut to 9 there too.
PointD AlignedOrigin(DeviceContext& dc, const TextLayout& lay, POINT ref, UINT align) {
    const DeviceFont& df = lay.df;
    PointD origin = dc.LpToDp(ref.x, ref.y);
    origin = {double(RoundCoord(origin.x)), double(RoundCoord(origin.y))};
    auto down = [](double v) { return std::floor(v); };
    auto toward0 = [](double v) { return std::trunc(v); };
    UINT h = align & (TA_LEFT | TA_RIGHT | TA_CENTER);
    PointD off{0, 0};
    if (h == TA_RIGHT) {
        off = {-lay.total.x, -lay.total.y};
    } else if (h == TA_CENTER) {
        off = {-lay.total.x / 2, -lay.total.y / 2};
    }
    UINT v = align & (TA_TOP | TA_BOTTOM | TA_BASELINE);
    PointD voff{0, 0};
    if (v == TA_TOP || v == TA_BOTTOM) {
        if (df.compatible) {
            // In whole logical units, then turned with the baseline.
            const Cell cell = RunCell(df);
            voff = df.Offset(0, v == TA_TOP ? cell.ascent : -cell.descent);
            voff = {down(voff.x), down(voff.y)};
        } else {
            // Under a world transform the logical ascent (or descent) is
            // carried to the device and rounded there, not the realized
            // font's whole-pixel one: a font squeezed to 7 pixels still moves
            // down by half its 13-unit ascent, 6.5 rounded up.
            double a = v == TA_TOP ? df.logicalAscent : -df.logicalDescent;
            voff = df.Offset(0, a / df.logPerPxY);
            // The drop is square to the baseline: a shear moves the glyphs'
            // tops sideways, not the origin.
            PointD b = df.logicalAdvance;
            double bl = std::hypot(b.x, b.y);
            if (bl > 1e-12) {
                b = {b.x / bl, b.y / bl};
                double along = voff.x * b.x + voff.y * b.y;
                voff = {voff.x - along * b.x, voff.y - along * b.y};
            }
            voff = {std::floor(voff.x + 0.5), std::floor(voff.y + 0.5)};
        }
    }
    origin.x += toward0(off.x) + voff.x;
    origin.y += toward0(off.y) + voff.y;
    return origin;
}

// Each glyph and its pen position, in display order.
struct PlacedGlyphs {
    std::vector<uint32_t> glyphs;
    std::vector<PointD> pens;
};

// Each glyph sits at its offset along the baseline cut toward zero; under a
// world transform the offsets round to the nearest pixel. A shaped cluster
// spans the sum of its characters' advances; its glyphs sit at their shaped
// offsets from where it starts.
PlacedGlyphs PlaceGlyphs(PreparedRun& run, PointD origin) {
    TextLayout& lay = run.lay;
    const DeviceFont& df = lay.df;
    PlacedGlyphs out;
    PointD cum{0, 0};
    auto penAt = [&](PointD sum) {
        if (df.compatible)
            return PointD{origin.x + std::trunc(sum.x), origin.y + std::trunc(sum.y)};
        return PointD{origin.x + std::floor(sum.x + 0.5), origin.y + std::floor(sum.y + 0.5)};
    };
    if (!run.isShaped) {
        out.glyphs = std::move(lay.glyphs);
        out.pens.resize(run.count);
        for (UINT i = 0; i < run.count; ++i) {
            out.pens[i] = penAt(cum);
            cum.x += lay.advances[i].x;
            cum.y += lay.advances[i].y;
        }
        return out;
    }
    const std::vector<ShapedGlyph>& sg = run.shaped.Glyphs();
    out.glyphs.reserve(sg.size());
    out.pens.reserve(sg.size());
    for (const ShapedCluster& cl : run.shaped.Clusters()) {
        const PointD at = penAt(cum);
        for (size_t k = cl.glyph0; k < cl.glyph0 + cl.glyphCount; ++k) {
            const PointD d = df.Offset(sg[k].x, sg[k].y);
            out.glyphs.push_back(sg[k].glyph);
            out.pens.push_back({at.x + std::floor(d.x + 0.5), at.y + std::floor(d.y + 0.5)});
        }
        for (UINT c = cl.first; c < cl.first + cl.count; ++c) {
            cum.x += lay.advances[c].x;
            cum.y += lay.advances[c].y;
        }
    }
    return out;
}

// Inside an open path: the glyphs' outlines and the lines' boxes.
void AddRunToPath(Path& path, const PreparedRun& run, const PlacedGlyphs& placed, PointD start) {
    const DeviceFont& df = run.lay.df;
    RealizedFont& rf = *df.font;
    const FontMetrics& fm = rf.Metrics();
    const FontRequest& req = df.entry->Request();
    const double width = run.lay.BoxWidth();
    for (size_t i = 0; i < placed.glyphs.size(); ++i)
        AddGlyphToPath(path, rf, placed.glyphs[i], placed.pens[i]);
    PointD q[4];
    if (req.underline && run.count) {
        FontQuad(df, start, 0, UnderlineTop(fm), width, UnderlineTop(fm) + fm.underlineSize, q);
        AddQuadToPath(path, q);
    }
    if (req.strikeOut && run.count) {
        FontQuad(df, start, 0, -fm.strikeoutPos, width, -fm.strikeoutPos + fm.strikeoutSize, q);
        AddQuadToPath(path, q);
    }
}

// On the surface: the option rectangle, the opaque background box, the
// glyphs blended through the clip, underline and strike-out.
void PaintRun(DeviceContext& dc, const PreparedRun& run, const PlacedGlyphs& placed, PointD start,
              UINT options, const RECT* rc) {
    const DcState& st = dc.State();
    const DeviceFont& df = run.lay.df;
    RealizedFont& rf = *df.font;
    const FontMetrics& fm = rf.Metrics();
    const FontRequest& req = df.entry->Request();
    const double width = run.lay.BoxWidth();
    const UINT count = run.count;
    const bool pdy = run.pdy;
    const RECT limit = SurfaceRect(dc);
    // The option rectangle, in device pixels.
    std::vector<Span> rcSpans;
    bool haveRc = rc && (options & (ETO_OPAQUE | ETO_CLIPPED));
    if (haveRc) {
        RECT r = *rc;
        PointD q[4] = {dc.LpToDp(r.left, r.top), dc.LpToDp(r.right, r.top),
                       dc.LpToDp(r.right, r.bottom), dc.LpToDp(r.left, r.bottom)};
        for (PointD& p : q) p = {double(RoundCoord(p.x)), double(RoundCoord(p.y))};
        rcSpans = ScanQuad(q, limit);
    }
    std::optional<Region> clipRgn;
    if (haveRc && (options & ETO_CLIPPED)) clipRgn = Region::FromSpans(rcSpans);
    const Region* clip = clipRgn ? &*clipRgn : nullptr;
    COLORREF bk = dc.ResolveColor(st.bkColor);
    COLORREF fg = dc.ResolveColor(st.textColor);
    if (haveRc && (options & ETO_OPAQUE)) FillSpans(dc, rcSpans, bk, nullptr);
    // The opaque background box, the cell of the metrics in whole logical
    // units. Glyphs are drawn into the band of the realized font's own cell,
    // which may be a pixel taller: what reaches above or below that is cut
    // off, what reaches past its ends is not.
    std::optional<Region> band;
    const Cell cell = RunCell(df);
    const bool turned = df.compatible && !pdy && req.escapement % 3600 != 0;
    if (st.bkMode == OPAQUE && count) {
        // Far enough to reach past the surface from anywhere on the line.
        const double kFar = std::fabs(start.x) + std::fabs(start.y) + std::fabs(width) +
                            double(limit.right) + double(limit.bottom) + 16.0 * fm.emPx;
        std::vector<Span> boxSpans, bandSpans;
        if (pdy) {
            // Glyphs moved off the line by their y offsets: the box stays
            // on the line at the origin, as long as the x steps add up to,
            // and cuts no glyph.
            PointD q[4];
            FontQuad(df, start, 0, -cell.ascent, width, cell.descent, q);
            boxSpans = ScanQuad(q, limit);
        } else if (turned) {
            // A turned line in the compatible mode: the box stays upright
            // at the origin and spans the run's horizontal reach (none
            // when the run points up, down or backwards); glyphs are not
            // cut by it.
            double reach = std::floor(width * df.baseline.x + 1e-7);
            if (reach > 0) {
                PointD q[4] = {{start.x, start.y - cell.ascent},
                               {start.x + reach, start.y - cell.ascent},
                               {start.x + reach, start.y + cell.descent},
                               {start.x, start.y + cell.descent}};
                boxSpans = ScanQuad(q, limit);
            }
        } else {
            PointD q[4];
            FontQuad(df, start, 0, -cell.ascent, width, cell.descent, q);
            boxSpans = ScanQuad(q, limit);
            FontQuad(df, start, -kFar, -fm.ascent, kFar, fm.descent, q);
            bandSpans = ScanQuad(q, limit);
        }
        if (!turned && !pdy) {
            band = Region::FromSpans(std::move(bandSpans));
            if (clip) band = Region::Combine(*band, *clip, RGN_AND);
        }
        FillSpans(dc, std::move(boxSpans), bk, clip);
    }
    const Region* gclip = band ? &*band : clip;
    // Past this no glyph can reach a surface, and pens stay in range of int.
    constexpr double kFarPen = double(1 << 30);
    for (size_t i = 0; i < placed.glyphs.size(); ++i) {
        const PointD pen = placed.pens[i];
        if (!(std::fabs(pen.x) < kFarPen && std::fabs(pen.y) < kFarPen)) continue;
        const GlyphImage& img = rf.Image(placed.glyphs[i]);
        const int px = int(pen.x), py = int(pen.y);
        if (!img.large) {
            BlendGlyph(dc, img, px + img.left, py - img.top, fg, gclip);
            continue;
        }
        // Too big to keep whole: render just the part that can show.
        RECT area = dc.Visible().Bounds();
        if (gclip) IntersectBox(area, gclip->Bounds());
        GlyphImage part;
        if (rf.RenderClipped(placed.glyphs[i], px, py, area, part))
            BlendGlyph(dc, part, px + part.left, py - part.top, fg, gclip);
    }
    PointD q[4];
    if (req.underline && count) {
        FontQuad(df, start, 0, UnderlineTop(fm), width, UnderlineTop(fm) + fm.underlineSize, q);
        FillSpans(dc, ScanQuad(q, limit), fg, clip);
    }
    if (req.strikeOut && count) {
        FontQuad(df, start, 0, -fm.strikeoutPos, width, -fm.strikeoutPos + fm.strikeoutSize, q);
        FillSpans(dc, ScanQuad(q, limit), fg, clip);
    }
}

// Under TA_UPDATECP the current position moves by the run's advance (back
// for right-aligned runs, not at all for centred ones).
void AdvanceCurrentPosition(DeviceContext& dc, const TextLayout& lay, UINT align) {
    DcState& st = dc.State();
    const UINT h = align & (TA_LEFT | TA_RIGHT | TA_CENTER);
    const Matrix& toLog = dc.ToLogical();
    PointD adv = toLog.ApplyVector(lay.total.x, lay.total.y);
    if (h == TA_RIGHT) {
        st.curPos.x = RoundCoord(st.curPos.x - adv.x);
        st.curPos.y = RoundCoord(st.curPos.y - adv.y);
    } else if (h != TA_CENTER) {
        st.curPos.x = RoundCoord(st.curPos.x + adv.x);
        st.curPos.y = RoundCoord(st.curPos.y + adv.y);
    }
}

}  // namespace

namespace gdi::text {

BOOL DrawText(DeviceContext& dc, int x, int y, UINT options, const RECT* rc, const WCHAR* text,
              UINT count, const INT* dx) {
    if (count > kMaxChars || (count && !text)) return FALSE;
    if (!dc.MappingValid()) return FALSE;
    DcState& st = dc.State();
    PreparedRun run;
    if (!PrepareRun(dc, text, count, dx, options, run)) return FALSE;
    // A right-to-left layout mirrors the reference point but not the run,
    // which then ends where it would start: left and right alignment swap.
    UINT align = st.textAlign;
    if (dc.Mirrored() && (align & TA_CENTER) != TA_CENTER) align ^= TA_RIGHT;
    const POINT ref = (align & TA_UPDATECP) ? st.curPos : POINT{x, y};
    const PointD start = AlignedOrigin(dc, run.lay, ref, align);
    const PlacedGlyphs placed = PlaceGlyphs(run, start);
    if (st.path.state == Path::State::Open) {
        AddRunToPath(st.path, run, placed, start);
    } else {
        PaintRun(dc, run, placed, start, options, rc);
    }
    if (align & TA_UPDATECP) AdvanceCurrentPosition(dc, run.lay, align);
    return TRUE;
}

}  // namespace gdi::text

extern "C" {

BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rc, LPCWSTR text, UINT count,
                 const INT* dx) {
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    return gdi::text::DrawText(*dc, x, y, options, rc, text, count, dx);
}

BOOL TextOutW(HDC hdc, int x, int y, LPCWSTR text, int count) {
    if (count < 0) return FALSE;
    return ExtTextOutW(hdc, x, y, 0, nullptr, text, UINT(count), nullptr);
}

BOOL PolyTextOutW(HDC hdc, const POLYTEXTW* texts, int count) {
    auto dc = LookupDc(hdc);
    if (!dc || count < 0 || (count && !texts)) return FALSE;
    for (int i = 0; i < count; ++i) {
        const POLYTEXTW& t = texts[i];
        if (!gdi::text::DrawText(*dc, t.x, t.y, t.uiFlags, &t.rcl, t.lpstr, t.n, t.pdx))
            return FALSE;
    }
    return TRUE;
}

}  // extern "C"
