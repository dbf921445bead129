#include "platform/htmlview/TextBoxes.h"

#include "platform/htmlview/LayoutChunk.h"
#include "platform/htmlview/PaintContainer.h"

namespace htmlview {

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
    const int xa = left + f->metrics.horizontalAdvance(shown.left(int(a)));
    const int xb = left + f->metrics.horizontalAdvance(shown.left(int(b)));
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

void SpaceBox::draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) {
    el_space::draw(hdc, x, y, clip);
    DrawSelection(*this, hdc, x, y, shown_);
}

}  // namespace htmlview
