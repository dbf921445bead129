#include "tables/ColumnWalk.h"

namespace tables {

bool WalkColumn(TableEdit& edit, int32_t column,
                const std::function<bool(const ColumnStop&)>& visit) {
    const CTableGrid& g = edit.grid();
    for (int32_t r = 0; r < edit.rowCount();) {
        ColumnStop stop{r, CellIndexAt(g, r, column), g.slot(column, r), nullptr, {}};
        stop.cell = edit.Cell(r, stop.index);
        if (!stop.cell) {
            ++r;
            continue;
        }
        stop.spans = SpansOf(stop.cell.get());
        if (!visit(stop)) return false;
        r += stop.spans.rows;
    }
    return true;
}

}  // namespace tables
