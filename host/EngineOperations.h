#pragma once
// The shared operations on the current document that every part of the
// editor goes through. Each returns E_FAIL when the engine is not ready or
// a needed object is missing, E_INVALIDARG for a null output, and the
// engine's own code when one of its calls fails; nothing changes then.
#include <string>

#include "host/EngineReferences.h"
#include "platform/html/com/EditInterfaces.h"

namespace host {

// The selection as a text range; fails for a control selection.
HRESULT GetSelectionRange(ComPtr<IHTMLTxtRange>* range);
HRESULT ClearSelection();

// The body's inner HTML, or with bodyOnly false the root element's (head
// and body without the root's own tags).
HRESULT ReadMarkup(bool bodyOnly, BSTR* markup);
// Replaces the body's inner HTML, or with bodyOnly false the whole
// document (select all, delete, then the document's write), as one undo
// step. The result is the last call's. The selection becomes a caret (after
// the new body content), never a selection of all that was written.
HRESULT WriteMarkup(BSTR markup, bool bodyOnly);

// Sets the document's design mode and records it in the frame.
HRESULT SetDesignMode(bool on);
bool IsDesignMode();

// Runs one of the engine's own commands (its command group), never
// prompting; `in` and `out` may be null.
HRESULT ExecCommand(DWORD id, VARIANT* in = nullptr, VARIANT* out = nullptr);
// The engine's status flags for one of its commands (OLECMDF_).
HRESULT QueryCommand(DWORD id, DWORD* status);

// The element the caret's line flows in.
HRESULT ElementAtCaret(ComPtr<IHTMLElement>* element);
// The caret just inside the start of `element`, scrolled into view.
HRESULT PlaceCaretInElement(IHTMLElement* element);

}  // namespace host
