#include "tables/ColumnOperations.h"

#include <vector>

#include "tables/ColumnWalk.h"

namespace tables {
namespace {

bool Wide(SlotCode code) {
    return code == SLOT_COLSPAN || code == SLOT_BOTHSPAN;
}

bool StartsHere(SlotCode code) {
    return code == SLOT_ORIGIN || code == SLOT_ROWSPAN;
}

// A new cell at `index` of row r, as tall as `tallAs`.
void InsertBeside(TableEdit& edit, int32_t r, int32_t index, const CellSpans& tallAs) {
    SetRowSpan(InsertCell(edit.Row(r), index).get(), tallAs.rows);
}

// A cell of the moved column: where it is, and the index it goes to once
// taken out of its row.
struct Move {
    int32_t row;
    int32_t from;
    int32_t to;
};

// Takes each cell out and puts a new one with its height, alignment and
// content in its new place; the new current cell, if it moved.
ComPtr<IHTMLTableCell> MoveCells(TableEdit& edit, const std::vector<Move>& moves) {
    ComPtr<IHTMLTableCell> current;
    for (const Move& m : moves) {
        IHTMLTableRow* row = edit.Row(m.row);
        ComPtr<IHTMLTableCell> cell = edit.Cell(m.row, m.from);
        if (!row || !cell) continue;
        const int32_t rowSpan = SpansOf(cell.get()).rows;
        const std::u16string align = AlignOf(cell.get());
        const std::u16string html = InnerHtml(cell.get());
        if (FAILED(row->deleteCell(m.from))) continue;
        ComPtr<IHTMLTableCell> moved = InsertCell(row, m.to);
        SetRowSpan(moved.get(), rowSpan);
        SetAlign(moved.get(), align);
        SetInnerHtml(moved.get(), html);
        if (m.row == edit.rowIndex() && m.from == edit.cellIndex()) current = moved;
    }
    return current;
}

// The cells of column c that start in their row, with the index each goes
// to: past its neighbour in column `toward` when that neighbour starts in
// the same row; where it stands when a taller cell from above is beside it
// (that cell moves in its own row) or the row ends there. False when a cell
// of the column is wider than one column.
bool CollectMoves(TableEdit& edit, int32_t c, int32_t toward, std::vector<Move>* moves) {
    const CTableGrid& g = edit.grid();
    const int32_t step = toward < c ? -1 : 1;
    return WalkColumn(edit, c, [&](const ColumnStop& stop) {
        if (stop.spans.cols != 1) return false;
        if (stop.code == SLOT_ORIGIN) {
            const bool past = g.slot(toward, stop.row) == SLOT_ORIGIN;
            moves->push_back({stop.row, stop.index, stop.index + (past ? step : 0)});
        }
        return true;
    });
}

constexpr const char* kCantRemoveColumn = "Can't remove column !!!";
constexpr const char* kCantMoveLeft = "Can't move column left !!!";
constexpr const char* kCantMoveRight = "Can't move column right !!!";

}  // namespace

void OnInsertColumnLeft() {
    TableEdit edit;
    if (!edit.Begin(TableEdit::kUndoUnit | TableEdit::kGrid)) return;
    const int32_t c = OriginColumn(edit.grid(), edit.rowIndex(), edit.cellIndex());
    if (c < 0) return;
    WalkColumn(edit, c, [&](const ColumnStop& stop) {
        if (StartsHere(stop.code))
            InsertBeside(edit, stop.row, stop.index, stop.spans);
        else if (Wide(stop.code))
            AddColSpan(stop.cell.get(), 1);  // a wider cell from the left covers c
        return true;
    });
}

void OnInsertColumnRight() {
    TableEdit edit;
    if (!edit.Begin(TableEdit::kUndoUnit | TableEdit::kGrid)) return;
    const CTableGrid& g = edit.grid();
    const int32_t origin = OriginColumn(g, edit.rowIndex(), edit.cellIndex());
    if (origin < 0) return;
    const int32_t c = origin + edit.spans().cols - 1;
    WalkColumn(edit, c, [&](const ColumnStop& stop) {
        const SlotCode next = g.slot(c + 1, stop.row);
        if (c >= g.colCount() - 1 || StartsHere(next))
            InsertBeside(edit, stop.row, stop.index + 1, stop.spans);
        else if (Wide(next))
            AddColSpan(stop.cell.get(), 1);  // the cell reaches past c
        return true;
    });
}

void OnRemoveColumn() {
    TableEdit edit;
    if (!edit.Begin(TableEdit::kUndoUnit | TableEdit::kGrid)) return;
    const int32_t width = edit.spans().cols;
    const int32_t c = OriginColumn(edit.grid(), edit.rowIndex(), edit.cellIndex());
    if (c < 0) return;
    // Every cell starting in the column must be exactly as wide as the
    // current one; only cells that start in it go.
    std::vector<std::pair<int32_t, int32_t>> doomed;
    const bool fits = WalkColumn(edit, c, [&](const ColumnStop& stop) {
        if (Wide(stop.code) || stop.spans.cols != width) return false;
        if (stop.code == SLOT_ORIGIN) doomed.emplace_back(stop.row, stop.index);
        return true;
    });
    if (!fits) return TableEdit::Refuse(kCantRemoveColumn);
    // Bottom row first, so the rows still to handle keep their indices.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        IHTMLTableRow* row = edit.Row(it->first);
        if (!row) continue;
        ComPtr<IHTMLElement> section = ParentOf(row);
        if (FAILED(row->deleteCell(it->second))) continue;
        if (TableEdit::CellCount(row) == 0)
            DeleteRowOf(edit.context().table.get(), it->first, section.get());
    }
}

