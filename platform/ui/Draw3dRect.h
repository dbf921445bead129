#pragma once
// The outline of a rectangle in two colours, as 3-D edges are drawn: its
// top and left edges in one, its bottom and right edges in the other (a
// raised edge has the light colour first, a sunken one the dark).
#include <QColor>
#include <QRect>

class QPainter;

namespace ui {

void Draw3dRect(QPainter& painter, const QRect& rect, const QColor& topLeft,
                const QColor& bottomRight);

}  // namespace ui
