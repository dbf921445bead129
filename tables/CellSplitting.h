#pragma once
// Splitting the current cell in two: into rows (a cell one row tall gets a
// new row under it, over which the rest of its row grows; a taller cell
// gives up its last row) or into columns (a cell one column wide gets a new
// cell left of it, over which the rest of its column grows; a wider cell
// gives up its last column). The splits never refuse.
namespace tables {

void OnSplitCellIntoRows();
void OnSplitCellIntoColumns();

}  // namespace tables
