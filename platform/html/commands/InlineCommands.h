#pragma once
// Bold, italic, underline, subscript and superscript: toggles over the
// selection (a caret inside a word stands for the word). Latched when all
// the selected text has the format. Subscript and superscript exclude each
// other, and come off when either end of the selection has them. At a
// caret outside any word they are kept for the text typed there next
// (`CaretFormatting`), and latched as they will come out.
#include "platform/html/commands/Command.h"

namespace html {

class InlineCommands final : public CommandFamily {
  public:
    bool Handles(CommandGroup group, uint32_t id) const override;
    CommandStatus Status(EditContext& context, uint32_t id) override;
    CommandError Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                      CommandValue* out) override;
};

}  // namespace html
