#include "tables/CellMerging.h"

#include <algorithm>
#include <vector>

#include "tables/TableEdit.h"

namespace tables {
namespace {

constexpr const char* kCantMerge = "Can't merge cells !!!";

// A row the merge empties, with the cells that span it from above, taken
// before the first edit.
struct EmptiedRow {
    int32_t row;
    std::vector<ComPtr<IHTMLTableCell>> spanning;
};

EmptiedRow Emptied(TableEdit& edit, int32_t r) {
    EmptiedRow emptied{r, {}};
    const CTableGrid& g = edit.grid();
    for (int32_t x = 0; x < g.colCount(); ++x)
        if (g.slot(x, r) == SLOT_ROWSPAN) emptied.spanning.push_back(edit.OccupyingCell(x, r));
    return emptied;
}

// The cells that spanned the emptied rows lose those rows. Done while they
// are all still in the table: a change to a cell already taken out would
// not be undone with the rest.
void ShrinkSpanning(const std::vector<EmptiedRow>& rows) {
    for (const EmptiedRow& emptied : rows)
        for (const auto& cell : emptied.spanning)
            if (SpansOf(cell.get()).rows > 1) AddRowSpan(cell.get(), -1);
}

// Deletes the emptied rows, top first.
void DeleteEmptied(TableEdit& edit, const std::vector<EmptiedRow>& rows) {
    int32_t removed = 0;
    for (const EmptiedRow& emptied : rows)
        if (SUCCEEDED(edit.context().table->deleteRow(emptied.row - removed))) ++removed;
}

// The run of cells of row r from column c that covers the current cell's
// width exactly, each one row tall and starting in row r; false to refuse.
bool RunAcross(TableEdit& edit, int32_t r, int32_t c, std::vector<ComPtr<IHTMLTableCell>>* run,
               std::u16string* contents) {
    const CTableGrid& g = edit.grid();
    const int32_t width = edit.spans().cols;
    if (g.slot(c, r) != SLOT_ORIGIN) return false;
    for (int32_t x = c; x < std::min(c + width, g.colCount()); ++x)
        if (g.slot(x, r) != SLOT_ORIGIN && g.slot(x, r) != SLOT_COLSPAN) return false;
    int32_t sum = 0;
    for (int32_t i = CellIndexAt(g, r, c); sum < width; ++i) {
        ComPtr<IHTMLTableCell> cell = edit.Cell(r, i);
        if (!cell) break;  // the row ends: merge what there is
        CellSpans s = SpansOf(cell.get());
        if (s.rows > 1 || (sum += s.cols) > width) return false;
        *contents += InnerHtml(cell.get());
        run->push_back(cell);
    }
    return !run->empty();
}

// Merges with the cells of column n (left or right of the current cell)
// over the current cell's rows.
void MergeWithColumn(TableEdit& edit, int32_t n) {
    const CTableGrid& g = edit.grid();
    const int32_t height = edit.spans().rows;
    std::u16string contents;
    std::vector<std::pair<int32_t, int32_t>> absorbed;  // row, index in its cells
    for (int32_t covered = 0; covered < height;) {
        const int32_t t = edit.rowIndex() + covered;
        if (t >= edit.rowCount()) break;  // the table ends: merge what there is
        if (g.slot(n, t) != SLOT_ORIGIN) return TableEdit::Refuse(kCantMerge);
        const int32_t index = CellIndexAt(g, t, n);
        ComPtr<IHTMLTableCell> cell = edit.Cell(t, index);
        if (!cell) return TableEdit::Refuse(kCantMerge);
        CellSpans s = SpansOf(cell.get());
        if (s.cols > 1 || (covered += s.rows) > height) return TableEdit::Refuse(kCantMerge);
        contents += InnerHtml(cell.get());
        absorbed.emplace_back(t, index);
    }

    std::vector<EmptiedRow> emptied;
    for (int32_t r = 0; r < edit.rowCount(); ++r) {
        int32_t leaving = 0;
        for (const auto& a : absorbed) leaving += a.first == r;
        if (TableEdit::CellCount(edit.Row(r)) == leaving) emptied.push_back(Emptied(edit, r));
    }
    ShrinkSpanning(emptied);
    for (const auto& [row, index] : absorbed) edit.Row(row)->deleteCell(index);
    DeleteEmptied(edit, emptied);
    IHTMLTableCell* current = edit.context().cell.get();
    SetInnerHtml(current, InnerHtml(current) + contents);
    SetColSpan(current, edit.spans().cols + 1);
}

}  // namespace

void OnMergeCellRight() {
    TableEdit edit;
    if (!edit.Begin(TableEdit::kUndoUnit | TableEdit::kGrid)) return;
    const CTableGrid& g = edit.grid();
    const int32_t c = OriginColumn(g, edit.rowIndex(), edit.cellIndex());
    const int32_t n = c + edit.spans().cols;
    if (c < 0 || n >= g.colCount() || g.slot(n, edit.rowIndex()) != SLOT_ORIGIN)
        return TableEdit::Refuse(kCantMerge);
    MergeWithColumn(edit, n);
}

void OnMergeCellLeft() {
    TableEdit edit;
    if (!edit.Begin(TableEdit::kUndoUnit | TableEdit::kGrid)) return;
    const CTableGrid& g = edit.grid();
    const int32_t c = OriginColumn(g, edit.rowIndex(), edit.cellIndex());
    if (c <= 0 || g.slot(c - 1, edit.rowIndex()) != SLOT_ORIGIN)
        return TableEdit::Refuse(kCantMerge);
    MergeWithColumn(edit, c - 1);
}

void OnMergeCellUp() {
    TableEdit edit;
    if (!edit.Begin(TableEdit::kUndoUnit | TableEdit::kGrid)) return;
    const CTableGrid& g = edit.grid();
    const int32_t r = edit.rowIndex();
    const int32_t c = OriginColumn(g, r, edit.cellIndex());
    std::vector<ComPtr<IHTMLTableCell>> run;
    std::u16string contents;
    if (c < 0 || r == 0 || !RunAcross(edit, r - 1, c, &run, &contents))
        return TableEdit::Refuse(kCantMerge);

    // The rightmost cell of the run above becomes the merged cell, the
    // upper text first.
    IHTMLTableCell* current = edit.context().cell.get();
    ComPtr<IHTMLTableCell> merged = run.back();
    std::vector<EmptiedRow> emptied;
    if (edit.context().cellCount == 1) {
        emptied.push_back(Emptied(edit, r));
        emptied.back().spanning.push_back(merged);
    }
    SetRowSpan(merged.get(), SpansOf(merged.get()).rows + edit.spans().rows);
    SetColSpan(merged.get(), edit.spans().cols);
    SetInnerHtml(merged.get(), contents + InnerHtml(current));
    const int32_t first = CellIndexAt(g, r - 1, c);
    for (size_t i = 1; i < run.size(); ++i) edit.Row(r - 1)->deleteCell(first);
    edit.context().row->deleteCell(edit.cellIndex());
    ShrinkSpanning(emptied);
    DeleteEmptied(edit, emptied);
    PlaceCaretIn(merged.get());
}

void OnMergeCellDown() {
    TableEdit edit;
    if (!edit.Begin(TableEdit::kUndoUnit | TableEdit::kGrid)) return;
    const CTableGrid& g = edit.grid();
    const int32_t b = edit.rowIndex() + edit.spans().rows;
    const int32_t c = OriginColumn(g, edit.rowIndex(), edit.cellIndex());
    std::vector<ComPtr<IHTMLTableCell>> run;
    std::u16string contents;
    if (c < 0 || b >= edit.rowCount() || !RunAcross(edit, b, c, &run, &contents))
        return TableEdit::Refuse(kCantMerge);

    IHTMLTableCell* current = edit.context().cell.get();
    std::vector<EmptiedRow> emptied;
    if (TableEdit::CellCount(edit.Row(b)) == static_cast<int32_t>(run.size())) {
        emptied.push_back(Emptied(edit, b));
        emptied.back().spanning.push_back(ComPtr<IHTMLTableCell>(current));
    }
    const int32_t first = CellIndexAt(g, b, c);
    for (size_t i = 0; i < run.size(); ++i) edit.Row(b)->deleteCell(first);
    SetRowSpan(current, edit.spans().rows + SpansOf(run.back().get()).rows);
    SetInnerHtml(current, InnerHtml(current) + contents);
    ShrinkSpanning(emptied);
    DeleteEmptied(edit, emptied);
}

}  // namespace tables
