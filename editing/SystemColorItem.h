#pragma once
// How the colour picker's "System" list draws an item: a square swatch of
// the colour as high as the item, with a sunken inner edge, then the name.
// The selected item stands on the highlight colour in the highlight text
// colour; the others on the button face, their names in the highlight colour.
#include <QStyledItemDelegate>

class SystemColorItem : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The item's colour is its RGB value in Qt::UserRole + 1.
    static constexpr int kColorRole = Qt::UserRole + 1;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
