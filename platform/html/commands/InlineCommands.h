#pragma once
// Bold, italic, underline, subscript and superscript: toggles over the
// selection (a caret inside a word stands for the word). Latched when all
// the selected text has the format. Subscript and superscript exclude each
// other, and come off when either end of the selection has them. At a
// caret outside any word they are kept for the text typed there next
// (`CaretFormats`), and latched as they will come out.
#include <vector>

#include "platform/html/commands/Command.h"
#include "platform/html/edit/Position.h"

namespace html {

class InlineCommands final : public CommandFamily {
  public:
    bool Handles(CommandGroup group, uint32_t id) const override;
    CommandStatus Status(EditContext& context, uint32_t id) override;
    CommandError Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                      CommandValue* out) override;

    // The formats kept for the caret, forgotten as they are taken; typing
    // takes them before it puts its text in, then gives them to that text.
    static std::vector<uint32_t> TakeCaretFormats(EditContext& context);
    // Keeps them again, for the caret where it now stands (blanks typed
    // take no format: the next word does).
    static void KeepCaretFormats(EditContext& context, std::vector<uint32_t> ids);
    static void ApplyFormats(EditContext& context, const std::vector<uint32_t>& ids, Position a,
                             Position b);
};

}  // namespace html
