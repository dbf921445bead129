/*
 * Runs each toggle as the TagFormat of its command id over a FormatRange made from the selection.
 * Status reads the range with a caret left as it is, while Exec lets a caret stand for its word.
 * Exec then hands a caret that is still collapsed to CaretFormatting, or takes the format off or
 * puts it on and selects the range again.
 */
#include "platform/html/commands/InlineCommands.h"

#include "platform/html/commands/CaretFormatting.h"
#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/CommandSupport.h"
#include "platform/html/commands/TagFormat.h"

namespace html {

namespace {

const TagFormat& FormatOf(uint32_t id) {
    return TagFormat::OfCommand(id);
}

}  // namespace

bool InlineCommands::Handles(CommandGroup group, uint32_t id) const {
    return group == CommandGroup::Engine &&
           (id == IDM_BOLD || id == IDM_ITALIC || id == IDM_UNDERLINE || id == IDM_SUBSCRIPT ||
            id == IDM_SUPERSCRIPT);
}

CommandStatus InlineCommands::Status(EditContext& context, uint32_t id) {
    CommandStatus s = EditableStatus(context);
    if (!s.enabled) return s;
    auto range = FormatRange::FromSelection(context, false);
    s.latched = range && FormatOf(id).Covers(*range);
    // A toggle kept at the caret turns the reading round: in bold text with bold toggled, Covers
    // gives true and the command shows as not latched.
    if (CaretFormatting::Toggled(context, id)) s.latched = !s.latched;
    return s;
}

CommandError InlineCommands::Exec(EditContext& context, uint32_t id, const CommandArgs&,
                                  CommandValue*) {
    if (!Editable(context)) return CommandError::Disabled;
    auto range = FormatRange::FromSelection(context, true);
    // Still collapsed although a word was asked for, so there is no text to wrap.
    if (range->collapsed()) {
        CaretFormatting::Keep(context, id);
        return CommandError::None;
    }
    const TagFormat& f = FormatOf(id);
    // Subscript and superscript come off when either end of the selection
    // has them, as the editor's buttons read them.
    auto atEnd = [&](Position p) {
        FormatRange at(context, p, p);
        return f.Covers(at);
    };
    const bool script = id == IDM_SUBSCRIPT || id == IDM_SUPERSCRIPT;
    if (f.Covers(*range) || (script && (atEnd(range->start()) || atEnd(range->end())))) {
        f.Remove(*range);
    } else {
        // The opposite script comes off before Apply, or the text could end up inside both.
        if (id == IDM_SUBSCRIPT) FormatOf(IDM_SUPERSCRIPT).Remove(*range);
        if (id == IDM_SUPERSCRIPT) FormatOf(IDM_SUBSCRIPT).Remove(*range);
        f.Apply(*range);
    }
    range->Select();
    return CommandError::None;
}

}  // namespace html
