/*
 * Keeps each item's identifier in its action's data, and finds buttons and placed widgets through
 * that. A click runs from the action to Command; a press on a drop-down arrow is caught by the
 * event filter and becomes DropDown. While the bar floats, its caption is painted in the top
 * margin and the items are pushed below it after a layout. LoadButtons deletes the old button
 * actions, so pointers to them from ActionOf or AddButton do not outlive it.
 */
#include "platform/ui/ToolBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <QWidgetAction>
#include <algorithm>

#include "platform/ui/Color.h"
#include "platform/ui/Draw3dRect.h"
#include "platform/ui/FloatingBarStyle.h"
#include "platform/ui/ImageStrip.h"

namespace ui {
namespace {

unsigned IdOf(const QAction* action) {
    return action->isSeparator() ? 0 : action->data().toUInt();
}

// Where PlaceBelowCaption last put an item.
constexpr char kPlacedBelowCaption[] = "curatPlacedBelowCaption";

}  // namespace

ToolBar::ToolBar(const QString& title, int barId, QWidget* parent)
    : QToolBar(title, parent), barId_(barId) {
    setObjectName(QString::number(barId));
    setWindowTitle(title);
    auto* floating = new FloatingBarStyle;
    // setStyle does not take ownership; the parent makes the style go with the bar.
    floating->setParent(this);
    setStyle(floating);
    connect(this, &QToolBar::topLevelChanged, this, [this] { UpdateFloatingLook(); });
}

void ToolBar::UpdateFloatingLook() {
    const int top = isWindow() ? FloatingBarStyle::kCaptionHeight : 0;
    if (contentsMargins().top() == top) return;
    // Docking forgets the remembered places. Otherwise an item that the next floating layout puts
    // exactly at its old place would be taken as moved already and stay where it is.
    if (top == 0)
        for (QWidget* item : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            item->setProperty(kPlacedBelowCaption, QVariant());
    setContentsMargins(0, top, 0, 0);
}

void ToolBar::PlaceBelowCaption() {
    const int top = contentsMargins().top();
    if (top == 0) return;
    for (QWidget* item : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The shared arrow menu is also a direct child, but a window of its own, so it is skipped.
        if (item->isWindow() || item->isHidden()) continue;
        const QVariant placed = item->property(kPlacedBelowCaption);
        // The remembered place tells a moved item from a freshly laid out one. With a margin of
        // 15, an item at y 2 moves to 17 and that place is stored; the next event finds it there
        // and leaves it, while a layout that puts it back at 2 gets it moved again.
        if (placed.isValid() && placed.toPoint() == item->pos()) continue;
        item->move(item->x(), item->y() + top);
        item->setProperty(kPlacedBelowCaption, item->pos());
    }
}

bool ToolBar::event(QEvent* event) {
    const bool handled = QToolBar::event(event);
    // A bar floated or docked by a restored layout or by the frame is not told
    // (only a drag says so): it finds out as it shows or is laid out. The
    // layout has just placed the items then (it runs before the bar sees these).
    const QEvent::Type type = event->type();
    if (type == QEvent::LayoutRequest || type == QEvent::Resize || type == QEvent::Show) {
        UpdateFloatingLook();
        PlaceBelowCaption();
    }
    return handled;
}

void ToolBar::paintEvent(QPaintEvent* event) {
    QToolBar::paintEvent(event);
    if (!isWindow()) return;
    QPainter painter(this);
    PaintCaption(painter);
}

void ToolBar::PaintCaption(QPainter& painter) const {
    const QRect edge = rect();
    Draw3dRect(painter, edge, SysColor(COLOR_3DLIGHT), SysColor(COLOR_3DDKSHADOW));
    // Starting at 1 inside the edge, the band ends on row kCaptionHeight - 1, just above the first
    // row left for items.
    const QRect caption(1, 1, width() - 2, FloatingBarStyle::kCaptionHeight - 1);
    painter.fillRect(caption, SysColor(COLOR_ACTIVECAPTION));
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(SysColor(COLOR_CAPTIONTEXT));
    const QRect text = caption.adjusted(3, 0, -2, 0);
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(windowTitle(), Qt::ElideRight, text.width()));
}

void ToolBar::closeEvent(QCloseEvent* event) {
    if (isWindow())
        event->ignore();
    else
        QToolBar::closeEvent(event);
}

QAction* ToolBar::MakeButton(unsigned id, const QIcon& icon) {
    auto* action = new QAction(icon, QString(), this);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { emit Command(id); });
    return action;
}

