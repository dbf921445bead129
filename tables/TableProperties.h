#pragma once
// Table properties: the property sheet "Properties" with a Table page and a
// Cell page, filled from the table and the cell that hold the caret; OK
// writes every field of both back, as one undo step.
#include <string>

#include "tables/CCellPropsDlg.h"
#include "tables/CTablePropsDlg.h"
#include "tables/CellContext.h"

namespace tables {

void OnTableProperties();

// The unit of the element's width as its markup writes it: "percent" when
// a "%" follows its width attribute, "pixels" when none does, empty when it
// has no width attribute of its own (one found only after `end`, the start
// of its content, belongs to an element inside it).
std::string WidthUnitOf(const std::string& outerHtml, std::string_view end);

void ReadTable(IHTMLTable* table, CTablePropsDlg::Fields* fields);
void ReadCell(IHTMLTableCell* cell, CCellPropsDlg::Fields* fields);
// In the order the sheet writes them: the table but its width, the cell,
// then the table's width.
void WriteProperties(IHTMLTable* table, const CTablePropsDlg::Fields& t, IHTMLTableCell* cell,
                     const CCellPropsDlg::Fields& c);

}  // namespace tables
