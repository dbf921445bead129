/*
 * Draws the topLeft edges first, so the bottom-left and top-right corner pixels, shared by both
 * pairs, end up in bottomRight.
 */
#include "platform/ui/Draw3dRect.h"

#include <QPainter>

namespace ui {

void Draw3dRect(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace ui
