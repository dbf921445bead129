#pragma once
// A cell's rowSpan and colSpan as the browser lays them out: at least 1,
// and no more than its limits (65534 rows, 1000 columns), so a hostile
// span can neither overflow the commands' arithmetic nor size the slot map.
#include <cstdint>

#include "platform/html/com/Interfaces.h"

namespace tables {

constexpr int32_t kMaxRowSpan = 65534;
constexpr int32_t kMaxColSpan = 1000;

struct CellSpans {
    int32_t rows = 1;
    int32_t cols = 1;
};

// 1 by 1 for a cell that cannot be read.
CellSpans SpansOf(IHTMLTableCell* cell);

}  // namespace tables
