#pragma once
// The engine's commands for one document, as plain C++: finds the family
// that answers a command number and asks it, and maps the names scripts
// use (execCommand("Bold")) onto the numbers. The COM face
// (com/CommandTargetObject) converts VARIANTs and results around it.
//
// Commands that edit need a body and design mode; outside design mode they
// report supported but not enabled, as do commands that do not apply to
// the current selection.
#include <cstdint>
#include <string_view>

#include "platform/html/commands/Command.h"

namespace html {

class CommandTarget {
  public:
    // Not supported: all flags clear.
    static CommandStatus Status(EditContext& context, CommandGroup group, uint32_t id);
    static CommandError Exec(EditContext& context, CommandGroup group, uint32_t id,
                             const CommandArgs& args, CommandValue* out);
    // The command's current value without running it: nothing for a
    // command that has none.
    static CommandError Value(EditContext& context, CommandGroup group, uint32_t id,
                              CommandValue* out);

    struct Named {
        CommandGroup group;
        uint32_t id;
    };
    // A script's command name (any case); false for one the engine lacks.
    static bool FromName(std::u16string_view name, Named* out);
};

}  // namespace html
