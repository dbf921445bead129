#pragma once
// One table command's working set, for the length of the command: the cell
// context, the current cell's spans, the table's rows as they were when the
// command began (fetched once, so a walk down the table does not look them
// up again after every edit), the slot map built before the first edit, and
// the undo unit that makes the command one step. Every edit goes through
// the engine's table object model; the small helpers here only name them.
#include <optional>
#include <string>
#include <vector>

#include "host/UndoUnit.h"
#include "tables/CTableGrid.h"
#include "tables/CellContext.h"
#include "tables/CellSpans.h"

namespace tables {

class TableEdit {
  public:
    enum Needs : unsigned { kUndoUnit = 1, kGrid = 2 };

    // Finds the context and the table's rows, opens the undo unit and
    // builds the slot map as asked; false when the command has nothing to
    // act on (no cell context, no rows, a table too large to map).
    bool Begin(unsigned needs);

    const CellContext& context() const { return context_; }
    int32_t rowIndex() const { return context_.rowIndex; }
    int32_t cellIndex() const { return context_.cellIndex; }
    int32_t rowCount() const { return static_cast<int32_t>(rows_.size()); }
    // The current cell's spans, read when the command began.
    const CellSpans& spans() const { return spans_; }
    // Built when first asked for if Begin did not build it; check valid().
    const CTableGrid& grid();

    // Row r of the table as it was when the command began (null outside).
    IHTMLTableRow* Row(int32_t r) const;
    // Cell `index` of row r as the row is now.
    ComPtr<IHTMLTableCell> Cell(int32_t r, int32_t index) const;
    // The cell that starts at or, from a row above, covers slot (x, r) in
    // its own column (SLOT_ORIGIN or SLOT_ROWSPAN); before any edit only.
    ComPtr<IHTMLTableCell> OccupyingCell(int32_t x, int32_t r);

    // The row's cells now.
    static int32_t CellCount(IHTMLTableRow* row);

    // The command's refusal: a modal stop box with `text`.
    static void Refuse(const char* text);

  private:
    CellContext context_;
    CellSpans spans_;
    std::vector<ComPtr<IHTMLTableRow>> rows_;
    std::optional<host::UndoUnit> unit_;
    std::optional<CTableGrid> grid_;
};

// Small edits through the object model; each does nothing for a null cell
// or row.
void AddRowSpan(IHTMLTableCell* cell, int32_t delta);
void AddColSpan(IHTMLTableCell* cell, int32_t delta);
void SetRowSpan(IHTMLTableCell* cell, int32_t span);
void SetColSpan(IHTMLTableCell* cell, int32_t span);
// A new empty cell at `index` of the row's cells; null when the engine
// gives none.
ComPtr<IHTMLTableCell> InsertCell(IHTMLTableRow* row, int32_t index);
ComPtr<IHTMLTableRow> InsertRow(IHTMLTable* table, int32_t index);
std::u16string InnerHtml(IHTMLTableCell* cell);
void SetInnerHtml(IHTMLTableCell* cell, std::u16string_view html);
std::u16string AlignOf(IHTMLTableCell* cell);
void SetAlign(IHTMLTableCell* cell, std::u16string_view align);
// The caret just inside the start of the cell.
void PlaceCaretIn(IHTMLTableCell* cell);
// Deletes row `index` of the table; when that was the last row, the table
// element and then `section` (the row's parent, taken before) go too, their
// tags only, through the markup services.
void DeleteRowOf(IHTMLTable* table, int32_t index, IHTMLElement* section);
ComPtr<IHTMLElement> ParentOf(IUnknown* element);

}  // namespace tables
