/*
 * Works out tab positions afresh from the captions and the current font, so no stored rectangle
 * can go stale. Painting and mouse hits both go through ItemRect, which keeps what is drawn and
 * what is clicked the same. The tab row hangs from the bottom edge and the page gets the height
 * left over, so a resize or font change has to place the page again.
 */
#include "platform/ui/TabControl.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace ui {
namespace {
// Room around a caption inside its tab, and the tabs' distance from the
// control's left and bottom edges.
constexpr int kPadX = 6;
constexpr int kPadY = 3;
constexpr int kMarginLeft = 2;
constexpr int kMarginBottom = 2;
}  // namespace

TabControl::TabControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

int TabControl::InsertItem(int index, const QString& text) {
    index = std::clamp(index, 0, ItemCount());
    items_.insert(items_.begin() + index, text);
    // The first item becomes current without a signal. An insertion at or before the current item
    // shifts it, so the index moves too: with item 1 current, inserting at 1 makes it 2.
    if (current_ < 0)
        current_ = 0;
    else if (index <= current_)
        ++current_;
    PlacePage();
    update();
    return index;
}

QString TabControl::ItemText(int index) const {
    return index >= 0 && index < ItemCount() ? items_[index] : QString();
}

int TabControl::SetCurSel(int index) {
    if (index < 0 || index >= ItemCount()) return -1;
    int previous = current_;
    current_ = index;
    update();
    return previous;
}

int TabControl::ItemHeight() const {
    return QFontMetrics(font()).height() + 2 * kPadY + 1;
}

QRect TabControl::ItemRect(int index) const {
    if (index < 0 || index >= ItemCount()) return {};
    QFontMetrics metrics(font());
    int top = height() - kMarginBottom - ItemHeight();
    int left = kMarginLeft;
    // Captions 30 and 40 pixels wide give tab 1 a left of 2 + 30 + 12 = 44 and a width of 52.
    for (int i = 0; i < index; ++i) left += metrics.horizontalAdvance(items_[i]) + 2 * kPadX;
    return QRect(left, top, metrics.horizontalAdvance(items_[index]) + 2 * kPadX, ItemHeight());
}

QRect TabControl::DisplayRect() const {
    int top = height() - kMarginBottom - ItemHeight();
    return QRect(0, 0, width(), std::max(0, top));
}

int TabControl::HitTest(QPoint point) const {
    for (int i = 0; i < ItemCount(); ++i)
        if (ItemRect(i).contains(point)) return i;
    return -1;
}

void TabControl::SetPage(QWidget* page) {
    page_ = page;
    PlacePage();
}

void TabControl::PlacePage() {
    // page_ turns null when the page is destroyed, and a page parented elsewhere is left alone
    // because the rectangle is in this control's coordinates.
    if (page_ && page_->parentWidget() == this) page_->setGeometry(DisplayRect());
}

QSize TabControl::sizeHint() const {
    return QSize(200, 100 + ItemHeight());
}

void TabControl::PaintTabs(QPainter& painter) {
    painter.fillRect(rect(), palette().button());
    for (int i = 0; i < ItemCount(); ++i) {
        QRect r = ItemRect(i);
        painter.fillRect(r, i == current_ ? palette().light() : palette().mid());
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(r, Qt::AlignCenter, items_[i]);
    }
}

void TabControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintTabs(painter);
}

void TabControl::mousePressEvent(QMouseEvent* event) {
    int hit = HitTest(event->position().toPoint());
    if (event->button() != Qt::LeftButton || hit < 0 || hit == current_) return;
    bool refuse = false;
    // The answer is read as soon as emit returns and refuse is a local, so a slot must be
    // connected directly to refuse.
    emit SelChanging(current_, &refuse);
    if (refuse) return;
    SetCurSel(hit);
    emit SelChange(hit);
}

void TabControl::resizeEvent(QResizeEvent*) {
    PlacePage();
}

void TabControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        PlacePage();
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace ui
