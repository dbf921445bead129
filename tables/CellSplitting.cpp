#include "tables/CellSplitting.h"

#include <algorithm>
#include <vector>

#include "tables/ColumnWalk.h"

namespace tables {

void OnSplitCellIntoRows() {
    TableEdit edit;
    if (!edit.Begin(TableEdit::kUndoUnit | TableEdit::kGrid)) return;
    const CTableGrid& g = edit.grid();
    const int32_t r = edit.rowIndex();
    const int32_t c = OriginColumn(g, r, edit.cellIndex());
    if (c < 0) return;
    IHTMLTableCell* current = edit.context().cell.get();
    // The rows the cell really covers: a span past the table ends with it.
    const int32_t height = std::min(edit.spans().rows, edit.rowCount() - r);
    if (height > 1) {
        // The cell gives up its last row to a new cell in its place.
        SetRowSpan(current, height - 1);
        const int32_t last = r + height - 1;
        SetColSpan(InsertCell(edit.Row(last), OriginsBefore(g, last, c)).get(), edit.spans().cols);
        return;
    }
    // A new row under the cell, with one new cell under it; the rest of the
    // row grows over the new row.
    std::vector<ComPtr<IHTMLTableCell>> others;
    for (int32_t x = 0; x < g.colCount(); ++x) {
        SlotCode code = g.slot(x, r);
        if (x != c && (code == SLOT_ORIGIN || code == SLOT_ROWSPAN))
            others.push_back(edit.OccupyingCell(x, r));
    }
    for (const auto& cell : others) AddRowSpan(cell.get(), 1);
    if (edit.spans().rows > 1) SetRowSpan(current, 1);
    ComPtr<IHTMLTableRow> row = InsertRow(edit.context().table.get(), r + 1);
    SetColSpan(InsertCell(row.get(), 0).get(), edit.spans().cols);
}

void OnSplitCellIntoColumns() {
    TableEdit edit;
    if (!edit.Begin(TableEdit::kUndoUnit | TableEdit::kGrid)) return;
    const int32_t width = edit.spans().cols;
    if (width > 1) {
        // The cell gives up its last column to a new cell right of it.
        SetColSpan(edit.context().cell.get(), width - 1);
        InsertCell(edit.context().row.get(), edit.cellIndex() + 1);
        return;
    }
    // A new cell left of the current one; every other cell of its column
    // grows over the new column.
    const int32_t c = OriginColumn(edit.grid(), edit.rowIndex(), edit.cellIndex());
    if (c < 0) return;
    WalkColumn(edit, c, [&](const ColumnStop& stop) {
        if (stop.row == edit.rowIndex())
            SetRowSpan(InsertCell(edit.Row(stop.row), stop.index).get(), edit.spans().rows);
        else
            AddColSpan(stop.cell.get(), 1);
        return true;
    });
}

}  // namespace tables
