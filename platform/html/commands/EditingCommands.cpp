/*
 * Runs undo, redo, select all and delete for an edit context. Status decides what is enabled and
 * Exec asks it again first, so a disabled command touches nothing. Undo and redo are handed to the
 * context's history, while select all and delete act on its selection and caret.
 */
#include "platform/html/commands/EditingCommands.h"

#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/CommandSupport.h"
#include "platform/html/edit/TextRange.h"

namespace html {

namespace {
// Undo lives in the standard group; its number there stands for it.
constexpr uint32_t kUndo = STDCMD_UNDO;
}  // namespace

bool EditingCommands::Handles(CommandGroup group, uint32_t id) const {
    if (group == CommandGroup::Standard) return id == kUndo;
    return id == IDM_REDO || id == IDM_SELECTALL || id == IDM_DELETE;
}

// Undo and redo step through the history themselves, so they stay out of any unit recorded in it.
bool EditingCommands::RunsInUndoUnit(uint32_t id) const {
    return id != kUndo && id != IDM_REDO;
}

CommandStatus EditingCommands::Status(EditContext& context, uint32_t id) {
    switch (id) {
        case kUndo:
            return CommandStatus::Enabled(context.undo().CanUndo());
        case IDM_REDO:
            return CommandStatus::Enabled(context.undo().CanRedo());
        case IDM_SELECTALL:
            return CommandStatus::Enabled(context.body() != nullptr);
        // Only delete needs editable content here; select all asks for no more than a body.
        default:  // IDM_DELETE
            return EditableStatus(context);
    }
}

CommandError EditingCommands::Exec(EditContext& context, uint32_t id, const CommandArgs&,
                                   CommandValue*) {
    if (!Status(context, id).enabled) return CommandError::Disabled;
    switch (id) {
        case kUndo:
            return context.undo().Undo() ? CommandError::None : CommandError::Failed;
        case IDM_REDO:
            return context.undo().Redo() ? CommandError::None : CommandError::Failed;
        case IDM_SELECTALL: {
            Element* body = context.body();
            // The body cannot be null here, because Status has just tested it.
            context.selection().SelectText(Position::StartOf(body), Position::EndOf(body));
            return CommandError::None;
        }
        default: {  // IDM_DELETE: the selection, or the character after the caret
            Selection& s = context.selection();
            if (s.kind() != Selection::Kind::None) {
                s.Clear();
                return CommandError::None;
            }
            auto after = TextRange::Create(Shared(context), s.caret(), s.caret());
            // moveEnd returns how far it got: 1 means a character is now covered, anything else
            // leaves the text alone and still counts as success.
            if (after && after->moveEnd(RangeUnit::Character, 1) == 1) {
                after->put_text(u"");
                s.CollapseTo(after->start());
            }
            return CommandError::None;
        }
    }
}

}  // namespace html
