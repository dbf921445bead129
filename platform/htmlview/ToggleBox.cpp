/*
 * Draws the mark of a checked toggle, a dot or a tick, on top of what litehtml has already painted
 * for the element.
 */
#include "platform/htmlview/ToggleBox.h"

#include <QPainterPath>
#include <algorithm>

#include "platform/htmlview/PaintContainer.h"

namespace htmlview {

void ToggleBox::draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) {
    html_tag::draw(hdc, x, y, clip);
    QPainter* p = PaintContainer::PainterOf(hdc);
    if (!checked_ || !p || get_visibility() != litehtml::visibility_visible) return;
    const QRectF box(m_pos.x + x, m_pos.y + y, m_pos.width, m_pos.height);
    const qreal side = std::min(box.width(), box.height());
    if (side < 3) return;
    const QColor color =
        PaintContainer::ToQColor(get_color("color", true, get_document()->get_def_color()));
    // The painter is shared with the rest of the page, so its pen, brush and hints are restored
    // afterwards.
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    if (radio_) {
        // A side of 18 gives a dot 10 across; tiny boxes still get 2.
        const qreal d = std::max<qreal>(2, side * 5 / 9);
        p->setPen(Qt::NoPen);
        p->setBrush(color);
        p->drawEllipse(box.center(), d / 2, d / 2);
    } else {
        // The tick's points are fractions of a centred square, so it keeps its shape in a box that
        // is not square.
        const QRectF square(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        QPainterPath tick;
        tick.moveTo(square.left() + side * 0.18, square.top() + side * 0.52);
        tick.lineTo(square.left() + side * 0.42, square.top() + side * 0.76);
        tick.lineTo(square.left() + side * 0.84, square.top() + side * 0.22);
        QPen pen(color, std::max<qreal>(1.5, side / 6));
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        p->drawPath(tick);
    }
    p->restore();
}

}  // namespace htmlview
