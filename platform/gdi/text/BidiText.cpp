/*
 * Puts text that holds right-to-left characters into display order with FriBidi, in two forms.
 * ToVisualOrder rewrites the characters and their advances, while DirectionalRuns leaves the text
 * alone and reports stretches of it. Both scan for a right-to-left character first, then take
 * types, levels and base direction from ParagraphLevels::Compute, and pass these to
 * fribidi_reorder_line to get a display-to-logical map.
 */
#include "platform/gdi/text/BidiText.h"

#include <fribidi.h>

#include <numeric>

namespace gdi::text {
namespace {

// Tests ranges, not bidi classes: Arabic digits and marks inside them count too, while a control
// such as U+200F does not.
bool RightToLeftLetter(char16_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFC);
}

// The bidi classes and embedding levels of one paragraph of code points.
struct ParagraphLevels {
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
    FriBidiParType base = FRIBIDI_PAR_LTR;

    bool Compute(const std::vector<FriBidiChar>& chars, bool rtlReading) {
        const FriBidiStrIndex n = static_cast<FriBidiStrIndex>(chars.size());
        std::vector<FriBidiBracketType> brackets(chars.size());
        types.resize(chars.size());
        levels.resize(chars.size());
        fribidi_get_bidi_types(chars.data(), n, types.data());
        fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
        base = rtlReading ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
        // FriBidi returns the highest level plus one, so zero can only mean failure. The base goes
        // in as the requested direction and comes back resolved.
        return fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base,
                                                   levels.data()) != 0;
    }
};

}  // namespace

bool ToVisualOrder(const WCHAR* text, UINT count, const INT* dx, bool pdy, bool rtlReading,
                   std::u16string& outText, std::vector<INT>& outDx) {
    if (!text || count == 0) return false;
    bool any = false;
    for (UINT i = 0; i < count; ++i) {
        // Each unit becomes a code point of its own below, so even a lone surrogate ends the call.
        if (text[i] >= 0xD800 && text[i] <= 0xDFFF) return false;
        any = any || RightToLeftLetter(text[i]);
    }
    if (!any) return false;
    const FriBidiStrIndex n = static_cast<FriBidiStrIndex>(count);
    std::vector<FriBidiChar> chars(text, text + count);
    ParagraphLevels p;
    if (!p.Compute(chars, rtlReading)) return false;
    std::vector<FriBidiArabicProp> joining(count);
    // Joining depends on logical neighbours, so shaping comes before reordering. It rewrites chars
    // in place: a beh, U+0628, joined on both sides becomes U+FE92.
    fribidi_get_joining_types(chars.data(), n, joining.data());
    fribidi_join_arabic(p.types.data(), n, p.levels.data(), joining.data());
    // No ligatures: every character keeps a glyph and an advance of its own.
    fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAG_SHAPE_ARAB_PRES, p.levels.data(), n,
                  joining.data(), chars.data());
    std::vector<FriBidiStrIndex> map(count);
    // Starts as the identity; reordering permutes it so that map[v] is the logical index shown at
    // position v.
    std::iota(map.begin(), map.end(), 0);
    if (fribidi_reorder_line(FRIBIDI_FLAG_REORDER_NSM, p.types.data(), n, 0, p.base,
                             p.levels.data(), nullptr, map.data()) == 0)
        return false;
    // The outputs are first touched here, after the last failure exit.
    outText.resize(count);
    for (UINT v = 0; v < count; ++v) {
        const FriBidiChar c = chars[size_t(map[v])];
        outText[v] = c <= 0xFFFF ? static_cast<char16_t>(c) : text[map[v]];
    }
    outDx.clear();
    if (dx) {
        // With pairs, map[0] = 2 copies dx[4] and dx[5] to the front.
        const UINT per = pdy ? 2 : 1;
        outDx.resize(size_t(count) * per);
        for (UINT v = 0; v < count; ++v)
            for (UINT k = 0; k < per; ++k)
                outDx[size_t(v) * per + k] = dx[size_t(map[v]) * per + k];
    }
    return true;
}

bool DirectionalRuns(const WCHAR* text, UINT count, bool rtlReading,
                     std::vector<DirectionalRun>& out) {
    out.clear();
    if (!text || count == 0) return true;
    // Code points and the UTF-16 unit each starts at.
    std::vector<FriBidiChar> chars;
    std::vector<UINT> unitOf;
    chars.reserve(count);
    unitOf.reserve(size_t(count) + 1);
    bool any = false;
    for (UINT i = 0; i < count; ++i) {
        char32_t c = text[i];
        unitOf.push_back(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < count && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. An unpaired surrogate stays a
            // character by itself.
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            ++i;
        }
        chars.push_back(c);
        any = any || (c <= 0xFFFF && RightToLeftLetter(char16_t(c)));
    }
    // The extra entry lets unitOf[hi + 1] give the end of the last character.
    unitOf.push_back(count);
    if (!any) {
        out.push_back({0, count, false});
        return true;
    }
    const FriBidiStrIndex n = static_cast<FriBidiStrIndex>(chars.size());
    ParagraphLevels p;
    if (!p.Compute(chars, rtlReading)) return false;
    // Must stay a reference: reordering may reset trailing spaces to the base level, and the loop
    // below needs those values.
    const std::vector<FriBidiLevel>& levels = p.levels;
    std::vector<FriBidiStrIndex> map(chars.size());
    std::iota(map.begin(), map.end(), 0);
    // Marks stay after their bases: the shaper wants logical order.
    if (fribidi_reorder_line(0, p.types.data(), n, 0, p.base, p.levels.data(), nullptr,
                             map.data()) == 0)
        return false;
    // Consecutive display positions that continue one level's logical stretch.
    size_t v = 0;
    while (v < chars.size()) {
        const FriBidiLevel level = levels[size_t(map[v])];
        const bool rtl = (level & 1) != 0;
        const int step = rtl ? -1 : 1;
        size_t w = v + 1;
        while (w < chars.size() && levels[size_t(map[w])] == level && map[w] == map[w - 1] + step)
            ++w;
        // Right-to-left indices fall along the display, so the last position holds the lowest.
        // Levels 0 0 1 1 with map 0 1 3 2 give runs {0, 2, false} and {2, 2, true}.
        const size_t lo = size_t(rtl ? map[w - 1] : map[v]);
        const size_t hi = size_t(rtl ? map[v] : map[w - 1]);
        out.push_back({unitOf[lo], unitOf[hi + 1] - unitOf[lo], rtl});
        v = w;
    }
    return true;
}

}  // namespace gdi::text
