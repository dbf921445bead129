/*
 * Saves, prints and searches the document. Exec checks Status first, then sends save and save as
 * to a common Save, which turns the address into a local path before anything is written. Save as
 * may ask the prompt service for that path, and print relies on the installed print service. Find
 * works from the selection and moves it to the match.
 */
#include "platform/html/commands/FileCommands.h"

#include "platform/base/Utf.h"
#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/CommandSupport.h"
#include "platform/html/dom/DocumentWriter.h"
#include "platform/html/dom/FileUrl.h"
#include "platform/html/edit/TextRange.h"
#include "platform/html/services/PrintService.h"
#include "platform/html/services/PromptService.h"

namespace html {

// Writes to path only when it returns true, so callers may not rely on it after false.
bool LocalPath(std::u16string_view address, std::string* path) {
    if (address.empty()) return false;
    // File addresses are tried first, because the colon in them would be refused by the scheme
    // test below.
    if (std::optional<std::string> local = PathFromFileUrl(address)) {
        *path = std::move(*local);
        return true;
    }
    std::string a = base::Utf16ToUtf8(address);
    // Any other scheme ("http:", "about:", a file: URL of another host) is
    // not a file here.
    size_t colon = a.find(':');
    size_t slash = a.find('/');
    // A colon marks a scheme only when no slash comes before it: "about:blank" is refused, while
    // "a/b:c.htm" has its slash at 1 and its colon at 3 and passes as a path.
    if (colon != std::string::npos && (slash == std::string::npos || colon < slash)) return false;
    *path = a;
    return true;
}

namespace {

CommandError Save(EditContext& context, std::u16string_view address) {
    std::string path;
    if (!LocalPath(address, &path)) return CommandError::BadArgument;
    // SaveDocument reports success as 0.
    return SaveDocument(context.document(), path) == 0 ? CommandError::None : CommandError::Failed;
}

// A given path is saved to directly only when prompting is not allowed. With prompting, the same
// path merely fills in the dialog, and the user's choice decides.
CommandError SaveAs(EditContext& context, const CommandArgs& args) {
    const auto* given = std::get_if<std::u16string>(&args.in);
    if (!given && !std::holds_alternative<std::monostate>(args.in)) return CommandError::WrongType;
    if (given && !given->empty() && !args.prompt) return Save(context, *given);
    // No usable path and no leave to ask for one: nothing is left to try.
    if (!args.prompt) return CommandError::BadArgument;
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.defaultExtension = u"htm";
    choice.filters = {{u"HTML files (*.htm)", u"*.htm;*.html"}, {u"All Files (*.*)", u"*.*"}};
    std::string current;
    // The dialog starts from the argument, else from the document's own address when that is a
    // local file; for a page from the web it starts without a path.
    if (given && !given->empty())
        choice.path = *given;
    else if (LocalPath(context.document()->url(), &current))
        choice.path = base::Utf8ToUtf16(current);
    // A dialog accepted with an empty path is treated as cancelled, so Save is not called without
    // a name.
    if (!PromptService::Get().FileDialog(&choice) || choice.path.empty())
        return CommandError::Cancelled;
    return Save(context, choice.path);
}

CommandError Find(EditContext& context, const CommandArgs& args, CommandValue* out) {
    const auto* text = std::get_if<std::u16string>(&args.in);
    if (!text) {
        if (!std::holds_alternative<std::monostate>(args.in)) return CommandError::WrongType;
        // The engine has no find dialog: the editor brings its own.
        return args.prompt ? CommandError::Cancelled : CommandError::BadArgument;
    }
    // Searching starts at the end of the selection, so repeating the command after a match goes on
    // to the next one. It stops at the end of the body and does not wrap round.
    auto range = TextRange::Create(Shared(context), context.selection().end(),
                                   Position::EndOf(context.body()));
    bool found = range && range->findText(*text, 0, 0);
    if (found) range->select();
    *out = found;
    // Text that is not found is no error: the command succeeds, gives false and leaves the
    // selection where it was.
    return CommandError::None;
}

}  // namespace

bool FileCommands::Handles(CommandGroup group, uint32_t id) const {
    if (group == CommandGroup::Standard) return id == STDCMD_PRINT || id == STDCMD_FIND;
    return id == IDM_SAVE || id == IDM_SAVEAS;
}

CommandStatus FileCommands::Status(EditContext& context, uint32_t id) {
    switch (id) {
        case STDCMD_PRINT:
            return CommandStatus::Enabled(context.body() && PrintService::Installed());
        case STDCMD_FIND:
            return CommandStatus::Enabled(context.body() != nullptr);
        default:
            return CommandStatus::Enabled(context.document()->documentElement() != nullptr);
    }
}

// None of these commands edits the document, so there is nothing to undo.
bool FileCommands::RunsInUndoUnit(uint32_t) const {
    return false;
}

CommandError FileCommands::Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                                CommandValue* out) {
    if (!Status(context, id).enabled) return CommandError::Disabled;
    switch (id) {
        case IDM_SAVE: {
            const auto* address = std::get_if<std::u16string>(&args.in);
            // No argument and an argument of the wrong type are told apart, as in SaveAs, but save
            // itself does not open a dialog.
            if (!address)
                return std::holds_alternative<std::monostate>(args.in) ? CommandError::BadArgument
                                                                       : CommandError::WrongType;
            return Save(context, *address);
        }
        case IDM_SAVEAS:
            return SaveAs(context, args);
        case STDCMD_FIND:
            return Find(context, args, out);
        default:
            // Status was enabled only if a print service is installed, so the pointer can be used
            // without another test.
            switch (PrintService::Installed()->Print(*context.document(), args.prompt)) {
                case PrintOutcome::Printed:
                    return CommandError::None;
                case PrintOutcome::Cancelled:
                    return CommandError::Cancelled;
                default:
                    return CommandError::Failed;
            }
    }
}

}  // namespace html
