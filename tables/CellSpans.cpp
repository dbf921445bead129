#include "tables/CellSpans.h"

#include <algorithm>

namespace tables {

CellSpans SpansOf(IHTMLTableCell* cell) {
    CellSpans spans;
    if (!cell) return spans;
    LONG value = 1;
    if (SUCCEEDED(cell->get_rowSpan(&value))) spans.rows = std::clamp<LONG>(value, 1, kMaxRowSpan);
    value = 1;
    if (SUCCEEDED(cell->get_colSpan(&value))) spans.cols = std::clamp<LONG>(value, 1, kMaxColSpan);
    return spans;
}

}  // namespace tables
