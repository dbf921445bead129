#pragma once
// How the font list draws an item: its name 2 pixels from the left in the
// list's own font (not the face it names), the selected item on the
// highlight colour, the others on the list's background; under the last of
// the family lists two rules run across the item, one a text height below
// its top and one 2 pixels lower, setting the lists apart from the faces.
#include <QStyledItemDelegate>

class FontListItem : public QStyledItemDelegate {
  public:
    // `ruledRow`: the row with the rules under it.
    FontListItem(int ruledRow, QObject* parent)
        : QStyledItemDelegate(parent), ruledRow_(ruledRow) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    int ruledRow_;
};
