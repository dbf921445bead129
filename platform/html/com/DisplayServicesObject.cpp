/*
 * Builds a new COM object on each call, a display pointer or a caret, and passes it the same
 * shared context_.
 */
#include "platform/html/com/DisplayServicesObject.h"

#include "platform/html/com/CaretObject.h"
#include "platform/html/com/DisplayPointerObject.h"

namespace html {

HRESULT DisplayServicesObject::CreateDisplayPointer(IDisplayPointer** pointer) {
    if (!pointer) return E_INVALIDARG;
    ComPtr<DisplayPointerObject> p = com::MakeCom<DisplayPointerObject>(context_);
    // QueryInterface takes the caller's reference before the local ComPtr drops its own.
    return p->QueryInterface(IID_PPV_ARGS(pointer));
}

HRESULT DisplayServicesObject::GetCaret(IHTMLCaret** caret) {
    if (!caret) return E_INVALIDARG;
    ComPtr<CaretObject> c = com::MakeCom<CaretObject>(context_);
    return c->QueryInterface(IID_PPV_ARGS(caret));
}

}  // namespace html
