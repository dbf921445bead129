#include "platform/html/commands/InlineCommands.h"

#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/CommandSupport.h"
#include "platform/html/commands/TagFormat.h"

namespace html {

namespace {

const TagFormat& FormatOf(uint32_t id) {
    switch (id) {
        case IDM_BOLD:
            return TagFormat::Bold();
        case IDM_ITALIC:
            return TagFormat::Italic();
        case IDM_UNDERLINE:
            return TagFormat::Underline();
        case IDM_SUBSCRIPT:
            return TagFormat::Subscript();
        default:
            return TagFormat::Superscript();
    }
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
    return s;
}

CommandError InlineCommands::Exec(EditContext& context, uint32_t id, const CommandArgs&,
                                  CommandValue*) {
    if (!Editable(context)) return CommandError::Disabled;
    auto range = FormatRange::FromSelection(context, true);
    if (range->collapsed()) return CommandError::None;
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
        if (id == IDM_SUBSCRIPT) FormatOf(IDM_SUPERSCRIPT).Remove(*range);
        if (id == IDM_SUPERSCRIPT) FormatOf(IDM_SUBSCRIPT).Remove(*range);
        f.Apply(*range);
    }
    range->Select();
    return CommandError::None;
}

}  // namespace html
