#pragma once
// An image menu: the editor draws its popup menus itself, each item with the
// toolbar image of its command when one of the menu's toolbar resources has
// that command (light grey transparent), in the system menu font and the
// system menu, highlight and grey-text colours. One is built for each popup
// shown and lives while the popup does; it draws every item of the popup
// and of its submenus, separators and check marks included.
#include <QFont>
#include <QPixmap>
#include <initializer_list>
#include <map>

#include "platform/ui/PopupMenu.h"

class CImageMenu : public ui::MenuItemDrawer {
  public:
    // The images of these toolbar resources, the first one holding a
    // command giving its image; a resource the module lacks adds nothing.
    explicit CImageMenu(std::initializer_list<unsigned> toolbarResources);

    // The image of command `id`, or null.
    const QPixmap* ImageOf(unsigned id) const;
    static QFont MenuFont();

    QSize Measure(const ui::MenuItem& item) const override;
    void Draw(QPainter& painter, const QRect& rect, const ui::MenuItem& item,
              bool highlighted) const override;
    void DrawPanel(QPainter& painter, const QRect& rect) const override;

  private:
    std::map<unsigned, QPixmap> images_;
    QFont font_;
};
