#include "platform/htmlview/TextBoxes.h"

#include <algorithm>

#include "platform/htmlview/LayoutChunk.h"
#include "platform/htmlview/PaintContainer.h"

namespace htmlview {

namespace {

// How far a piece's inline ancestors raise its baseline (negative: lower it),
// as browsers place sub- and superscripts: by a fifth or a third of the
// surrounding font's size, plus a pixel, at each level. The walk ends at the
// box that holds the piece's line.
int BaselineShiftUp(const litehtml::element& piece, litehtml::element::ptr* lineHolder) {
    int up = 0;
    litehtml::element::ptr e = piece.parent();
    while (e && e->get_display() == litehtml::display_inline) {
        litehtml::element::ptr outer = e->parent();
        const int size = outer ? outer->get_font_size() : e->get_font_size();
        // litehtml inherits vertical-align; it is the element's own only.
        const char* align = e->get_style_property("vertical-align", false, nullptr);
        if (align && litehtml::t_strcasecmp(align, "super") == 0)
            up += size / 3 + 1;
        else if (align && litehtml::t_strcasecmp(align, "sub") == 0)
            up -= size / 5 + 1;
        e = std::move(outer);
    }
    *lineHolder = std::move(e);
    return up;
}

// The metrics and line height the line box should see for a shifted piece;
// false (nothing set) for one on the baseline.
bool ShiftedLineMetrics(const litehtml::element& self, litehtml::font_metrics* fm,
                        int* lineHeight) {
    litehtml::element::ptr holder;
    const int up = BaselineShiftUp(self, &holder);
    litehtml::element::ptr parent = self.parent();
    if (!up || !holder || !parent) return false;
    litehtml::font_metrics own, strut;
    parent->get_font(&own);
    holder->get_font(&strut);
    // The line box centres its text's heights and takes the largest line
    // height: a shifted piece claims from its raised top (or the block
    // font's top) down to its lowered bottom (or the block font's bottom),
    // plus its own leading.
    const int ascent = own.ascent + up, descent = own.descent - up;
    const int height = std::max(ascent, strut.ascent) + std::max(descent, strut.descent);
    if (fm) {
        *fm = own;
        fm->ascent = ascent;
        fm->descent = descent;
        fm->height = height;
    }
    if (lineHeight) *lineHeight = height + parent->line_height() - own.height;
    return true;
}

}  // namespace

litehtml::uint_ptr PieceBox::FontOnLine(const litehtml::element& self, litehtml::uint_ptr font,
                                        litehtml::font_metrics* fm) {
    if (fm) ShiftedLineMetrics(self, fm, nullptr);
    return font;
}

int PieceBox::LineHeightOnLine(const litehtml::element& self, int height) {
    ShiftedLineMetrics(self, nullptr, &height);
    return height;
}

int AdvanceInBox(const QFontMetrics& metrics, const QString& text, int k, int boxWidth) {
    if (k <= 0) return 0;
    if (k >= text.size()) return boxWidth;
    return metrics.horizontalAdvance(text.left(k));
}

void PieceBox::DrawSelection(litehtml::element& self, litehtml::uint_ptr hdc, int x, int y,
                             const QString& shown) const {
    uint32_t a = 0, b = 0;
    if (!chunk_->SelectedPart(index_, &a, &b)) return;
    QPainter* p = PaintContainer::PainterOf(hdc);
    const FontEntry* f = PaintContainer::FontOf(self.get_font());
    auto* container = static_cast<PaintContainer*>(self.get_document()->container());
    if (!p || !f) return;
    const litehtml::position& pos = self.get_position();
    const int left = pos.x + x, top = pos.y + y;
    const int xa = left + AdvanceInBox(f->metrics, shown, int(a), pos.width);
    const int xb = left + AdvanceInBox(f->metrics, shown, int(b), pos.width);
    const QRect r(xa, top, std::max(xb - xa, 1), pos.height);
    p->save();
    p->fillRect(r, container->highlight());
    p->setClipRect(r, Qt::IntersectClip);
    p->setFont(f->font);
    p->setPen(container->highlightText());
    p->drawText(QPoint(left, top + f->metrics.ascent()), shown);
    p->restore();
}

void WordBox::draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) {
    el_text::draw(hdc, x, y, clip);
    DrawSelection(*this, hdc, x, y, shown_);
}

litehtml::uint_ptr WordBox::get_font(litehtml::font_metrics* fm) {
    return FontOnLine(*this, el_text::get_font(fm), fm);
}

int WordBox::line_height() const {
    return LineHeightOnLine(*this, el_text::line_height());
}

litehtml::uint_ptr SpaceBox::get_font(litehtml::font_metrics* fm) {
    return FontOnLine(*this, el_space::get_font(fm), fm);
}

int SpaceBox::line_height() const {
    return LineHeightOnLine(*this, el_space::line_height());
}

void SpaceBox::draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) {
    el_space::draw(hdc, x, y, clip);
    DrawSelection(*this, hdc, x, y, shown_);
}

}  // namespace htmlview
