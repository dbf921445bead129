#pragma once
// Numbered (2184) and bulleted (2185) lists over the paragraphs of the
// selection: OL and UL with LI items. A toggle: when every paragraph is
// already an item of such a list they leave it again. Latched while the
// caret is in one.
#include "platform/html/commands/Command.h"

namespace html {

class ListCommands final : public CommandFamily {
  public:
    bool Handles(CommandGroup group, uint32_t id) const override;
    CommandStatus Status(EditContext& context, uint32_t id) override;
    CommandError Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                      CommandValue* out) override;
};

}  // namespace html
