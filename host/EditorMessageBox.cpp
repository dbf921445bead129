/*
 * Substitutes the current frame for a null owner, then returns the window layer's answer.
 */
#include "host/EditorMessageBox.h"

#include "frame/CNSDIMenuFrameWnd.h"
#include "platform/ui/UiDriver.h"

namespace host {

int EditorMessageBox(std::string_view text, UINT type, QWidget* owner) {
    if (!owner) owner = CNSDIMenuFrameWnd::Current();
    return ui::MessageBox(owner, text, kEditorCaption, type);
}

}  // namespace host
