/*
 * Forwards IDisplayPointer calls to the wrapped DisplayPointer and turns its true or false into
 * S_OK or E_FAIL.
 */
#include "platform/html/editcom/DisplayPointerObject.h"

#include "platform/html/editcom/EditFace.h"
#include "platform/html/editcom/MarkupPointerObject.h"

namespace html {

DisplayPointerObject* DisplayPointerObject::From(IDisplayPointer* p) {
    return dynamic_cast<DisplayPointerObject*>(p);
}

HRESULT DisplayPointerObject::MoveToPoint(LONG x, LONG y) {
    return pointer_.MoveToPoint(x, y) ? S_OK : E_FAIL;
}

HRESULT DisplayPointerObject::MoveToMarkupPointer(IMarkupPointer* pointer, IDisplayPointer*) {
    MarkupPointerObject* m = MarkupPointerObject::From(pointer);
    // Both pointers must come from the same edit context, since a position in one document means
    // nothing in another; the check runs before the move, so a refused call changes nothing.
    if (!m || m->context() != pointer_.context()) return E_INVALIDARG;
    return pointer_.MoveToMarkupPointer(m->pointer()) ? S_OK : E_FAIL;
}

HRESULT DisplayPointerObject::PositionMarkupPointer(IMarkupPointer* pointer) {
    MarkupPointerObject* m = MarkupPointerObject::From(pointer);
    if (!m || m->context() != pointer_.context()) return E_INVALIDARG;
    return pointer_.PositionMarkupPointer(m->pointer()) ? S_OK : E_FAIL;
}

HRESULT DisplayPointerObject::GetFlowElement(IHTMLElement** element) {
    if (!element) return E_POINTER;
    *element = nullptr;
    Element* e = pointer_.GetFlowElement();
    // The out value is already null here, so a pointer with no flow element gives E_FAIL and null
    // rather than a stale value.
    if (!e) return E_FAIL;
    return OutElement(e, element);
}

HRESULT DisplayPointerObject::IsPositioned(BOOL* positioned) {
    if (!positioned) return E_POINTER;
    *positioned = pointer_.IsPositioned();
    return S_OK;
}

HRESULT DisplayPointerObject::Unposition() {
    pointer_.Unposition();
    return S_OK;
}

}  // namespace html
