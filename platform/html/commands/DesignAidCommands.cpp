/*
 * Switches the display aids kept in the context: the zero-border flag and the glyph table. Handles
 * admits three numbers, and the switch in Exec relies on that, its default branch being the one
 * that adds glyphs.
 */
#include "platform/html/commands/DesignAidCommands.h"

#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/PositionCommands.h"
#include "platform/html/edit/EditContext.h"

namespace html {

bool DesignAidCommands::Handles(CommandGroup group, uint32_t id) const {
    return group == CommandGroup::Engine &&
           (id == IDM_SHOWZEROBORDERATDESIGNTIME || id == IDM_EMPTYGLYPHTABLE ||
            id == IDM_ADDTOGLYPHTABLE);
}

CommandStatus DesignAidCommands::Status(EditContext& context, uint32_t id) {
    // Enabled with no look at design mode or the body; only the border command can show as
    // latched.
    CommandStatus s = CommandStatus::Enabled();
    s.latched = id == IDM_SHOWZEROBORDERATDESIGNTIME && context.aids().zeroBorders();
    return s;
}

bool DesignAidCommands::RunsInUndoUnit(uint32_t) const {
    // Makes the command target call Exec without opening an undo step.
    return false;
}

CommandError DesignAidCommands::Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                                     CommandValue*) {
    DesignAids& aids = context.aids();
    switch (id) {
        case IDM_SHOWZEROBORDERATDESIGNTIME: {
            bool on = false;
            // The opposite of the present state goes in with the argument, as this command is a
            // toggle.
            if (!FlagArgument(args.in, !aids.zeroBorders(), &on)) return CommandError::WrongType;
            aids.set_zeroBorders(on);
            return CommandError::None;
        }
        case IDM_EMPTYGLYPHTABLE:
            aids.ClearGlyphs();
            return CommandError::None;
        default: {
            const auto* text = std::get_if<std::u16string>(&args.in);
            // A missing argument also ends here as WrongType; BadArgument is kept for a string
            // AddGlyphs turns down.
            if (!text) return CommandError::WrongType;
            return aids.AddGlyphs(*text) ? CommandError::None : CommandError::BadArgument;
        }
    }
}

}  // namespace html