void ToolBar::LoadButtons(std::span<const unsigned> items, const QImage& strip, QSize imageSize,
                          QRgb transparent) {
    // actions() returns a copy, so the loop can remove as it goes. Any plain action on the bar is
    // deleted, including those added with AddButton.
    for (QAction* old : actions()) {
        removeAction(old);
        if (!qobject_cast<QWidgetAction*>(old)) delete old;
    }
    setIconSize(imageSize);
    int image = 0;
    for (unsigned id : items) {
        if (id == 0) {
            addSeparator();
            continue;
        }
        // Separators use up no image: identifiers 10, 0, 11 take images 0 and 1. A missing image
        // still gives a button, with an empty icon.
        QPixmap pixmap = StripImage(strip, image++, imageSize, transparent);
        QIcon icon = pixmap.isNull() ? QIcon() : QIcon(pixmap);
        addAction(MakeButton(id, icon));
    }
    // The new buttons know nothing of earlier drop-down settings. The identifiers are already
    // listed, so SetDropDown adds nothing to the vector being looped over.
    for (unsigned id : dropDowns_) SetDropDown(id, true);
}

QAction* ToolBar::AddButton(unsigned id, const QIcon& icon) {
    QAction* action = MakeButton(id, icon);
    addAction(action);
    return action;
}

std::vector<unsigned> ToolBar::Items() const {
    std::vector<unsigned> ids;
    for (const QAction* action : actions()) ids.push_back(IdOf(action));
    return ids;
}

int ToolBar::CommandToIndex(unsigned id) const {
    const QList<QAction*> all = actions();
    for (int i = 0; i < all.size(); ++i)
        if (id != 0 && IdOf(all[i]) == id) return i;
    return -1;
}

QAction* ToolBar::ActionOf(unsigned id) const {
    int index = CommandToIndex(id);
    return index < 0 ? nullptr : actions()[index];
}

QWidget* ToolBar::ItemWidget(unsigned id) const {
    QAction* action = ActionOf(id);
    return action ? widgetForAction(action) : nullptr;
}

bool ToolBar::SetItemWidget(int index, QWidgetAction* holder, int width) {
    const QList<QAction*> all = actions();
    if (!holder || index < 0 || index >= all.size() || !holder->defaultWidget()) return false;
    QAction* old = all[index];
    // A separator hands on 0, so a widget put in its place cannot be found by identifier.
    holder->setData(IdOf(old));
    holder->defaultWidget()->setFixedWidth(width);
    // The holder goes in before the old item leaves, so it takes over the same index.
    insertAction(old, holder);
    removeAction(old);
    if (!qobject_cast<QWidgetAction*>(old)) delete old;
    return true;
}

void ToolBar::SetDropDown(unsigned id, bool dropDown) {
    auto known = std::find(dropDowns_.begin(), dropDowns_.end(), id);
    // The setting is recorded even when no such button exists yet; LoadButtons applies it later,
    // AddButton does not.
    if (dropDown && known == dropDowns_.end()) dropDowns_.push_back(id);
    if (!dropDown && known != dropDowns_.end()) dropDowns_.erase(known);
    auto* button = qobject_cast<QToolButton*>(ItemWidget(id));
    if (!button) return;
    // The empty menu only makes Qt draw and size the arrow; a press on the
    // arrow never reaches it (the event filter reports it instead).
    if (!arrowMenu_) arrowMenu_ = new QMenu(this);
    button->setMenu(dropDown ? arrowMenu_ : nullptr);
    button->setPopupMode(dropDown ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
    button->removeEventFilter(this);
    if (dropDown) button->installEventFilter(this);
}

bool ToolBar::IsDropDown(unsigned id) const {
    auto* button = qobject_cast<QToolButton*>(ItemWidget(id));
    return button && button->popupMode() == QToolButton::MenuButtonPopup;
}

bool ToolBar::eventFilter(QObject* watched, QEvent* event) {
    // A drop-down button has no menu of its own: the owner shows one (or a
    // colour picker) when told the arrow was pressed.
    auto* button = qobject_cast<QToolButton*>(watched);
    if (button && event->type() == QEvent::MouseButtonPress &&
        button->popupMode() == QToolButton::MenuButtonPopup) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QStyleOptionToolButton option;
        option.initFrom(button);
        option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
        // initFrom fills in only general widget state; without this feature the style would set no
        // arrow area apart from the button.
        option.features = QStyleOptionToolButton::MenuButtonPopup;
        QRect arrow = button->style()->subControlRect(QStyle::CC_ToolButton, &option,
                                                      QStyle::SC_ToolButtonMenu, button);
        if (mouse->button() == Qt::LeftButton && arrow.contains(mouse->position().toPoint())) {
            QAction* action = button->defaultAction();
            if (action) emit DropDown(IdOf(action));
            // Swallowing the press keeps the button from going down, so neither the empty menu nor
            // Command follows.
            return true;
        }
    }
    return QToolBar::eventFilter(watched, event);
}

}  // namespace ui
