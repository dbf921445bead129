#pragma once
// What the insertion commands build elements with: the current document's
// markup and display services, its caret and a display pointer put at the
// caret, and the two steps they share: markup pointers at the selection's
// range, and the caret put just inside the end of a new element (scrolled
// into view, no preferred direction).
#include "platform/com/ComPtr.h"
#include "platform/html/com/EditInterfaces.h"

namespace editing {

struct MarkupTools {
    ComPtr<IMarkupServices> markup;
    ComPtr<IDisplayServices> display;
    ComPtr<IHTMLCaret> caret;
    ComPtr<IDisplayPointer> pointer;  // at the caret when made
};

// E_FAIL when the engine is not ready or any of them is missing.
HRESULT GetMarkupTools(MarkupTools* tools);

// A new element by tag identifier with an attribute text ("" for none).
HRESULT CreateElement(MarkupTools& tools, ELEMENT_TAG_ID tag, const std::u16string& attributes,
                      ComPtr<IHTMLElement>* element);

// Two new markup pointers at the start and end of `range`.
HRESULT PointersAtRange(MarkupTools& tools, IHTMLTxtRange* range, ComPtr<IMarkupPointer>* start,
                        ComPtr<IMarkupPointer>* end);

// Moves `pointer` just inside the end of `element` and the caret there.
HRESULT CaretBeforeEnd(MarkupTools& tools, IMarkupPointer* pointer, IHTMLElement* element);

}  // namespace editing
