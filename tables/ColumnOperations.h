#pragma once
// The column commands of the table that holds the caret: insert a column
// left or right of the current cell, remove the current cell's column, move
// it one column left or right. A column is a grid column of the slot map;
// the commands walk down it from the top, a cell at a time, skipping the
// rows a taller cell covers. Moves and removals check the whole column
// before their first edit and refuse what would cut a wider cell.
namespace tables {

void OnInsertColumnLeft();
void OnInsertColumnRight();
void OnRemoveColumn();
void OnMoveColumnLeft();
void OnMoveColumnRight();

}  // namespace tables
