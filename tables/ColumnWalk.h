#pragma once
// A walk down one grid column: from row 0, at each row the cell the column
// holds there (by `CellIndexAt`), then on below that cell's rows, until the
// table's end. A row whose derived index finds no cell (a ragged row too
// short for the column) is passed with a step of one.
#include <functional>

#include "tables/TableEdit.h"

namespace tables {

struct ColumnStop {
    int32_t row;
    int32_t index;  // in the row's cells
    SlotCode code;  // of the column's slot in that row
    ComPtr<IHTMLTableCell> cell;
    CellSpans spans;
};

// Calls `visit` at each stop; a false answer ends the walk (and the call
// answers false).
bool WalkColumn(TableEdit& edit, int32_t column,
                const std::function<bool(const ColumnStop&)>& visit);

}  // namespace tables
