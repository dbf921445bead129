/*
 * Turns a Menu into a tree of QMenus and keeps the two in step. Fill creates an action for each
 * item and registers the pair with a MenuBinding; when a popup is about to show, the binding runs
 * the request's init and copies the items' states to the actions. With a drawer, an OwnerDrawStyle
 * uses the same binding to find the item behind an action. The binding and the style are children
 * of the top QMenu and go with it.
 */
#include "platform/ui/PopupMenu.h"

#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "platform/ui/UiDriver.h"

namespace ui {
namespace {

// Which item each action shows, and the update to run as a popup opens.
class MenuBinding : public QObject {
  public:
    // The request is copied, so the caller's PopupRequest may go away, but the menu and drawer it
    // points to are still shared.
    MenuBinding(QObject* parent, const PopupRequest& request)
        : QObject(parent), request_(request) {}

    // Keeps a pointer into the menu's items vector. From then on items must not be added or
    // removed, by init either, or the pointer could dangle.
    void Bind(QAction* action, MenuItem* item) {
        items_.insert(action, item);
        Sync(action, *item);
    }
    const MenuItem* ItemOf(QAction* action) const { return items_.value(action, nullptr); }

    void Opening(Menu& menu) {
        if (request_.init) request_.init(menu);
        // Runs after init so the actions get the new states. Every bound item is copied, not just
        // those of the opening popup, so a change init makes at another level shows too. Texts are
        // not copied again.
        for (auto it = items_.begin(); it != items_.end(); ++it) Sync(it.key(), *it.value());
    }

  private:
    static void Sync(QAction* action, const MenuItem& item) {
        action->setEnabled(item.enabled);
        if (item.kind != MenuItem::Kind::Command) return;
        // An action shows a check only when it is checkable. It is made so at the first check and
        // stays so, so a later uncheck just clears the mark.
        if (item.checked && !action->isCheckable()) action->setCheckable(true);
        action->setChecked(item.checked);
    }

    PopupRequest request_;
    QHash<QAction*, MenuItem*> items_;
};

// The owner's drawing in place of the style's, as owner-drawn items are.
class OwnerDrawStyle : public QProxyStyle {
  public:
    OwnerDrawStyle(const MenuItemDrawer* drawer, const MenuBinding* binding)
        : drawer_(drawer), binding_(binding) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuItem) {
            const auto* menu = qobject_cast<const QMenu*>(widget);
            // The style option does not name its action, so the action is found by the centre of
            // the rectangle being drawn. Without a bound item there, the base style draws.
            const MenuItem* item =
                menu ? binding_->ItemOf(menu->actionAt(option->rect.center())) : nullptr;
            if (item) {
                drawer_->Draw(*painter, option->rect, *item, option->state & State_Selected);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelMenu) {
            drawer_->DrawPanel(*painter, option->rect);
            return;
        }
        if (element == PE_FrameMenu) return;  // the panel has its border
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Asks the drawer for the size of each menu entry; other contents keep the base style's size.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const auto* menuOption = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || !menuOption)
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        // The option carries no item, so a temporary one is built with just the kind and text. Its
        // id and its enabled and checked states are defaults, which is why Measure may not rely on
        // them.
        MenuItem item;
        item.text = menuOption->text.toStdString();
        if (menuOption->menuItemType == QStyleOptionMenuItem::Separator)
            item.kind = MenuItem::Kind::Separator;
        else if (menuOption->menuItemType == QStyleOptionMenuItem::SubMenu)
            item.kind = MenuItem::Kind::Popup;
        return drawer_->Measure(item);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_MenuPanelWidth:
                return 2;
            case PM_MenuHMargin:
            case PM_MenuVMargin:
                return 1;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

  private:
    const MenuItemDrawer* drawer_;
    const MenuBinding* binding_;
};

// Fills one level and calls itself for each submenu, all sharing one binding and style.
void Fill(QMenu* qmenu, Menu& menu, MenuBinding* binding, QStyle* style) {
    // Set on each QMenu in turn, because a widget's style is not passed on to its child widgets.
    if (style) qmenu->setStyle(style);
    for (MenuItem& item : menu.items) {
        QString text = QString::fromStdString(item.text);
        switch (item.kind) {
            case MenuItem::Kind::Separator:
                // Separators are bound too, so that the owner's drawing finds their item.
                binding->Bind(qmenu->addSeparator(), &item);
                break;
            case MenuItem::Kind::Command: {
                QAction* action = qmenu->addAction(text);
                action->setData(item.id);
                binding->Bind(action, &item);
                break;
            }
            case MenuItem::Kind::Popup: {
                auto* sub = new QMenu(text, qmenu);
                Fill(sub, item.popup, binding, style);
                binding->Bind(qmenu->addMenu(sub), &item);
                Menu* popup = &item.popup;
                // Submenus are filled up front but updated only when they open. The binding is the
                // connection's context, so the connection ends with it.
                QObject::connect(sub, &QMenu::aboutToShow, binding,
                                 [binding, popup] { binding->Opening(*popup); });
                break;
            }
        }
    }
}

}  // namespace

std::unique_ptr<QMenu> MakeQMenu(const PopupRequest& request, QWidget* parent) {
    auto qmenu = std::make_unique<QMenu>(parent);
    // With no menu to show, the result is an empty QMenu, not null.
    if (!request.menu) return qmenu;
    auto* binding = new MenuBinding(qmenu.get(), request);
    QStyle* style = nullptr;
    if (request.drawer) {
        auto* owned = new OwnerDrawStyle(request.drawer, binding);
        // QWidget::setStyle does not take ownership, so the top menu is made the style's parent
        // and deletes it. The submenus share this one style.
        owned->setParent(qmenu.get());
        style = owned;
    }
    Fill(qmenu.get(), *request.menu, binding, style);
    Menu* menu = request.menu;
    QObject::connect(qmenu.get(), &QMenu::aboutToShow, binding,
                     [binding, menu] { binding->Opening(*menu); });
    return qmenu;
}

unsigned TrackPopupMenu(QWidget* owner, Menu& menu, QPoint screen, MenuItemDrawer* drawer,
                        std::function<void(Menu&)> init) {
    // The request holds the caller's menu by pointer, so the states init sets are still in it
    // after the call.
    PopupRequest request{&menu, screen, drawer, std::move(init)};
    return Driver().TrackPopupMenu(owner, request);
}

}  // namespace ui
