#pragma once
// Left, centre and right justification (59, 57, 60) and indent and outdent
// (2186, 2187), on the paragraphs of the selection (text standing loose in
// a container gets a paragraph of its own first). Justification is the
// paragraph's align attribute (a text-align style on list items and
// definitions), latched when the caret's paragraph is so aligned; left,
// the default, takes the attribute away unless an outer block would align
// the text otherwise. Indent puts the paragraphs in a BLOCKQUOTE, list
// items in a list nested in theirs; outdent takes them out of the nearest
// one again.
#include "platform/html/commands/Command.h"

namespace html {

class ParagraphCommands final : public CommandFamily {
  public:
    bool Handles(CommandGroup group, uint32_t id) const override;
    CommandStatus Status(EditContext& context, uint32_t id) override;
    CommandError Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                      CommandValue* out) override;
};

}  // namespace html
