#pragma once
// Insert table: the Insert Table dialog, then an empty table of its rows and
// columns with its attributes, put in before the selected content (which
// stays), as one undo step.
#include "tables/CInsertTableDlg.h"

namespace tables {

void OnInsertTable();

// The table of `settings` before the selection's start; nothing without a
// text selection.
void InsertTable(const CInsertTableDlg::Settings& settings);

}  // namespace tables
