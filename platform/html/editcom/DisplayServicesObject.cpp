/*
 * Makes display pointers and carets that share this object's edit context.
 */
#include "platform/html/editcom/DisplayServicesObject.h"

#include "platform/html/editcom/CaretObject.h"
#include "platform/html/editcom/DisplayPointerObject.h"

namespace html {

HRESULT DisplayServicesObject::CreateDisplayPointer(IDisplayPointer** pointer) {
    if (!pointer) return E_POINTER;
    ComPtr<DisplayPointerObject> p = com::MakeCom<DisplayPointerObject>(context_);
    // QueryInterface takes the caller's reference; the local ComPtr drops its own on return, which
    // leaves the new object to the caller.
    return p->QueryInterface(IID_PPV_ARGS(pointer));
}

HRESULT DisplayServicesObject::GetCaret(IHTMLCaret** caret) {
    if (!caret) return E_POINTER;
    ComPtr<CaretObject> c = com::MakeCom<CaretObject>(context_);
    return c->QueryInterface(IID_PPV_ARGS(caret));
}

}  // namespace html
