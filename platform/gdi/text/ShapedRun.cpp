#include "platform/gdi/text/ShapedRun.h"

#include <hb.h>

#include <algorithm>
#include <memory>

#include "platform/gdi/text/BidiText.h"
#include "platform/gdi/text/FaceCache.h"

namespace gdi::text {
namespace {

struct BufferFree {
    void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
};

// Scripts whose letters change shape, join, reorder or stack even without a
// combining mark in the text.
bool ComplexScript(char32_t c) {
    return (c >= 0x0600 && c <= 0x08FF) ||  // Arabic, Syriac, Thaana, N'Ko...
           (c >= 0x0900 && c <= 0x0DFF) ||  // the Indic scripts
           (c >= 0x0E00 && c <= 0x0FFF) ||  // Thai, Lao, Tibetan
           (c >= 0x1000 && c <= 0x109F) ||  // Myanmar
           (c >= 0x1100 && c <= 0x11FF) ||  // Hangul jamo
           (c >= 0x1700 && c <= 0x18AF) ||  // Philippine scripts, Khmer, Mongolian
           (c >= 0x1900 && c <= 0x1C7F) ||  // Limbu ... Ol Chiki
           (c >= 0x1CC0 && c <= 0x1CFF) ||  // Sundanese supplement, Vedic extensions
           c == 0x200C || c == 0x200D ||    // joiners
           (c >= 0xA800 && c <= 0xABFF) ||  // Syloti Nagri ... Meetei Mayek
           (c >= 0xD7B0 && c <= 0xD7FF);    // Hangul jamo extended
}

bool IsMark(hb_unicode_funcs_t* uf, char32_t c) {
    switch (hb_unicode_general_category(uf, c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            return false;
    }
}

bool HighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool LowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The code point at unit i and how many units it takes (a lone surrogate is
// itself, one unit).
char32_t CodePointAt(const WCHAR* text, UINT count, UINT i, UINT& units) {
    char32_t c = text[i];
    units = 1;
    if (HighSurrogate(c) && i + 1 < count && LowSurrogate(text[i + 1])) {
        c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
        units = 2;
    }
    return c;
}

bool SimpleScript(hb_script_t s) {
    return s == HB_SCRIPT_LATIN || s == HB_SCRIPT_GREEK || s == HB_SCRIPT_CYRILLIC ||
           s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_INVALID;
}

}  // namespace

bool ShapedRun::Needed(const WCHAR* text, UINT count) {
    if (!text) return false;
    hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
    for (UINT i = 0; i < count; ++i) {
        const char32_t c = text[i];
        if (c < 0x0300) continue;
        // A pair is one character, not two boxes.
        if (HighSurrogate(c) && i + 1 < count && LowSurrogate(text[i + 1])) return true;
        if (ComplexScript(c) || IsMark(uf, c)) return true;
    }
    return false;
}

bool ShapedRun::Shape(RealizedFont& font, const WCHAR* text, UINT count, bool rtlReading) {
    clusters_.clear();
    glyphs_.clear();
    count_ = 0;
    if (!text || count == 0 || !font.Shapeable()) return false;
    std::vector<DirectionalRun> runs;
    if (!DirectionalRuns(text, count, rtlReading, runs)) return false;

    // The face and script of every unit. Marks stay with the face before
    // them when it has them (or when no face has them), so a cluster is
    // split only where its base's face really lacks a mark; joiners, which
    // draw nothing, always stay. Characters of no script of their own take
    // the one before them.
    hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
    std::vector<int> faces(count, 0);
    std::vector<hb_script_t> scripts(count, HB_SCRIPT_INVALID);
    int prevFace = -1;
    hb_script_t prevScript = HB_SCRIPT_INVALID, firstScript = HB_SCRIPT_INVALID;
    for (UINT i = 0, units = 1; i < count; i += units) {
        const char32_t c = CodePointAt(text, count, i, units);
        int face = font.FaceOf(c);
        if (prevFace >= 0 && face != prevFace &&
            (c == 0x200C || c == 0x200D ||
             (IsMark(uf, c) && (font.FaceHas(prevFace, c) || !font.FaceHas(face, c)))))
            face = prevFace;
        hb_script_t s = hb_unicode_script(uf, c);
        if (s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN)
            s = prevScript;
        else if (firstScript == HB_SCRIPT_INVALID)
            firstScript = s;
        for (UINT k = 0; k < units; ++k) {
            faces[i + k] = face;
            scripts[i + k] = s;
        }
        prevFace = face;
        prevScript = s;
    }
    for (UINT i = 0; i < count && scripts[i] == HB_SCRIPT_INVALID; ++i) scripts[i] = firstScript;

    std::unique_ptr<hb_buffer_t, BufferFree> buffer(hb_buffer_create());
    if (!hb_buffer_allocation_successful(buffer.get())) return false;
    struct Piece {
        UINT start, length;
    };
    std::vector<Piece> pieces;
    for (const DirectionalRun& run : runs) {
        pieces.clear();
        const UINT end = run.start + run.length;
        for (UINT i = run.start; i < end;) {
            UINT j = i + 1;
            while (j < end && faces[j] == faces[i] && scripts[j] == scripts[i]) ++j;
            pieces.push_back({i, j - i});
            i = j;
        }
        // A right-to-left run shows its last piece first.
        if (run.rtl) std::reverse(pieces.begin(), pieces.end());
        for (const Piece& p : pieces) {
            if (!ShapePiece(buffer.get(), font, faces[p.start], uint32_t(scripts[p.start]), text,
                            count, p.start, p.length, run.rtl)) {
                clusters_.clear();
                glyphs_.clear();
                return false;
            }
        }
    }
    count_ = count;
    return true;
}

std::vector<int> ShapedRun::Natural(RealizedFont& font) const {
    std::vector<int> out(count_, 0);
    for (const ShapedCluster& cl : clusters_) {
        if (cl.count == 0) continue;
        for (size_t k = cl.glyph0; k < cl.glyph0 + cl.glyphCount; ++k)
            if (glyphs_[k].spacing) out[cl.first] += font.Advance(glyphs_[k].glyph);
    }
    return out;
}

bool ShapedRun::ShapePiece(hb_buffer_t* buffer, RealizedFont& font, int face, uint32_t script,
                           const WCHAR* text, UINT count, UINT start, UINT length, bool rtl) {
    // HarfBuzz reads the face's tables through FreeType.
    std::lock_guard<std::recursive_mutex> lock(FaceCache::Lock());
    hb_font_t* hb = font.Shaper(face);
    if (!hb) return false;
    hb_buffer_clear_contents(buffer);
    // The whole string is context: joining and contextual forms see past a
    // face change or a run boundary.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text), int(count),
                        unsigned(start), int(length));
    hb_buffer_set_direction(buffer, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    const hb_script_t s = hb_script_t(script);
    if (s != HB_SCRIPT_INVALID) hb_buffer_set_script(buffer, s);
    hb_buffer_guess_segment_properties(buffer);
    // No dotted circle under a mark with no base: programs draw a lone mark
    // as a run of its own over a letter drawn before (formula editors do),
    // and a mark cut from its base by a face change is not broken either.
    unsigned flags = HB_BUFFER_FLAG_DO_NOT_INSERT_DOTTED_CIRCLE;
    if (start == 0) flags |= HB_BUFFER_FLAG_BOT;
    if (start + length == count) flags |= HB_BUFFER_FLAG_EOT;
    hb_buffer_set_flags(buffer, hb_buffer_flags_t(flags));
    // A lone surrogate stays the missing-glyph box, as unshaped text draws it.
    hb_buffer_set_replacement_codepoint(buffer, 0xFFFF);
    // Latin, Greek and Cyrillic around a mark get no ligatures or kerning:
    // the platform's text output applies none to them.
    static const hb_feature_t kPlain[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    };
    const bool plain = SimpleScript(hb_buffer_get_script(buffer));
    hb_shape(hb, buffer, plain ? kPlain : nullptr, plain ? 4 : 0);
    if (!hb_buffer_allocation_successful(buffer)) return false;

    unsigned n = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &n);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &n);
    // Each cluster holds the characters from its value up to the next one.
    std::vector<UINT> starts;
    starts.reserve(n);
    for (unsigned i = 0; i < n; ++i) starts.push_back(info[i].cluster);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    std::vector<bool> seen(length, false);
    const double shear = font.Shear();
    for (unsigned i = 0; i < n;) {
        const UINT value = info[i].cluster;
        unsigned j = i;
        while (j < n && info[j].cluster == value) ++j;
        ShapedCluster cl;
        cl.first = value == starts.front() ? start : value;
        const auto next = std::upper_bound(starts.begin(), starts.end(), value);
        const UINT last = next == starts.end() ? start + length : *next;
        cl.count = last - cl.first;
        // A cluster value met twice (never from a well-behaved shaper) takes
        // no characters the second time, so none is counted twice.
        if (value < start || value >= start + length || seen[value - start])
            cl.count = 0;
        else
            seen[value - start] = true;
        cl.glyph0 = glyphs_.size();
        cl.glyphCount = j - i;
        int64_t pen = 0;
        for (unsigned k = i; k < j; ++k) {
            ShapedGlyph g;
            g.glyph = RealizedFont::Tag(face, info[k].codepoint);
            const double up = pos[k].y_offset / 64.0;
            g.x = double(pen + pos[k].x_offset) / 64.0 + shear * up;
            g.y = -up;
            g.spacing = pos[k].x_advance != 0;
            pen += pos[k].x_advance;
            glyphs_.push_back(g);
        }
        clusters_.push_back(cl);
        i = j;
    }
    return true;
}

}  // namespace gdi::text
