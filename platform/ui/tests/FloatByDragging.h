/*
 * Finds the handle through the bar's style, then sends a press, twenty moves and a release.
 */
#pragma once
// Drags a docked bar by its handle far outside its frame, as a user floats it.
#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QTest>
#include <QToolBar>

inline void FloatByDragging(QToolBar* bar) {
    QStyleOptionToolBar option;
    option.initFrom(bar);
    // The style gives a handle rectangle only for a movable bar.
    option.features = QStyleOptionToolBar::Movable;
    option.state |= QStyle::State_Horizontal;
    option.toolBarArea = Qt::TopToolBarArea;
    QPoint handle = bar->style()->subElementRect(QStyle::SE_ToolBarHandle, &option, bar).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, handle);
    for (int i = 1; i <= 20; ++i) {
        // The last step, i = 20, is 100 right and 600 down, the same offset as the release.
        QPointF at(handle.x() + 5 * i, handle.y() + 30 * i);
        QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         {});
        QApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, handle + QPoint(100, 600));
}
