/*
 * Shows the wait cursor through Qt's stack of override cursors, for the life of a WaitCursor or
 * between two SetBusyCursor calls, so each push needs exactly one pop.
 */
#include "platform/ui/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {
namespace {
bool busyCursor = false;
}

WaitCursor::WaitCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor() {
    Restore();
}

void WaitCursor::Restore() {
    // An early Restore and the destructor together pop once, sparing a cursor set by someone else.
    if (!shown_) return;
    shown_ = false;
    QGuiApplication::restoreOverrideCursor();
}

void SetBusyCursor(bool on) {
    // Repeated calls do not nest: on, on, off ends the busy cursor.
    if (on == busyCursor) return;
    busyCursor = on;
    if (on)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

bool IsBusyCursorSet() {
    return busyCursor;
}

bool IsWaitCursorShown() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

}  // namespace ui
