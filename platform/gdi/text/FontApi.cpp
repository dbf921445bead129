// Font objects and the questions a caller asks about the selected font.
#include <algorithm>
#include <cstring>

#include "platform/gdi/text/TextLayout.h"

using namespace gdi;
using namespace gdi::text;

namespace {

// Font pixels in, whole logical units out: with logPerPx 0.5, 20 pixels become 10.
LONG ToLogical(double px, double logPerPx) {
    return RoundCoord(px * logPerPx);
}

// The mapping is checked before the font is derived from it. The shared pointer goes back to the
// caller so the context stays alive through the whole query.
bool SelectedFont(HDC hdc, std::shared_ptr<DeviceContext>& dc, DeviceFont& df) {
    dc = LookupDc(hdc);
    return dc && dc->MappingValid() && DeviceFont::For(*dc, df);
}

}  // namespace

extern "C" {

// The structure is copied into the font object, so the caller may change or free its own
// afterwards.
HFONT CreateFontIndirectW(const LOGFONTW* lf) {
    if (!lf) return nullptr;
    auto f = std::make_shared<Font>();
    f->log = *lf;
    // A name that fills the whole array would have no end, so the last place is forced to zero, in
    // the copy only.
    f->log.lfFaceName[LF_FACESIZE - 1] = 0;
    return Publish<HFONT>(f);
}

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCWSTR face) {
    LOGFONTW lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = BYTE(italic);
    lf.lfUnderline = BYTE(underline);
    lf.lfStrikeOut = BYTE(strikeOut);
    lf.lfCharSet = BYTE(charSet);
    lf.lfOutPrecision = BYTE(outPrecision);
    lf.lfClipPrecision = BYTE(clipPrecision);
    lf.lfQuality = BYTE(quality);
    lf.lfPitchAndFamily = BYTE(pitchAndFamily);
    // Copies at most LF_FACESIZE - 1 characters; the zeroed structure supplies the terminator, and
    // a null face leaves the name empty.
    for (int i = 0; face && i < LF_FACESIZE - 1 && face[i]; ++i) lf.lfFaceName[i] = face[i];
    return CreateFontIndirectW(&lf);
}

// Turns the realized font's pixel metrics into logical units, heights through logPerPxY and widths
// through logPerPxX. The values are gathered in a local structure, so a failed call leaves tm as
// it was.
BOOL GetTextMetricsW(HDC hdc, TEXTMETRICW* tm) {
    std::shared_ptr<DeviceContext> dc;
    DeviceFont df;
    if (!tm || !SelectedFont(hdc, dc, df)) return FALSE;
    const FontMetrics& m = df.font->Metrics();
    const FontRequest& req = df.entry->Request();
    double lx = df.logPerPxX, ly = df.logPerPxY;
    TEXTMETRICW t{};
    t.tmAscent = ToLogical(m.ascent, ly);
    t.tmDescent = ToLogical(m.descent, ly);
    // Summed from the converted parts, not converted from their sum, so the height is exactly
    // ascent plus descent. The extent functions build cy the same way and so agree with it.
    t.tmHeight = t.tmAscent + t.tmDescent;
    t.tmInternalLeading = ToLogical(m.internalLeading, ly);
    t.tmExternalLeading = ToLogical(m.externalLeading, ly);
    // lfWidth stretches the glyphs after they are sized by the height.
    t.tmAveCharWidth = ToLogical(RoundCoord(m.aveCharWidth * df.widthScale), lx);
    t.tmMaxCharWidth = ToLogical(RoundCoord(m.maxCharWidth * df.widthScale), lx);
    t.tmWeight = m.weight;
    t.tmOverhang = 0;
    t.tmDigitizedAspectX = 96;
    t.tmDigitizedAspectY = 96;
    bool symbol = df.entry->Face().symbolEncoding;
    // One below the face's first character, but not under 0x1F: a face starting at 0x41 reports
    // 0x40, one starting at 0x20 reports 0x1F.
    t.tmFirstChar = symbol ? 0x1F : std::max<WCHAR>(0x1F, m.firstChar > 0 ? m.firstChar - 1 : 0);
    t.tmLastChar = symbol ? 0xFF : m.lastChar;
    t.tmDefaultChar = symbol ? 0x1F : t.tmFirstChar;
    t.tmBreakChar = 0x20;
    t.tmItalic = req.italic ? 255 : 0;
    t.tmUnderlined = req.underline ? 255 : 0;
    t.tmStruckOut = req.strikeOut ? 255 : 0;
    t.tmPitchAndFamily = m.pitchAndFamily;
    // A request for the default set is reported as ANSI; another set is echoed from the request,
    // unless the face is symbol-encoded.
    t.tmCharSet =
        symbol ? SYMBOL_CHARSET : (req.charSet == DEFAULT_CHARSET ? ANSI_CHARSET : req.charSet);
    *tm = t;
    return TRUE;
}

