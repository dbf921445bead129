#include "tables/RowOperations.h"

#include <algorithm>

#include "tables/TableEdit.h"

namespace tables {
namespace {

bool Covered(SlotCode code) {
    return code == SLOT_ROWSPAN || code == SLOT_BOTHSPAN;
}

// Every cell of row r has `rowSpan` rows.
bool AllCellsSpan(const TableEdit& edit, int32_t r, int32_t rowSpan, int32_t upTo) {
    for (int32_t i = 0; i < upTo; ++i) {
        ComPtr<IHTMLTableCell> cell = edit.Cell(r, i);
        if (cell && SpansOf(cell.get()).rows != rowSpan) return false;
    }
    return true;
}

// The cells from rows above that reach into row r grow by one row, so a row
// inserted at r stays under them.
void StretchCellsOver(TableEdit& edit, int32_t r) {
    const CTableGrid& g = edit.grid();
    std::vector<ComPtr<IHTMLTableCell>> tall;
    for (int32_t c = 0; c < g.colCount(); ++c)
        if (g.slot(c, r) == SLOT_ROWSPAN) tall.push_back(edit.OccupyingCell(c, r));
    for (const auto& cell : tall) AddRowSpan(cell.get(), 1);
}

// Appends a centred empty cell to the new row.
ComPtr<IHTMLTableCell> NewCell(IHTMLTableRow* row, int32_t* count) {
    ComPtr<IHTMLTableCell> cell = InsertCell(row, (*count)++);
    SetAlign(cell.get(), u"center");
    return cell;
}

constexpr const char* kCantRemoveRow = "Can't remove row !!!";
constexpr const char* kCantMoveUp = "Can't move row up !!!";
constexpr const char* kCantMoveDown = "Can't move row down !!!";

}  // namespace

void OnInsertRowAbove() {
    TableEdit edit;
    if (!edit.Begin(TableEdit::kUndoUnit | TableEdit::kGrid)) return;
    const CTableGrid& g = edit.grid();
    const int32_t r = edit.rowIndex();
    StretchCellsOver(edit, r);
    ComPtr<IHTMLTableRow> row = InsertRow(edit.context().table.get(), r);
    if (!row) return;
    // One cell per cell starting in the current row, as wide as it; none
    // where a taller cell now covers the new row.
    ComPtr<IHTMLTableCell> last;
    int32_t inserted = 0;
    for (int32_t c = 0; c < g.colCount(); ++c) {
        switch (g.slot(c, r)) {
            case SLOT_ORIGIN:
                last = NewCell(row.get(), &inserted);
                break;
            case SLOT_ROWSPAN:
                last = nullptr;
                break;
            case SLOT_COLSPAN:
            case SLOT_BOTHSPAN:
                AddColSpan(last.get(), 1);
                break;
            case SLOT_FREE:
                break;
        }
    }
}

void OnInsertRowBelow() {
    TableEdit edit;
    if (!edit.Begin(TableEdit::kUndoUnit | TableEdit::kGrid)) return;
    const CTableGrid& g = edit.grid();
    // The first row below the current cell; a span reaching past the table
    // ends at its last row.
    const int32_t b = std::min(edit.rowIndex() + edit.spans().rows, edit.rowCount());
    if (b < edit.rowCount()) StretchCellsOver(edit, b);
    ComPtr<IHTMLTableRow> row = InsertRow(edit.context().table.get(), b);
    if (!row) return;
    // The new row repeats the layout of row b−1, the last the current cell
    // covers, also when it is appended after the table's last row.
    ComPtr<IHTMLTableCell> last;
    int32_t inserted = 0;
    const bool append = b == edit.rowCount();
    for (int32_t c = 0; c < g.colCount(); ++c) {
        const SlotCode above = g.slot(c, b - 1);
        const SlotCode below = g.slot(c, b);
        if (above == SLOT_ORIGIN || above == SLOT_ROWSPAN) {
            if (append || below == SLOT_ORIGIN || below == SLOT_COLSPAN)
                last = NewCell(row.get(), &inserted);
            else if (Covered(below))
                last = nullptr;
        } else if (above == SLOT_COLSPAN || above == SLOT_BOTHSPAN) {
            AddColSpan(last.get(), 1);
        }
    }
}

void OnRemoveRow() {
    TableEdit edit;
    if (!edit.Begin(TableEdit::kUndoUnit | TableEdit::kGrid)) return;
    const CTableGrid& g = edit.grid();
    const int32_t r = edit.rowIndex();
    for (int32_t c = 0; c < g.colCount(); ++c)
        if (Covered(g.slot(c, r))) return TableEdit::Refuse(kCantRemoveRow);
    if (!AllCellsSpan(edit, r, edit.spans().rows, g.colCount()))
        return TableEdit::Refuse(kCantRemoveRow);
    ComPtr<IHTMLElement> section = ParentOf(edit.Row(r));
    DeleteRowOf(edit.context().table.get(), r, section.get());
}

void OnMoveRowUp() {
    TableEdit edit;
    if (!edit.Begin(0)) return;
    const int32_t r = edit.rowIndex();
    if (!AllCellsSpan(edit, r, edit.spans().rows, edit.context().cellCount) || r == 0)
        return TableEdit::Refuse(kCantMoveUp);
    const CTableGrid& g = edit.grid();
    if (!g.valid()) return;
    for (int32_t c = 0; c < g.colCount(); ++c)
        if (Covered(g.slot(c, r - 1))) return TableEdit::Refuse(kCantMoveUp);
    ComPtr<IHTMLTable2> table;
    if (SUCCEEDED(edit.context().table.As(&table)) && table) table->moveRow(r, r - 1, nullptr);
    PlaceCaretIn(edit.context().cell.get());
}

void OnMoveRowDown() {
    TableEdit edit;
    if (!edit.Begin(0)) return;
    const int32_t r = edit.rowIndex();
    const int32_t rowSpan = edit.spans().rows;
    if (!AllCellsSpan(edit, r, rowSpan, edit.context().cellCount))
        return TableEdit::Refuse(kCantMoveDown);
    const int32_t next = r + rowSpan;
    if (next < edit.rowCount() &&
        !AllCellsSpan(edit, next, 1, TableEdit::CellCount(edit.Row(next))))
        return TableEdit::Refuse(kCantMoveDown);
    if (r == edit.rowCount() - 1) return TableEdit::Refuse(kCantMoveDown);
    const CTableGrid& g = edit.grid();
    if (!g.valid()) return;
    for (int32_t c = 0; c < g.colCount(); ++c)
        if (Covered(g.slot(c, r))) return TableEdit::Refuse(kCantMoveDown);
    ComPtr<IHTMLTable2> table;
    if (SUCCEEDED(edit.context().table.As(&table)) && table) table->moveRow(r, r + 1, nullptr);
    PlaceCaretIn(edit.context().cell.get());
}

}  // namespace tables
