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
// document, as one undo step.
HRESULT WriteMarkup(BSTR markup, bool bodyOnly);

HRESULT SetDesignMode(bool on);
bool IsDesignMode();

}  // namespace host
