#pragma once
// The block formats: their names (2233, a list of strings) and the format
// of the selection's paragraphs (2234: set by name, any case, or asked
// for; nothing when the paragraphs differ). "Normal" is P, "Formatted"
// PRE, "Address" ADDRESS, "Heading 1" to "Heading 6" H1 to H6, the four
// lists OL, UL, DIR and MENU with LI items, "Definition Term" DT and
// "Definition" DD (in a DL). A paragraph changes its tag and keeps its
// attributes; an item of a list keeps its place and takes the format
// inside it.
#include "platform/html/commands/Command.h"

namespace html {

class BlockFormatCommands final : public CommandFamily {
  public:
    bool Handles(CommandGroup group, uint32_t id) const override;
    CommandStatus Status(EditContext& context, uint32_t id) override;
    bool HasValue(uint32_t id) const override;
    bool RunsInUndoUnit(uint32_t id) const override;
    CommandError Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                      CommandValue* out) override;
};

}  // namespace html
