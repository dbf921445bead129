#pragma once
// The clipboard and undo commands of the General toolbar and the context
// menu, and the character and paragraph formatting of the Format toolbar:
// nearly all one Exec of the engine's command target without prompting; the
// two colour buttons with their colour picker, the font dialog, the three
// lists (which act on the user's choice of an item only) and superscript and
// subscript. Each does nothing while the engine is not ready.
class CNSDIMenuFrameWnd;

// Maps the handlers, their update handlers and the frame's hooks for the
// lists (after a command-state change, a document's completion, the first
// timer tick), over whatever the frame mapped before.
namespace editing {

void MapFormattingCommands(CNSDIMenuFrameWnd& frame);

}  // namespace editing
