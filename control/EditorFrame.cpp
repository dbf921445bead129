#include "control/EditorFrame.h"

#include "frame/CViewContainer.h"
#include "platform/ui/Window.h"
#include "source/SourceView.h"

namespace control {

std::unique_ptr<ControlFrame> EditorFrame::Create(HWND parent, control::FrameOwner* owner) {
    QWidget* parentWidget = ui::WidgetOf(parent);
    if (!parentWidget || !owner) return nullptr;
    std::unique_ptr<EditorFrame> adapter(new EditorFrame(owner));
    adapter->frame_ = CNSDIMenuFrameWnd::Create(parentWidget, adapter.get(), ControlProperties{});
    if (!adapter->frame_) return nullptr;
    MapEditorCommands(*adapter->frame_);
    return adapter;
}

void EditorFrame::SetProperties(const FrameProperties& p) {
    ControlProperties copy;
    int32_t* const bars[FrameProperties::kBarCount] = {
        &copy.mainBar,           &copy.formatBar, &copy.lookBar,
        &copy.elementBar,        &copy.tableBar,  &copy.positionBar,
        &copy.specialSymbolsBar, &copy.formsBar,  &copy.fileBar};
    for (int i = 0; i < FrameProperties::kBarCount; ++i) *bars[i] = p.bars[i];
    copy.showTabs = p.showTabs;
    frame_->SetProperties(copy);
}

void EditorFrame::ShowToolbar(const char* title, bool show) {
    if (CFrameToolBar* bar = frame_->BarByTitle(QString::fromUtf8(title)))
        frame_->ShowControlBar(bar, show);
}

void EditorFrame::TakeSourceEdits() {
    if (CViewContainer* container = frame_->ViewContainer())
        if (SourceView* view = SourceView::Of(*container)) view->TakeEditedSource();
}

void EditorFrame::DocumentChanged() {
    if (CViewContainer* container = frame_->ViewContainer())
        if (SourceView* view = SourceView::Of(*container)) view->RefreshShownSource();
}

}  // namespace control
