#pragma once
// The row commands of the table that holds the caret: insert a row above or
// below the current cell, remove the current row, move it up or down. The
// inserted row repeats the layout of the row it is made from, and cells of
// other rows that reach across the new row's place grow over it; a removal
// or move that would cut a taller cell is refused before any edit.
namespace tables {

void OnInsertRowAbove();
void OnInsertRowBelow();
void OnRemoveRow();
void OnMoveRowUp();
void OnMoveRowDown();

}  // namespace tables