int GetTextFaceW(HDC hdc, int count, LPWSTR out) {
    std::shared_ptr<DeviceContext> dc;
    DeviceFont df;
    if (!SelectedFont(hdc, dc, df)) return 0;
    const std::u16string& name = df.entry->Face().family;
    int len = int(std::min<size_t>(name.size(), LF_FACESIZE - 1));
    // Without a buffer, the length needed including the terminator.
    if (!out) return len + 1;
    if (count <= 0) return 0;
    // Room is kept for the terminator, which the result does not count: "Arial" into 4 places
    // gives "Ari" and returns 3.
    int n = std::min(len, count - 1);
    std::copy(name.begin(), name.begin() + n, out);
    out[n] = 0;
    return n;
}

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, SIZE* out) {
    std::shared_ptr<DeviceContext> dc = LookupDc(hdc);
    // An empty string may come with a null text pointer.
    if (!dc || !out || count < 0 || (count && !text) || !dc->MappingValid()) return FALSE;
    TextLayout lay;
    if (!TextLayout::Build(*dc, text, UINT(count), nullptr, false, false, lay)) return FALSE;
    const FontMetrics& m = lay.df.font->Metrics();
    out->cx = ToLogical(lay.FontWidth(), lay.df.logPerPxX);
    out->cy = ToLogical(m.ascent, lay.df.logPerPxY) + ToLogical(m.descent, lay.df.logPerPxY);
    return TRUE;
}

// Measures the growing prefixes of the string: dx receives the running width at every character,
// also past maxExtent, and out the size of the whole string.
BOOL GetTextExtentExPointW(HDC hdc, LPCWSTR text, int count, int maxExtent, INT* fit, INT* dx,
                           SIZE* out) {
    std::shared_ptr<DeviceContext> dc = LookupDc(hdc);
    if (!dc || !out || count < 0 || (count && !text) || !dc->MappingValid()) return FALSE;
    TextLayout lay;
    if (!TextLayout::Build(*dc, text, UINT(count), nullptr, false, false, lay)) return FALSE;
    const Matrix& m = lay.df.toDevice;
    // The advances are device vectors, possibly turned or stretched. The inverse brings them back
    // to font space, where x runs along the baseline; a matrix that has no inverse is replaced by
    // the identity.
    Matrix inv = m.Invertible() ? m.Inverse() : Matrix{};
    double sum = 0;
    int fitted = 0;
    for (int i = 0; i < count; ++i) {
        sum += inv.ApplyVector(lay.advances[size_t(i)].x, lay.advances[size_t(i)].y).x;
        // Converted from the running sum, so rounding does not pile up from character to
        // character.
        LONG ext = ToLogical(sum, lay.df.logPerPxX);
        if (dx) dx[i] = ext;
        // Only an unbroken run from the start counts: with extents 5, 12, 9 and a limit of 10, fit
        // is 1, because the second character already failed.
        if (fit && maxExtent >= 0 && ext <= maxExtent && fitted == i) fitted = i + 1;
    }
    // A negative limit means no limit.
    if (fit) *fit = maxExtent < 0 ? count : fitted;
    const FontMetrics& fm = lay.df.font->Metrics();
    out->cx = ToLogical(sum, lay.df.logPerPxX);
    out->cy = ToLogical(fm.ascent, lay.df.logPerPxY) + ToLogical(fm.descent, lay.df.logPerPxY);
    return TRUE;
}

BOOL GetCharWidth32W(HDC hdc, UINT first, UINT last, INT* out) {
    std::shared_ptr<DeviceContext> dc;
    DeviceFont df;
    if (!out || last < first || last - first >= 0x10000 || !SelectedFont(hdc, dc, df)) return FALSE;
    for (UINT c = first; c <= last; ++c) {
        uint32_t g = df.font->GlyphIndex(char32_t(c));
        // The slot is relative to first, so 65 to 90 fills out[0] to out[25]. The stretch is
        // applied in font pixels, before the change to logical units, as for the average width in
        // GetTextMetricsW.
        out[c - first] = ToLogical(RoundCoord(df.font->Advance(g) * df.widthScale), df.logPerPxX);
    }
    return TRUE;
}

}  // extern "C"
