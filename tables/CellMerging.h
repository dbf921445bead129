#pragma once
// Merging the current cell with its neighbours in one of four directions:
// the cells beside it must exactly match its height (left, right) or its
// width (up, down) and start in line with it, or the merge is refused
// before any edit. The absorbed cells' contents join the merged cell's in
// reading order; rows a merge leaves without cells go, and the cells that
// spanned them lose those rows.
namespace tables {

void OnMergeCellRight();
void OnMergeCellLeft();
void OnMergeCellUp();
void OnMergeCellDown();

}  // namespace tables
