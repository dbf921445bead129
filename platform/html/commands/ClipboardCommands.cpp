/*
 * Moves the selection to and from the clipboard service, as markup with plain text beside it. Exec
 * asks Status first, so a command runs under the same conditions that enable it. Copy and cut
 * gather their data with SelectionData; paste replaces the selection through a text range.
 */
#include "platform/html/commands/ClipboardCommands.h"

#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/CommandSupport.h"
#include "platform/html/dom/Serializer.h"
#include "platform/html/edit/TextRange.h"
#include "platform/html/services/ClipboardService.h"

namespace html {

std::u16string TextAsMarkup(std::u16string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        switch (c) {
            case u'&':
                out += u"&amp;";
                break;
            case u'<':
                out += u"&lt;";
                break;
            case u'>':
                out += u"&gt;";
                break;
            case u'\r':
                // CR LF counts as one line break, while a lone CR or LF is one each: CR LF LF
                // gives two BRs.
                if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
                [[fallthrough]];
            case u'\n':
                out += u"<BR>";
                break;
            default:
                out += c;
        }
    }
    return out;
}

namespace {

ClipboardData SelectionData(EditContext& context) {
    ClipboardData data;
    Selection& s = context.selection();
    if (s.kind() == Selection::Kind::Control) {
        // The markup of several controls is joined in selection order; the text stays empty.
        for (const Ref<Element>& e : s.controls()) data.html += Serializer::OuterHtml(e.get());
        return data;
    }
    auto range = SelectionTextRange(Shared(context));
    if (!range) return data;
    data.html = range->htmlText();
    data.text = range->text();
    return data;
}

bool HasSelection(EditContext& context) {
    return context.body() && context.selection().kind() != Selection::Kind::None;
}

}  // namespace

bool ClipboardCommands::Handles(CommandGroup group, uint32_t id) const {
    return group == CommandGroup::Engine && (id == IDM_COPY || id == IDM_CUT || id == IDM_PASTE);
}

CommandStatus ClipboardCommands::Status(EditContext& context, uint32_t id) {
    switch (id) {
        case IDM_COPY:
            return CommandStatus::Enabled(HasSelection(context));
        case IDM_CUT:
            return CommandStatus::Enabled(Editable(context) && HasSelection(context));
        default:
            // Paste needs no selection, a caret will do, but each status query reads the
            // clipboard.
            return CommandStatus::Enabled(Editable(context) &&
                                          !ClipboardService::Get().Read().empty());
    }
}

CommandError ClipboardCommands::Exec(EditContext& context, uint32_t id, const CommandArgs&,
                                     CommandValue*) {
    if (!Status(context, id).enabled) return CommandError::Disabled;
    if (id != IDM_PASTE) {
        // The write comes before the clearing, so a cut whose write fails leaves the document as
        // it was.
        if (!ClipboardService::Get().Write(SelectionData(context))) return CommandError::Failed;
        if (id == IDM_CUT) context.selection().Clear();
        return CommandError::None;
    }
    ClipboardData data = ClipboardService::Get().Read();
    Selection& s = context.selection();
    // Controls are cleared first, so that the range below is made from the selection that remains
    // after them.
    if (s.kind() == Selection::Kind::Control) s.Clear();
    auto range = SelectionTextRange(Shared(context));
    if (!range) return CommandError::Disabled;
    // Markup wins when the clipboard has both kinds; text goes through TextAsMarkup, so a typed
    // "<" stays a character.
    range->pasteHTML(data.html.empty() ? TextAsMarkup(data.text) : data.html);
    // Leaves a caret after the pasted content.
    context.selection().CollapseTo(range->end());
    return CommandError::None;
}

}  // namespace html
