// The list of the editor's parts that map their commands into a new frame,
// over the frame's own defaults: each folder's mapping function, in turn.
#include "control/EditorFrame.h"
#include "editing/FileCommands.h"
#include "editing/FormCommands.h"
#include "editing/FormattingCommands.h"
#include "editing/LinkCommands.h"
#include "editing/PositionCommands.h"
#include "editing/SnippetCommands.h"
#include "editing/SymbolCommands.h"
#include "host/DesignAidCommands.h"
#include "proofing/ProofingCommands.h"
#include "source/SourceCommands.h"
#include "tables/TableCommands.h"

namespace control {

void MapEditorCommands(CNSDIMenuFrameWnd& frame) {
    host::MapDesignAidCommands(frame);
    editing::MapPositionCommands(frame);
    editing::MapFormCommands(frame);
    editing::MapLinkCommands(frame);
    editing::MapSnippetCommands(frame);
    editing::MapFileCommands(frame);
    editing::MapFormattingCommands(frame);
    editing::MapSymbolCommands(frame);
    tables::MapTableCommands(frame);
    proofing::MapProofingCommands(frame);
    MapSourceCommands(frame);
}

}  // namespace control
