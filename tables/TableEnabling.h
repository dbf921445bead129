#pragma once
// The enabling rule of the table commands: on while the caret stands in a
// table cell of a document in design mode that is not loading.
#include "platform/ui/CommandUI.h"

class CNSDIMenuFrameWnd;

namespace tables {

void OnUpdateTableCommand(CNSDIMenuFrameWnd& frame, ui::CommandUI& ui);

}  // namespace tables
