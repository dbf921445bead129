/*
 * Paints and measures the rows of the font list. paint and sizeHint both work from the metrics of
 * the option's font and test the same ruled row, so a change to the spacing in one needs the
 * matching change in the other.
 */
#include "frame/FontListItem.h"

#include <QPainter>

#include "platform/ui/Color.h"

void FontListItem::paint(QPainter* p, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QRect item = option.rect;
    p->save();
    p->fillRect(item,
                selected ? ui::SysColor(COLOR_HIGHLIGHT) : option.palette.color(QPalette::Base));
    p->setPen(selected ? ui::SysColor(COLOR_HIGHLIGHTTEXT) : option.palette.color(QPalette::Text));
    p->setFont(option.font);
    const QFontMetrics metrics(option.font);
    // The text box is one text height, not the item's height, which keeps the text above the
    // rules.
    p->drawText(QRect(item.left() + 2, item.top(), item.width() - 2, metrics.height()),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                index.data(Qt::DisplayRole).toString());
    if (index.row() == ruledRow_) {
        // With text 13 high in an item at 0, the rules fall at 13 and 15, inside the 17 pixels
        // that sizeHint asks for.
        const int y = item.top() + metrics.height();
        p->drawLine(item.left(), y, item.right(), y);
        p->drawLine(item.left(), y + 2, item.right(), y + 2);
    }
    p->restore();
}

QSize FontListItem::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QFontMetrics metrics(option.font);
    // Room for the rules below the text of the ruled item.
    const int height = metrics.height() + (index.row() == ruledRow_ ? 4 : 1);
    // The 4 covers the 2-pixel indent and as much again at the right.
    return QSize(metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 4, height);
}
