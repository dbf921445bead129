#pragma once
// What the design surface shows beyond the document itself, set by the
// engine's commands and read by the view: the glyphs that mark tags, the
// borders drawn for tables and cells whose own border is zero, and whether
// positioned elements may be dragged. Not part of the document and not
// undone. `version` grows with every change, so a view knows to repaint.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/html/edit/GlyphTable.h"

namespace html {

class DesignAids {
  public:
    const GlyphTable& glyphs() const { return glyphs_; }
    // False, with nothing added, for a malformed text.
    bool AddGlyphs(std::u16string_view text) {
        size_t before = glyphs_.entries().size();
        if (!glyphs_.Add(text)) return false;
        if (glyphs_.entries().size() != before) ++version_;
        return true;
    }
    void ClearGlyphs() {
        if (!glyphs_.empty()) ++version_;
        glyphs_.Clear();
    }

    // On by default: a zero-border table is otherwise invisible while edited.
    bool zeroBorders() const { return zeroBorders_; }
    void set_zeroBorders(bool on) { Set(zeroBorders_, on); }

    // Absolutely positioned elements are moved by dragging them.
    bool dragPositioned() const { return dragPositioned_; }
    void set_dragPositioned(bool on) { Set(dragPositioned_, on); }

    uint64_t version() const { return version_; }

  private:
    void Set(bool& field, bool on) {
        if (field != on) ++version_;
        field = on;
    }
    GlyphTable glyphs_;
    bool zeroBorders_ = true;
    bool dragPositioned_ = false;
    uint64_t version_ = 0;
};

}  // namespace html
