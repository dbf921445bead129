/*
 * Both functions read the same two values of a row, the colour under kColorRole and the name under
 * Qt::DisplayRole. The measuring repeats the layout the painting uses, so a change to the swatch
 * or the gap has to be made in both.
 */
#include "editing/SystemColorItem.h"

#include <QPainter>

#include "platform/ui/Color.h"
#include "platform/ui/Draw3dRect.h"

void SystemColorItem::paint(QPainter* p, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QRect item = option.rect;
    p->save();
    p->fillRect(item, ui::SysColor(selected ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    const QRect swatch(item.left(), item.top(), item.height(), item.height());
    p->fillRect(swatch, ui::ToQColor(index.data(kColorRole).toUInt()));
    ui::Draw3dRect(*p, swatch, ui::SysColor(COLOR_3DDKSHADOW), ui::SysColor(COLOR_3DLIGHT));
    p->setPen(ui::SysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_HIGHLIGHT));
    p->setFont(option.font);
    const QRect text = item.adjusted(swatch.width() + 2, 0, 0, 0);
    p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                index.data(Qt::DisplayRole).toString());
    p->restore();
}

QSize SystemColorItem::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const QFontMetrics metrics(option.font);
    // With a font 16 pixels high the row is 18 high and the name starts at 20: an 18 pixel swatch
    // and a gap of 2.
    const int height = metrics.height() + 2;
    return QSize(height + 2 + metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()),
                 height);
}
