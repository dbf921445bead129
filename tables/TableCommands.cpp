#include "tables/TableCommands.h"

#include "frame/CNSDIMenuFrameWnd.h"
#include "tables/CellMerging.h"
#include "tables/CellSplitting.h"
#include "tables/ColumnOperations.h"
#include "tables/RowOperations.h"
#include "tables/TableEnabling.h"
#include "tables/TableInsertion.h"
#include "tables/TableProperties.h"

namespace tables {
namespace {

struct TableCommand {
    unsigned id;
    void (*handler)();
};

constexpr TableCommand kCommands[] = {
    {32827, &OnInsertRowAbove},    {32828, &OnInsertRowBelow},
    {32829, &OnInsertColumnLeft},  {32830, &OnInsertColumnRight},
    {32831, &OnMoveRowUp},         {32832, &OnMoveRowDown},
    {32833, &OnMoveColumnLeft},    {32834, &OnMoveColumnRight},
    {32835, &OnMergeCellRight},    {32836, &OnMergeCellLeft},
    {32837, &OnMergeCellDown},     {32838, &OnMergeCellUp},
    {32839, &OnSplitCellIntoRows}, {32840, &OnSplitCellIntoColumns},
    {32859, &OnRemoveRow},         {32861, &OnRemoveColumn},
    {32865, &OnTableProperties},
};

}  // namespace

void MapTableCommands(CNSDIMenuFrameWnd& frame) {
    CommandMap& map = frame.Commands();
    for (const TableCommand& command : kCommands) {
        map.On(command.id, command.handler);
        map.OnUpdate(command.id, [&frame](ui::CommandUI& ui) { OnUpdateTableCommand(frame, ui); });
    }
    // Enabled by the engine's rule for its command 2115, which the frame maps.
    map.On(32851, &OnInsertTable);
}

}  // namespace tables
