#pragma once
// Save (70: to the path or file: address given), save as (71: to the path
// given, or the one the save dialog of the prompt service returns), print
// (standard group 6, through the print service, with its dialog when the
// caller allows one) and find (standard group 32: a string argument is
// searched for after the selection and selected; found or not comes back
// as a boolean). Saving writes the whole document as DocumentWriter does
// and leaves the document and its address as they are.
#include <string>

#include "platform/html/commands/Command.h"

namespace html {

class FileCommands final : public CommandFamily {
  public:
    bool Handles(CommandGroup group, uint32_t id) const override;
    CommandStatus Status(EditContext& context, uint32_t id) override;
    bool RunsInUndoUnit(uint32_t id) const override;
    CommandError Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                      CommandValue* out) override;
};

// A local path from a plain path or a file: address (percent escapes
// decoded); false for another kind of address.
bool LocalPath(std::u16string_view address, std::string* path);

}  // namespace html