void OnMoveColumnLeft() {
    TableEdit edit;
    if (!edit.Begin(TableEdit::kUndoUnit | TableEdit::kGrid)) return;
    const CTableGrid& g = edit.grid();
    const int32_t c = OriginColumn(g, edit.rowIndex(), edit.cellIndex());
    bool refused = c <= 0;
    for (int32_t r = 0; r < g.rowCount() && !refused; ++r)
        refused = Wide(g.slot(c, r)) || Wide(g.slot(c - 1, r));
    std::vector<Move> moves;
    if (!refused) refused = !CollectMoves(edit, c, c - 1, &moves);
    ComPtr<IHTMLTableCell> moved;
    if (refused || moves.empty())
        TableEdit::Refuse(kCantMoveLeft);
    else
        moved = MoveCells(edit, moves);
    PlaceCaretIn(moved ? moved.get() : edit.Cell(edit.rowIndex(), edit.cellIndex() - 1).get());
}

void OnMoveColumnRight() {
    TableEdit edit;
    if (!edit.Begin(TableEdit::kUndoUnit | TableEdit::kGrid)) return;
    const CTableGrid& g = edit.grid();
    const int32_t origin = OriginColumn(g, edit.rowIndex(), edit.cellIndex());
    const int32_t c = origin + edit.spans().cols - 1;
    bool refused = origin < 0 || c >= g.colCount() - 1;
    for (int32_t r = 0; r < g.rowCount() && !refused; ++r) refused = Wide(g.slot(c, r));
    if (!refused)
        refused =
            !WalkColumn(edit, c + 1, [](const ColumnStop& stop) { return stop.spans.cols == 1; });
    std::vector<Move> moves;
    if (!refused) refused = !CollectMoves(edit, c, c + 1, &moves);
    ComPtr<IHTMLTableCell> moved;
    if (refused || moves.empty())
        TableEdit::Refuse(kCantMoveRight);
    else
        moved = MoveCells(edit, moves);
    PlaceCaretIn(moved ? moved.get() : edit.Cell(edit.rowIndex(), edit.cellIndex() + 1).get());
}

}  // namespace tables
