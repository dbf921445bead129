#pragma once
// Select all, delete, undo and redo: the commands that work on the whole
// selection or the history rather than on its formatting. Undo and redo
// work in and out of design mode (a script may take back its own changes);
// select all too, so a page can be copied while browsed.
#include "platform/html/commands/Command.h"

namespace html {

class EditingCommands final : public CommandFamily {
  public:
    bool Handles(CommandGroup group, uint32_t id) const override;
    CommandStatus Status(EditContext& context, uint32_t id) override;
    bool RunsInUndoUnit(uint32_t id) const override;
    CommandError Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                      CommandValue* out) override;
};

}  // namespace html
