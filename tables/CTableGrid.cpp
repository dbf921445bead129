/*
 * Lays a table's cells onto a grid in two passes and answers index questions from the result. The
 * constructor first reads the spans to find the widest row, then allocates the map and places the
 * cells from the top row down, so spans from above are marked before a lower row looks for free
 * slots. The free functions only scan the finished slots.
 */
#include "tables/CTableGrid.h"

#include <algorithm>

#include "tables/CellSpans.h"
#include "tables/TableItems.h"

namespace tables {

CTableGrid::CTableGrid(IHTMLTable* table) {
    ComPtr<IHTMLElementCollection> rows = RowsOf(table);
    if (!rows) return;
    const int32_t rowCount = LengthOf(rows.get());

    // Each row's cells, read once; a missing row or cell is skipped.
    std::vector<std::vector<CellSpans>> spans(static_cast<size_t>(rowCount));
    int64_t colCount = 0;
    for (int32_t r = 0; r < rowCount; ++r) {
        ComPtr<IHTMLElementCollection> cells = CellsOf(ItemAs<IHTMLTableRow>(rows.get(), r).get());
        const int32_t length = LengthOf(cells.get());
        // Spans of 1, 3 and 1 give 3 + 0 + 2 + 0 = 5 columns; a cell that cannot be fetched still
        // counts as one.
        int64_t width = length;
        for (int32_t i = 0; i < length; ++i) {
            ComPtr<IHTMLTableCell> cell = ItemAs<IHTMLTableCell>(cells.get(), i);
            if (!cell) continue;
            CellSpans s = SpansOf(cell.get());
            width += s.cols - 1;
            spans[static_cast<size_t>(r)].push_back(s);
        }
        colCount = std::max(colCount, width);
    }
    // A 4096 by 4096 map is just allowed. After this return the counts are still 0, so slot()
    // answers SLOT_FREE everywhere.
    if (colCount * rowCount > kMaxSlots) return;

    rowCount_ = rowCount;
    colCount_ = static_cast<int32_t>(colCount);
    slots_.assign(static_cast<size_t>(colCount * rowCount), SLOT_FREE);
    for (int32_t r = 0; r < rowCount; ++r) {
        int32_t nextFree = 0;
        for (const CellSpans& s : spans[static_cast<size_t>(r)])
            Place(r, s.rows, s.cols, &nextFree);
    }
    valid_ = true;
}

void CTableGrid::Place(int32_t r, int32_t rowSpan, int32_t colSpan, int32_t* nextFree) {
    if (rowSpan < 1 || colSpan < 1) return;
    // Slots left of *nextFree in this row are taken, so the scan for the
    // first free one never starts over.
    int32_t m = *nextFree;
    while (m < colCount_ && slot(m, r) != SLOT_FREE) ++m;
    // Example with two columns, column 0 covered from above and two cells in the row: the first
    // takes column 1, the second finds no slot and becomes an origin in column 0.
    if (m < colCount_) {
        *nextFree = m + 1;
    } else {
        *nextFree = colCount_;
        m = 0;  // no room left: written over column 0, as the browser's first cell
    }
    if (m >= colCount_) return;
    // The sum is made in 64 bits so a huge span cannot overflow, then cut at the map's edge: row 1
    // with span 5 in a table of 3 rows ends at row 2.
    const int32_t lastRow = std::min<int64_t>(int64_t{r} + rowSpan, rowCount_) - 1;
    const int32_t lastCol = std::min<int64_t>(int64_t{m} + colSpan, colCount_) - 1;
    Mark(m, r, SLOT_ORIGIN);
    for (int32_t k = r + 1; k <= lastRow; ++k) Mark(m, k, SLOT_ROWSPAN);
    for (int32_t c = m + 1; c <= lastCol; ++c) {
        Mark(c, r, SLOT_COLSPAN);
        for (int32_t k = r + 1; k <= lastRow; ++k) Mark(c, k, SLOT_BOTHSPAN);
    }
}

SlotCode CTableGrid::slot(int32_t column, int32_t row) const {
    if (column < 0 || row < 0 || column >= colCount_ || row >= rowCount_) return SLOT_FREE;
    return slots_[static_cast<size_t>(column) * rowCount_ + row];
}

// For the slots origin, colspan, origin and n = 1 the scan stops at the second origin with three
// taken, giving column 2. A row with no taken slot gives -1.
int32_t OriginColumn(const CTableGrid& grid, int32_t row, int32_t n) {
    int32_t origins = 0, taken = 0;
    for (int32_t c = 0; c < grid.colCount(); ++c) {
        SlotCode code = grid.slot(c, row);
        if (code != SLOT_FREE) ++taken;
        if (code == SLOT_ORIGIN && ++origins > n) break;
    }
    return taken - 1;
}

// For the slots origin, colspan, origin, column 2 has one covered slot before it, giving index 1.
int32_t CellIndexAt(const CTableGrid& grid, int32_t row, int32_t column) {
    int32_t covered = 0;
    for (int32_t c = 0; c <= column && c < grid.colCount(); ++c) {
        SlotCode code = grid.slot(c, row);
        if (code == SLOT_ROWSPAN || code == SLOT_COLSPAN || code == SLOT_BOTHSPAN) ++covered;
    }
    return column - covered;
}

int32_t CoveringOriginRow(const CTableGrid& grid, int32_t column, int32_t row) {
    // A slot with another code, SLOT_BOTHSPAN included, stops the walk at once and gives back the
    // row passed in.
    int32_t k = row;
    while (k >= 0 && grid.slot(column, k) == SLOT_ROWSPAN) --k;
    return k;
}

int32_t OriginsBefore(const CTableGrid& grid, int32_t row, int32_t column) {
    int32_t origins = 0;
    for (int32_t c = 0; c < column && c < grid.colCount(); ++c)
        if (grid.slot(c, row) == SLOT_ORIGIN) ++origins;
    return origins;
}

}  // namespace tables
