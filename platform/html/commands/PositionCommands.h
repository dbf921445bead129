#pragma once
// Absolute positioning of the selected element (2397: a boolean, or none
// to toggle; enabled while one element is selected, latched when it is
// positioned) and the two-dimensional positioning mode (2394: a boolean,
// or none to toggle), in which positioned elements are dragged about;
// the mode is kept in the design aids for the view.
#include "platform/html/commands/Command.h"

namespace html {

class PositionCommands final : public CommandFamily {
  public:
    bool Handles(CommandGroup group, uint32_t id) const override;
    CommandStatus Status(EditContext& context, uint32_t id) override;
    CommandError Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                      CommandValue* out) override;
};

// A boolean argument (or a number, 0 false); none gives `otherwise`.
// False for another kind.
bool FlagArgument(const CommandValue& in, bool otherwise, bool* out);

}  // namespace html
