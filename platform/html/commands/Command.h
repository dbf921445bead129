#pragma once
// The shape every engine command shares, in the engine's own terms (no COM
// types): its status, the value it takes and gives, the errors it reports.
// A command family is one class that answers a few related command numbers
// (the inline styles, the lists, the clipboard...); the command target
// finds the family for a number and asks it.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace html {

class EditContext;

enum class CommandGroup : uint8_t { Standard, Engine };

struct CommandStatus {
    bool supported = false;
    bool enabled = false;
    bool latched = false;        // on: the caret is inside bold text, a list...
    bool indeterminate = false;  // the selection is mixed

    static CommandStatus Enabled(bool on = true) { return {true, on, false, false}; }
    static CommandStatus Disabled() { return {true, false, false, false}; }
    // The engine's flags: supported 1, enabled 2, latched 4, indeterminate 8.
    uint32_t flags() const {
        return (supported ? 1u : 0u) | (enabled ? 2u : 0u) | (latched ? 4u : 0u) |
               (indeterminate ? 8u : 0u);
    }
};

// What a command takes or gives: nothing, a boolean, a 32-bit integer (a
// size, a colour as 0x00BBGGRR), a string, or a list of strings.
using CommandValue =
    std::variant<std::monostate, bool, int32_t, std::u16string, std::vector<std::u16string>>;

enum class CommandError : uint8_t {
    None,
    NotSupported,  // no such command
    Disabled,      // does not apply now (no body, not in design mode, nothing selected)
    WrongType,     // the argument is of a kind the command does not take
    BadArgument,   // the argument is missing or out of range
    Cancelled,     // the user cancelled a prompt
    Failed,        // the work could not be done (a file not written, say)
};

struct CommandArgs {
    CommandValue in;          // monostate when none was given
    bool prompt = false;      // the caller allows a dialog
    bool wantsValue = false;  // the caller asks for the current value
};

class CommandFamily {
  public:
    virtual ~CommandFamily() = default;
    virtual bool Handles(CommandGroup group, uint32_t id) const = 0;
    virtual CommandStatus Status(EditContext& context, uint32_t id) = 0;
    // Whether the command has a current value to give (a font name, a
    // colour); asking the others for one does nothing.
    virtual bool HasValue(uint32_t id) const {
        (void)id;
        return false;
    }
    // Whether a run of the command is one undo step the target makes (undo
    // and redo themselves are not).
    virtual bool RunsInUndoUnit(uint32_t id) const {
        (void)id;
        return true;
    }
    // Does the command's work; with `wantsValue` and no input, a command
    // that has a value gives it in *out instead.
    virtual CommandError Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                              CommandValue* out) = 0;
};

}  // namespace html
