#pragma once
// The editor's own message boxes (refusals, questions): modal, owned by the
// window given or else the editor frame, under the module's name as their
// caption, as the platform's class library captions a component's boxes.
#include <string_view>

#include "platform/ui/MessageBox.h"

class QWidget;

namespace host {

inline constexpr const char* kEditorCaption = "Curat";

// The button pressed (IDOK, IDYES, ...).
int EditorMessageBox(std::string_view text, UINT type = MB_OK, QWidget* owner = nullptr);

}  // namespace host
