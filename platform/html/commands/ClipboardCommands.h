#pragma once
// Copy (15), cut (16) and paste (26) through the clipboard service. A copy
// puts the selection's markup and its plain text (a control selection: the
// elements' markup); paste puts back the markup, or plain text (escaped,
// line breaks as BR) when that is all the clipboard has, over the
// selection. Copy works outside design mode too.
#include "platform/html/commands/Command.h"

namespace html {

class ClipboardCommands final : public CommandFamily {
  public:
    bool Handles(CommandGroup group, uint32_t id) const override;
    CommandStatus Status(EditContext& context, uint32_t id) override;
    CommandError Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                      CommandValue* out) override;
};

// Plain text as markup that reads back as the same text.
std::u16string TextAsMarkup(std::u16string_view text);

}  // namespace html
