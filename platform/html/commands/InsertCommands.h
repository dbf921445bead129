#pragma once
// The commands that put an element in at the selection (replacing what is
// selected) and leave the caret after it: the form controls (2115 to 2117,
// 2161 to 2166, 2312, 2313; a string argument becomes the control's id), a
// horizontal line (2150), an image (2168: its address as the argument, or
// the engine's image dialog through the prompt service; a selected image
// is changed in place), and a hyperlink (2124: the address as the
// argument; the selected text becomes a link to it, in place of any link
// it was part of, and a caret gets a link with the address as its text).
#include "platform/html/commands/Command.h"

namespace html {

class InsertCommands final : public CommandFamily {
  public:
    bool Handles(CommandGroup group, uint32_t id) const override;
    CommandStatus Status(EditContext& context, uint32_t id) override;
    CommandError Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                      CommandValue* out) override;

  private:
    CommandError Image(EditContext& context, const CommandArgs& args);
    CommandError Hyperlink(EditContext& context, const CommandArgs& args);
};

}  // namespace html
