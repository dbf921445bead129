#include "host/NEditorWindow.h"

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

}  // namespace host
