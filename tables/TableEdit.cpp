/*
 * Gathers what one table command works on and wraps the engine's table calls so that a null
 * argument or a failed call ends in null, an empty text or no change. A command calls Begin first
 * and goes on when it returns true, since the accessors read what Begin stored. Rows come from the
 * list taken then, so their numbers stay put while the command inserts or deletes rows; cells are
 * looked up in the live row at each call. The free functions keep no state and work on whatever
 * pointer they are given.
 */
#include "tables/TableEdit.h"

#include <algorithm>

#include "host/EditorMessageBox.h"
#include "host/EngineOperations.h"
#include "platform/com/Bstr.h"
#include "tables/TableItems.h"

namespace tables {
namespace {

// Null for a null pointer and for an object without the interface alike, so callers test the
// result alone.
ComPtr<IHTMLElement> AsElement(IUnknown* unknown) {
    ComPtr<IHTMLElement> element;
    if (unknown) unknown->QueryInterface(IID_PPV_ARGS(element.put()));
    return element;
}

}  // namespace

bool TableEdit::Begin(unsigned needs) {
    if (FAILED(GetCellContext(&context_))) return false;
    ComPtr<IHTMLElementCollection> rows = RowsOf(context_.table.get());
    if (!rows) return false;
    spans_ = SpansOf(context_.cell.get());
    // Opened after the context and rows are found, so a command with nothing to act on opens no
    // unit. As a member it stays open until the TableEdit is destroyed.
    if (needs & kUndoUnit) unit_.emplace();
    const int32_t count = LengthOf(rows.get());
    rows_.reserve(static_cast<size_t>(count));
    // A row that cannot be fetched is stored as null rather than skipped, which keeps position r
    // in the list equal to row r of the table.
    for (int32_t r = 0; r < count; ++r) rows_.push_back(ItemAs<IHTMLTableRow>(rows.get(), r));
    if (needs & kGrid) return grid().valid();
    return true;
}

const CTableGrid& TableEdit::grid() {
    // Built once and then kept, so the map shows the table as it stood at the first call and does
    // not follow later edits.
    if (!grid_) grid_.emplace(context_.table.get());
    return *grid_;
}

IHTMLTableRow* TableEdit::Row(int32_t r) const {
    return r >= 0 && r < rowCount() ? rows_[static_cast<size_t>(r)].get() : nullptr;
}

ComPtr<IHTMLTableCell> TableEdit::Cell(int32_t r, int32_t index) const {
    IHTMLTableRow* row = Row(r);
    if (!row) return nullptr;
    return ItemAs<IHTMLTableCell>(CellsOf(row).get(), index);
}

// Turns a slot into an index among the row's cells. With row 0 holding a and a two-row b, and row
// 1 holding c, slot (1, 1) is SLOT_ROWSPAN: r goes back to 0, one cell starts before column 1, and
// Cell(0, 1) gives b. Other codes, such as a slot covered from the left, give null.
ComPtr<IHTMLTableCell> TableEdit::OccupyingCell(int32_t x, int32_t r) {
    const CTableGrid& g = grid();
    SlotCode code = g.slot(x, r);
    if (code == SLOT_ROWSPAN)
        r = CoveringOriginRow(g, x, r);
    else if (code != SLOT_ORIGIN)
        return nullptr;
    return Cell(r, OriginsBefore(g, r, x));
}

int32_t TableEdit::CellCount(IHTMLTableRow* row) {
    return row ? LengthOf(CellsOf(row).get()) : 0;
}

void TableEdit::Refuse(const char* text) {
    host::EditorMessageBox(text, MB_OK | MB_ICONSTOP);
}

void AddRowSpan(IHTMLTableCell* cell, int32_t delta) {
    // The span is read from the cell now, not from the TableEdit, so repeated calls add up.
    // SetRowSpan keeps the sum at 1 or more: 2 with a delta of -3 writes 1.
    if (cell) SetRowSpan(cell, SpansOf(cell).rows + delta);
}

void AddColSpan(IHTMLTableCell* cell, int32_t delta) {
    if (cell) SetColSpan(cell, SpansOf(cell).cols + delta);
}

void SetRowSpan(IHTMLTableCell* cell, int32_t span) {
    if (cell) cell->put_rowSpan(std::max(span, 1));
}

void SetColSpan(IHTMLTableCell* cell, int32_t span) {
    if (cell) cell->put_colSpan(std::max(span, 1));
}

ComPtr<IHTMLTableCell> InsertCell(IHTMLTableRow* row, int32_t index) {
    ComPtr<IDispatch> made;
    ComPtr<IHTMLTableCell> cell;
    if (row && SUCCEEDED(row->insertCell(index, made.put())) && made) made.As(&cell);
    return cell;
}

ComPtr<IHTMLTableRow> InsertRow(IHTMLTable* table, int32_t index) {
    ComPtr<IDispatch> made;
    ComPtr<IHTMLTableRow> row;
    if (table && SUCCEEDED(table->insertRow(index, made.put())) && made) made.As(&row);
    return row;
}

std::u16string InnerHtml(IHTMLTableCell* cell) {
    ComPtr<IHTMLElement> element = AsElement(cell);
    Bstr html;
    if (!element || FAILED(element->get_innerHTML(html.put()))) return {};
    return std::u16string(html.View());
}

void SetInnerHtml(IHTMLTableCell* cell, std::u16string_view html) {
    if (ComPtr<IHTMLElement> element = AsElement(cell)) element->put_innerHTML(Bstr(html).get());
}

std::u16string AlignOf(IHTMLTableCell* cell) {
    Bstr align;
    if (!cell || FAILED(cell->get_align(align.put()))) return {};
    return std::u16string(align.View());
}

void SetAlign(IHTMLTableCell* cell, std::u16string_view align) {
    // An empty alignment is no alignment: nothing to write.
    if (cell && !align.empty()) cell->put_align(Bstr(align).get());
}

void PlaceCaretIn(IHTMLTableCell* cell) {
    if (ComPtr<IHTMLElement> element = AsElement(cell)) host::PlaceCaretInElement(element.get());
}

ComPtr<IHTMLElement> ParentOf(IUnknown* element) {
    ComPtr<IHTMLElement> parent;
    if (ComPtr<IHTMLElement> e = AsElement(element)) e->get_parentElement(parent.put());
    return parent;
}

void DeleteRowOf(IHTMLTable* table, int32_t index, IHTMLElement* section) {
    // After a failed delete the table is left alone. The count that follows is read from the live
    // table, because a TableEdit's own row list still holds the deleted row.
    if (!table || FAILED(table->deleteRow(index))) return;
    if (LengthOf(RowsOf(table).get()) > 0) return;
    ComPtr<IMarkupServices> markup;
    IHTMLDocument2* document = host::Engine().document.get();
    if (!document || FAILED(document->QueryInterface(IID_PPV_ARGS(markup.put())))) return;
    if (ComPtr<IHTMLElement> element = AsElement(table)) markup->RemoveElement(element.get());
    if (section) markup->RemoveElement(section);
}

}  // namespace tables
