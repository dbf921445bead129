/*
 * Paints the toolbar entirely by itself, without calling the base class's paintEvent. The ground
 * is filled first, then come either the floating caption or the docked borders and, if the bar is
 * movable, its gripper. SetBorderStyle merely stores the side bits and requests the repaint that
 * reads them.
 */
#include "frame/CFrameToolBar.h"

#include <QPainter>
#include <QStyleOptionToolBar>

#include "platform/ui/Color.h"
#include "platform/ui/Draw3dRect.h"

namespace {

// A raised bar: highlight on its top and left, shadow on its bottom and right.
void RaisedBar(QPainter& p, const QRect& r) {
    p.fillRect(r, ui::SysColor(COLOR_BTNFACE));
    ui::Draw3dRect(p, r, ui::SysColor(COLOR_BTNHIGHLIGHT), ui::SysColor(COLOR_BTNSHADOW));
}

}  // namespace

CFrameToolBar::CFrameToolBar(const QString& title, int barId, QWidget* parent)
    : ui::ToolBar(title, barId, parent) {}

void CFrameToolBar::SetBorderStyle(unsigned borders) {
    borders_ = borders;
    update();
}

void CFrameToolBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ui::SysColor(COLOR_BTNFACE));
    if (isFloating()) return PaintCaption(p);
    QRect r = rect();
    p.setPen(ui::SysColor(COLOR_BTNHIGHLIGHT));
    if (borders_ & kLeft) p.drawLine(r.topLeft(), r.bottomLeft());
    if (borders_ & kTop) p.drawLine(r.topLeft(), r.topRight());
    // Drawn after the highlight lines, so shadow takes a shared corner such as the bottom left.
    p.setPen(ui::SysColor(COLOR_BTNSHADOW));
    if (borders_ & kRight) p.drawLine(r.topRight(), r.bottomRight());
    if (borders_ & kBottom) p.drawLine(r.bottomLeft(), r.bottomRight());
    if (!isMovable()) return;

    QStyleOptionToolBar option;
    initStyleOption(&option);
    QRect handle = style()->subElementRect(QStyle::SE_ToolBarHandle, &option, this);
    if (orientation() == Qt::Horizontal) {
        // The 7 is two bars of 3 with a gap of 1. A handle 11 wide starting at 0 gives x = 2, with
        // bars on 2 to 4 and 6 to 8.
        int x = handle.left() + (handle.width() - 7) / 2;
        for (int i = 0; i < 2; ++i)
            RaisedBar(p, QRect(x + 4 * i, handle.top() + 1, 3, handle.height() - 2));
    } else {
        int y = handle.top() + (handle.height() - 7) / 2;
        for (int i = 0; i < 2; ++i)
            RaisedBar(p, QRect(handle.left() + 1, y + 4 * i, handle.width() - 2, 3));
    }
}
