#pragma once
#include <cstdint>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/RealizedFont.h"

typedef struct hb_buffer_t hb_buffer_t;

namespace gdi::text {

// A glyph of a shaped cluster, placed from the cluster's origin in the
// font's pixel space (x along the baseline, y down).
struct ShapedGlyph {
    uint32_t glyph = 0;  // the realized font's glyph number (linked faces tagged)
    double x = 0;
    double y = 0;
    bool spacing = false;  // advances the pen (a mark does not)
};

// Characters [first, first + count) of the string drawn by glyphs
// [glyph0, glyph0 + glyphCount) of the run.
struct ShapedCluster {
    UINT first = 0;
    UINT count = 0;
    size_t glyph0 = 0;
    size_t glyphCount = 0;
};

// A string that needs real shaping (marks, conjuncts, reordered vowel signs,
// ligatures, joining), turned into positioned glyphs in display order.
//
// Bidi levels order the directional runs; each run is cut where the face
// drawing it changes (font linking: marks stay with their base's face when it
// has them) and every piece is shaped by HarfBuzz with that face. Clusters
// keep the characters they came from, so the caller gives each cluster the
// sum of its characters' advances (lpDx entries are per character) and draws
// its glyphs at their shaped offsets from the cluster's origin. Without
// lpDx the characters take the advances Natural() gives.
//
// Every character belongs to exactly one cluster and clusters cover the
// string in display order.
class ShapedRun {
  public:
    // Whether the text holds anything one-glyph-per-character output draws
    // wrongly. Plain Latin, Greek, Cyrillic, Hebrew letters, CJK and symbols
    // do not, and keep the simple path.
    static bool Needed(const WCHAR* text, UINT count);

    // Shapes the string with the font (and its linked faces). False, leaving
    // the run empty, when the font is not shaped (a symbol font) or the text
    // cannot be ordered.
    bool Shape(RealizedFont& font, const WCHAR* text, UINT count, bool rtlReading);

    const std::vector<ShapedCluster>& Clusters() const { return clusters_; }
    const std::vector<ShapedGlyph>& Glyphs() const { return glyphs_; }
    // Per character, the advance shaping gives in whole pixels: a cluster's
    // hinted spacing-glyph widths on its first character, marks adding
    // nothing. Asked for only without lpDx, as it loads every glyph.
    std::vector<int> Natural(RealizedFont& font) const;

  private:
    bool ShapePiece(hb_buffer_t* buffer, RealizedFont& font, int face, uint32_t script,
                    const WCHAR* text, UINT count, UINT start, UINT length, bool rtl);

    std::vector<ShapedCluster> clusters_;
    std::vector<ShapedGlyph> glyphs_;
    UINT count_ = 0;
};

}  // namespace gdi::text
