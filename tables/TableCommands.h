#pragma once
// The table commands in a frame's command map: the row, column, merge and
// split commands, Insert table and Table properties, with the table
// enabling rule for all of them but Insert table (the engine's rule).
class CNSDIMenuFrameWnd;

namespace tables {

void MapTableCommands(CNSDIMenuFrameWnd& frame);

}  // namespace tables
