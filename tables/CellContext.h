#pragma once
// Where a table command acts: the cell that holds the caret, its row and
// its table, with the indices the commands compute from. Only a TD counts
// as a cell (the walk up from the caret passes through header cells), and
// only a row of a table body: a caret in a head or foot row has no context.
// The references are counted and go with the context at the end of the
// command.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/html/com/Interfaces.h"

namespace tables {

struct CellContext {
    ComPtr<IHTMLTable> table;
    ComPtr<IHTMLTableRow> row;
    ComPtr<IHTMLTableCell> cell;
    int32_t cellIndex = 0;  // among the cells of its row
    int32_t rowIndex = 0;   // in the table's rows, over all its sections
    int32_t cellCount = 0;  // cells of the row
    int32_t rowCount = 0;   // rows of the table
};

// The context of the caret; fails when the engine is not ready, the caret
// cannot be found or stands in no body cell.
HRESULT GetCellContext(CellContext* context);

// Whether the selection is a text range inside a TD (for enabling only).
bool IsCaretInCell();

// The walk from `element` up to the first TD or BODY: the TD, or null.
ComPtr<IHTMLElement> EnclosingCell(IHTMLElement* element);

}  // namespace tables
