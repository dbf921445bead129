#pragma once
// Font name (18), font size 1 to 7 (19), text colour (55), background
// colour (51) and the font dialog (90). Each sets its value over the
// selection (a caret inside a word stands for the word) or, asked with no
// argument for a value, gives the current one: the name as a string, the
// size and colours as 32-bit integers (colours 0x00BBGGRR), nothing when
// the selected text differs. Text with no font of its own reads as the
// defaults a browser uses: "Times New Roman", size 3, black on white.
#include "platform/html/commands/Command.h"

namespace html {

class FontCommands final : public CommandFamily {
  public:
    bool Handles(CommandGroup group, uint32_t id) const override;
    CommandStatus Status(EditContext& context, uint32_t id) override;
    bool HasValue(uint32_t id) const override;
    CommandError Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                      CommandValue* out) override;

  private:
    CommandError FontDialog(EditContext& context, const CommandArgs& args);
};

}  // namespace html
