#pragma once
// Popup menus shown at a point, as a context menu is: TrackPopupMenu hands
// the menu to the installed UI driver, which shows it (the default driver,
// a Qt menu run modally) or answers it (the scripted driver, which picks
// the item it was told to and records what was shown), and returns the
// command picked, 0 when the menu was dismissed. Each popup is updated as
// it opens through the request's init callback, so its items show the
// states of that moment. A menu whose owner draws its items passes a
// MenuItemDrawer; it then draws every item, separators included, and the
// menu's background.
#include <QPoint>
#include <QSize>
#include <functional>
#include <memory>

#include "platform/ui/Menu.h"

class QMenu;
class QPainter;
class QRect;
class QWidget;

namespace ui {

class MenuItemDrawer {
  public:
    virtual ~MenuItemDrawer() = default;
    // The size of the item, separators included; only its kind and text
    // may be used (the items of one menu measure alike otherwise).
    virtual QSize Measure(const MenuItem& item) const = 0;
    virtual void Draw(QPainter& painter, const QRect& rect, const MenuItem& item,
                      bool highlighted) const = 0;
    // The menu's background and its border.
    virtual void DrawPanel(QPainter& painter, const QRect& rect) const = 0;
};

struct PopupRequest {
    Menu* menu = nullptr;
    QPoint screen;  // the menu's top-left corner, in screen coordinates
    MenuItemDrawer* drawer = nullptr;
    // Updates a popup's items as it opens (the menu itself, then each
    // submenu when it opens); may be empty.
    std::function<void(Menu&)> init;
};

// Shows `menu` through the driver; the command picked, or 0.
unsigned TrackPopupMenu(QWidget* owner, Menu& menu, QPoint screen, MenuItemDrawer* drawer = nullptr,
                        std::function<void(Menu&)> init = {});

// The Qt menu showing `request`'s menu, its items' data their commands,
// drawn by its drawer and updated by its init as each popup opens. The
// menu, drawer and init must outlive it.
std::unique_ptr<QMenu> MakeQMenu(const PopupRequest& request, QWidget* parent = nullptr);

}  // namespace ui
