#include "control/CuratorWindow.h"

#include "control/Curator.h"
#include "platform/com/Activation.h"
#include "platform/ui/Window.h"

namespace control {

CuratorWindow::CuratorWindow(Curator& owner, QWidget* parent) : QWidget(parent), owner_(&owner) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

CuratorWindow::~CuratorWindow() {
    if (owner_) owner_->DetachFrame();
    frame_.reset();  // the frame saves its layout as it goes
    CoFreeUnusedLibraries();
    if (owner_) owner_->WindowGone();
}

bool CuratorWindow::CreateFrame() {
    FrameFactory factory = InstalledFrameFactory();
    if (!factory || !owner_) return false;
    frame_ = factory(ui::HwndOf(this), owner_);
    if (!frame_) return false;
    PlaceFrame();
    return true;
}

void CuratorWindow::MoveTo(const RECT& position) {
    setGeometry(position.left, position.top, position.right - position.left,
                position.bottom - position.top);
    PlaceFrame();
}

void CuratorWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceFrame();
}

void CuratorWindow::PlaceFrame() {
    if (!frame_) return;
    if (QWidget* frame = ui::WidgetOf(frame_->Window()))
        frame->setGeometry(0, -1, width(), height() + 1);
}

}  // namespace control
