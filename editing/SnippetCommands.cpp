/*
 * Inserts markup or a script block taken from a dialog. Markup is pasted over the selection's
 * range; a script either goes into the element around the selection or is spliced into the text of
 * the whole document, which is then written back. Both dialogs need a ready engine, and cancelling
 * either changes nothing.
 */
#include "editing/SnippetCommands.h"

#include "editing/CInsertHtmlDlg.h"
#include "editing/CInsertScriptDlg.h"
#include "frame/CNSDIMenuFrameWnd.h"
#include "host/EngineOperations.h"
#include "platform/com/Bstr.h"

namespace editing {
namespace {

const char* LanguageName(ScriptLanguage language) {
    return language == ScriptLanguage::VBScript ? "VBScript" : "JScript";
}

}  // namespace

// The closing line starts with the comment mark of the chosen language, ' for VBScript and // for
// JScript, so the script engine skips the end of the wrapping comment instead of parsing it as
// code.
std::string BodyScript(ScriptLanguage language, const std::string& script) {
    const char* close =
        language == ScriptLanguage::VBScript ? "\n'  -->\n</script>" : "\n//  -->\n</script>";
    return std::string("&nbsp<script Language=") + LanguageName(language) + ">\n<!-- \n" + script +
           close;
}

std::optional<std::string> WithHeadScript(const std::string& markup, ScriptLanguage language,
                                          const std::string& script) {
    static constexpr std::string_view kHead = "<HEAD>";
    // The search is exact, letter case included; without a match the caller writes nothing back.
    const size_t at = markup.find(kHead);
    if (at == std::string::npos) return std::nullopt;
    std::string block =
        std::string("<script Language=") + LanguageName(language) + ">" + script + "</script>";
    std::string out = markup;
    // Inserts past the whole tag: found at offset 6, its 6 characters put the block at offset 12.
    out.insert(at + kHead.size(), block);
    return out;
}

void ShowInsertHtmlDialog(CNSDIMenuFrameWnd& frame) {
    if (!host::EngineReady()) return;
    CInsertHtmlDlg dialog(&frame);
    if (dialog.DoModal() != IDOK) return;
    ComPtr<IHTMLTxtRange> range;
    if (SUCCEEDED(host::GetSelectionRange(&range))) range->pasteHTML(Bstr(dialog.markup()).get());
}

void ShowInsertScriptDialog(CNSDIMenuFrameWnd& frame) {
    if (!host::EngineReady()) return;
    // A reference into the settings: it presets the dialog, and an accepted choice is stored
    // before the insertion is tried, so it is kept even if that fails.
    int32_t& toBody = frame.Settings().scriptIntoBody;
    CInsertScriptDlg dialog(toBody != 0, &frame);
    if (dialog.DoModal() != IDOK) return;
    toBody = dialog.toBody();
    const ScriptLanguage language = dialog.language() == CInsertScriptDlg::kVBScriptLanguage
                                        ? ScriptLanguage::VBScript
                                        : ScriptLanguage::JScript;
    if (toBody) {
        ComPtr<IHTMLTxtRange> range;
        ComPtr<IHTMLElement> holder;
        if (FAILED(host::GetSelectionRange(&range)) || FAILED(range->parentElement(holder.put())) ||
            !holder)
            return;
        // The block lands at the end of the element that holds the range, not at the caret, and
        // the selected content is not replaced.
        holder->insertAdjacentHTML(Bstr("BeforeEnd").get(),
                                   Bstr(BodyScript(language, dialog.script())).get());
        return;
    }
    // The head variant works on text: the document is read whole, changed in a copy and written
    // only if there was a place for the script.
    Bstr markup;
    if (FAILED(host::ReadMarkup(false, markup.put()))) return;
    if (std::optional<std::string> changed =
            WithHeadScript(markup.Utf8(), language, dialog.script()))
        host::WriteMarkup(Bstr(*changed).get(), false);
}

void MapSnippetCommands(CNSDIMenuFrameWnd& frame) {
    frame.Commands().On(32883, [&frame] { ShowInsertHtmlDialog(frame); });
    frame.Commands().On(32885, [&frame] { ShowInsertScriptDialog(frame); });
}

}  // namespace editing
