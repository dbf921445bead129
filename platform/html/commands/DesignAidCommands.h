#pragma once
// What the design surface shows: zero-width borders (2328: a boolean, or
// none to toggle; latched while shown), and the glyph table (2336 empties
// it, 2337 adds the entries of its string argument, whole or not at all).
// Kept in the design aids for the view; neither changes the document, so
// neither is undone.
#include "platform/html/commands/Command.h"

namespace html {

class DesignAidCommands final : public CommandFamily {
  public:
    bool Handles(CommandGroup group, uint32_t id) const override;
    CommandStatus Status(EditContext& context, uint32_t id) override;
    bool RunsInUndoUnit(uint32_t id) const override;
    CommandError Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                      CommandValue* out) override;
};

}  // namespace html
