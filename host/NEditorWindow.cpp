/*
 * Reports the window's resizes and its destruction to the owning editor through owner_. Each of
 * these calls is guarded by a null check, so the window can outlive its editor once Detach has
 * cleared that pointer.
 */
#include "host/NEditorWindow.h"

#include <QFocusEvent>

#include "host/NEditor.h"

namespace host {

NEditorWindow::NEditorWindow(NEditor& owner, QWidget* parent) : QWidget(parent), owner_(&owner) {
    setFocusPolicy(Qt::TabFocus);
}

NEditorWindow::~NEditorWindow() {
    if (owner_) owner_->WindowGone();
}

void NEditorWindow::ShowBusy(bool busy) {
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void NEditorWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (owner_) owner_->OnSize();
}

void NEditorWindow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The window itself takes no keys: the browser's view, when it has one.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->isVisible() && (child->focusPolicy() & Qt::ClickFocus)) {
            // Takes the first visible descendant that accepts focus by click, and passes on the
            // reason the window itself was given.
            child->setFocus(event->reason());
            return;
        }
}

}  // namespace host
