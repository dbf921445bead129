#pragma once
// "Inserts HTML" (32883) and "Inserts Script" (32885) of the Element tools:
// a piece of markup typed by the user pasted at the selection, and a script
// block put at the end of the element holding the selection or at the
// start of the document's head. The other two insertions of the toolbar,
// the horizontal line (32847) and the engine's image dialog (32862), are
// one engine command each and stay the frame's.
#include <optional>
#include <string>

class CNSDIMenuFrameWnd;

namespace editing {

enum class ScriptLanguage { JScript, VBScript };

// The block for the body: a non-breaking space, then the script wrapped in
// a comment for browsers without scripts.
std::string BodyScript(ScriptLanguage language, const std::string& script);
// `markup` (a whole document's) with the script put right after the first
// "<HEAD>", unwrapped; nothing when there is no "<HEAD>".
std::optional<std::string> WithHeadScript(const std::string& markup, ScriptLanguage language,
                                          const std::string& script);

void ShowInsertHtmlDialog(CNSDIMenuFrameWnd& frame);
void ShowInsertScriptDialog(CNSDIMenuFrameWnd& frame);

void MapSnippetCommands(CNSDIMenuFrameWnd& frame);

}  // namespace editing
