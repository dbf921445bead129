#pragma once
// The table object model over plain elements: rows in the order a browser
// gives them (THEAD rows, then TBODY and direct TR rows in tree order, then
// TFOOT rows), and the row and cell edits, all made of tree primitives.
#include <cstdint>

#include "platform/html/dom/DomError.h"
#include "platform/html/dom/ElementCollection.h"

namespace html {

class Table {
  public:
    // Live collection of the table's rows.
    static Ref<ElementCollection> Rows(Element* table);
    // Live collection of the row's TD and TH children.
    static Ref<ElementCollection> Cells(Element* row);
    // A new TR at `index` of the rows (-1 or the count: after the last row,
    // in its section). A table without rows gets it in its last TBODY, or in
    // a new TBODY when it has none. Null with IndexSize outside -1..count.
    static Ref<Element> InsertRow(Element* table, int32_t index, DomError* error = nullptr);
    // -1 removes the last row.
    static DomError DeleteRow(Element* table, int32_t index);
    // Takes row `from` out and puts it where it becomes row `to`.
    static Ref<Element> MoveRow(Element* table, int32_t from, int32_t to,
                                DomError* error = nullptr);
    // The row's index in its table's rows; -1 outside a table.
    static int32_t RowIndex(const Element* row);
    // The row's index among its section's rows; -1 outside a section.
    static int32_t SectionRowIndex(const Element* row);
    // A new TD at `index` of the cells (-1 or the count: at the end).
    static Ref<Element> InsertCell(Element* row, int32_t index, DomError* error = nullptr);
    static DomError DeleteCell(Element* row, int32_t index);
    // The cell's index among its row's cells; -1 outside a row.
    static int32_t CellIndex(const Element* cell);
    // rowSpan and colSpan: the attribute's number, 1 when absent or below 1.
    static int32_t RowSpan(const Element* cell);
    static int32_t ColSpan(const Element* cell);
    // The table an element of it (row, section, cell's row) belongs to.
    static Element* TableOf(const Element* row);
    // Leading decimal digits as a number (no digits give 0), as the object
    // model reads numeric attributes.
    static int32_t LeadingNumber(std::u16string_view text);

  private:
    static void CollectRows(const Element* table, std::vector<Element*>& out);
};

}  // namespace html
