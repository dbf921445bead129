/*
 * Forwards display pointer calls to the wrapped pointer and turns its true or false into S_OK or
 * E_FAIL. Markup pointers must belong to the same edit context, or the call ends with E_INVALIDARG
 * and neither pointer moves.
 */
#include "platform/html/com/DisplayPointerObject.h"

#include "platform/html/com/ElementObject.h"
#include "platform/html/com/MarkupPointerObject.h"

namespace html {

HRESULT DisplayPointerObject::MoveToPoint(LONG x, LONG y) {
    return pointer_.MoveToPoint(x, y) ? S_OK : E_FAIL;
}

// The second argument is ignored; only the markup pointer decides the position.
HRESULT DisplayPointerObject::MoveToMarkupPointer(IMarkupPointer* pointer, IDisplayPointer*) {
    MarkupPointerObject* m = MarkupPointerObject::From(pointer);
    if (!m || m->context() != pointer_.context()) return E_INVALIDARG;
    return pointer_.MoveToMarkupPointer(m->pointer()) ? S_OK : E_FAIL;
}

// The reverse direction: here the caller's markup pointer is the one passed on to be positioned.
HRESULT DisplayPointerObject::PositionMarkupPointer(IMarkupPointer* pointer) {
    MarkupPointerObject* m = MarkupPointerObject::From(pointer);
    if (!m || m->context() != pointer_.context()) return E_INVALIDARG;
    return pointer_.PositionMarkupPointer(m->pointer()) ? S_OK : E_FAIL;
}

HRESULT DisplayPointerObject::GetFlowElement(IHTMLElement** element) {
    if (!element) return E_INVALIDARG;
    *element = nullptr;
    Element* e = pointer_.GetFlowElement();
    // No flow element is a failure, with the caller's pointer already null.
    if (!e) return E_FAIL;
    return ElementObject::Out(e, element);
}

HRESULT DisplayPointerObject::IsPositioned(BOOL* positioned) {
    if (!positioned) return E_INVALIDARG;
    *positioned = pointer_.IsPositioned();
    return S_OK;
}

HRESULT DisplayPointerObject::Unposition() {
    pointer_.Unposition();
    return S_OK;
}

}  // namespace html
