#pragma once
// The "Forms tools" commands (32816 to 32826): each wraps the selection in a
// new form, puts the caret at the end of that form and has the engine
// insert its control there, all in one undo step, so every control arrives
// inside a form of its own.
class CNSDIMenuFrameWnd;

namespace editing {

// Encloses the selection's content in a new FORM and moves the caret just
// inside its end; nothing without a text range or the document's markup
// and display services.
void WrapSelectionInForm();

void MapFormCommands(CNSDIMenuFrameWnd& frame);

}  // namespace editing
