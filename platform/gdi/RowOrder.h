#pragma once
// Putting a shape's pixels or spans in order of row, then column. A shape
// has a few on each of its rows, and its rows are few beside the items of a
// wide stroke or an outline: counting the rows out and sorting each row's
// few costs much less than a sort of them all.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gdi {

// rowOf and columnOf give an item's row and column (ints).
template <class T, class RowOf, class ColumnOf>
void SortByRow(std::vector<T>& items, RowOf rowOf, ColumnOf columnOf) {
    if (items.size() < 2) return;
    int top = rowOf(items.front()), bottom = top;
    for (const T& t : items) {
        top = std::min(top, rowOf(t));
        bottom = std::max(bottom, rowOf(t));
    }
    std::vector<uint32_t> start(size_t(int64_t(bottom) - top) + 2, 0);
    for (const T& t : items) ++start[size_t(rowOf(t) - top) + 1];
    for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    std::vector<T> byRow(items.size());
    for (const T& t : items) byRow[start[size_t(rowOf(t) - top)]++] = t;
    // start[r] is now where row r + 1 begins.
    for (size_t r = 0, from = 0; r + 1 < start.size(); from = start[r++])
        std::sort(byRow.begin() + ptrdiff_t(from), byRow.begin() + ptrdiff_t(start[r]),
                  [&](const T& a, const T& b) { return columnOf(a) < columnOf(b); });
    items.swap(byRow);
}

}  // namespace gdi
