/*
 * Turns a run from reading order into the order it is drawn in, by handing it to FriBidi and
 * copying the result out through an index map. The steps feed each other: character types give
 * bracket types, both give embedding levels, the levels drive Arabic joining and mirroring, and
 * only then is the line reordered. Text and advances are read through the same map, so they stay
 * matched.
 */
#include "platform/gdi/text/BidiText.h"

#include <fribidi.h>

#include <numeric>

namespace gdi::text {
namespace {

// Whole code ranges are tested, so marks and digits inside them count as well as letters.
bool RightToLeftLetter(char16_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFC);
}

}  // namespace

bool ToVisualOrder(const WCHAR* text, UINT count, const INT* dx, bool pdy, bool rtlReading,
                   std::u16string& outText, std::vector<INT>& outDx) {
    if (!text || count == 0) return false;
    bool any = false;
    for (UINT i = 0; i < count; ++i) {
        // Each UTF-16 unit is handled as one character, which half of a surrogate pair is not.
        if (text[i] >= 0xD800 && text[i] <= 0xDFFF) return false;
        any = any || RightToLeftLetter(text[i]);
    }
    if (!any) return false;
    const FriBidiStrIndex n = static_cast<FriBidiStrIndex>(count);
    std::vector<FriBidiChar> chars(text, text + count);
    std::vector<FriBidiCharType> types(count);
    std::vector<FriBidiBracketType> brackets(count);
    std::vector<FriBidiLevel> levels(count);
    std::vector<FriBidiArabicProp> joining(count);
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    FriBidiParType base = rtlReading ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // Zero means failure; a success returns the highest level plus one.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base,
                                            levels.data()) == 0)
        return false;
    fribidi_get_joining_types(chars.data(), n, joining.data());
    fribidi_join_arabic(types.data(), n, levels.data(), joining.data());
    // No ligatures: every character keeps a glyph and an advance of its own.
    fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAG_SHAPE_ARAB_PRES, levels.data(), n,
                  joining.data(), chars.data());
    std::vector<FriBidiStrIndex> map(count);
    std::iota(map.begin(), map.end(), 0);
    // Afterwards map[v] is the logical index of the character shown at place v.
    if (fribidi_reorder_line(FRIBIDI_FLAG_REORDER_NSM, types.data(), n, 0, base, levels.data(),
                             nullptr, map.data()) == 0)
        return false;
    outText.resize(count);
    for (UINT v = 0; v < count; ++v) {
        const FriBidiChar c = chars[size_t(map[v])];
        outText[v] = c <= 0xFFFF ? static_cast<char16_t>(c) : text[map[v]];
    }
    outDx.clear();
    if (dx) {
        const UINT per = pdy ? 2 : 1;
        // Pairs move whole: with map {1, 0}, dx {5, 0, 7, 0} becomes {7, 0, 5, 0}.
        outDx.resize(size_t(count) * per);
        for (UINT v = 0; v < count; ++v)
            for (UINT k = 0; k < per; ++k)
                outDx[size_t(v) * per + k] = dx[size_t(map[v]) * per + k];
    }
    return true;
}

}  // namespace gdi::text
