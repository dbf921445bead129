/*
 * Switches a table command on or off, looking for the caret only after the busy flag and design
 * mode pass.
 */
#include "tables/TableEnabling.h"

#include "frame/CNSDIMenuFrameWnd.h"
#include "host/EngineOperations.h"
#include "tables/CellContext.h"

namespace tables {

void OnUpdateTableCommand(CNSDIMenuFrameWnd& frame, ui::CommandUI& ui) {
    ui.Enable(!frame.Settings().busy && host::IsDesignMode() && IsCaretInCell());
}

}  // namespace tables
