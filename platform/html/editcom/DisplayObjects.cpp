/*
 * Puts display pointers, the caret and the services that make them behind COM interfaces. Incoming
 * interface pointers are first turned back into this engine's objects, and a pointer from another
 * edit context is turned away with E_INVALIDARG before anything moves; a move that then fails
 * gives E_FAIL. The caret has no state of its own: its position and visibility live in the
 * context's selection, so separate caret objects of one context act on the same caret.
 */
#include "platform/html/editcom/DisplayObjects.h"

#include "platform/html/edit/LayoutService.h"
#include "platform/html/editcom/EditFace.h"
#include "platform/html/editcom/MarkupPointerObject.h"

namespace html {

DisplayPointerObject* DisplayPointerObject::From(IDisplayPointer* p) {
    return dynamic_cast<DisplayPointerObject*>(p);
}

HRESULT DisplayPointerObject::MoveToPoint(LONG x, LONG y) {
    return pointer_.MoveToPoint(x, y) ? S_OK : E_FAIL;
}

// The line context argument is ignored: the markup pointer alone decides the target.
HRESULT DisplayPointerObject::MoveToMarkupPointer(IMarkupPointer* pointer, IDisplayPointer*) {
    MarkupPointerObject* m = MarkupPointerObject::From(pointer);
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

// Gives the object behind the interface only if it belongs to this caret's context, else null, so
// callers need a single test for null, foreign and wrong-context pointers.
DisplayPointerObject* CaretObject::Ours(IDisplayPointer* p) const {
    DisplayPointerObject* d = DisplayPointerObject::From(p);
    return d && d->pointer().context() == context_.get() ? d : nullptr;
}

HRESULT CaretObject::MoveCaretToPointer(IDisplayPointer* pointer, BOOL scrollIntoView,
                                        CARET_DIRECTION) {
    DisplayPointerObject* d = Ours(pointer);
    if (!d) return E_INVALIDARG;
    return d->pointer().PlaceCaret(scrollIntoView != 0) ? S_OK : E_FAIL;
}

HRESULT CaretObject::MoveDisplayPointerToCaret(IDisplayPointer* pointer) {
    DisplayPointerObject* d = Ours(pointer);
    if (!d) return E_INVALIDARG;
    return d->pointer().MoveToCaret() ? S_OK : E_FAIL;
}

HRESULT CaretObject::MoveMarkupPointerToCaret(IMarkupPointer* pointer) {
    MarkupPointerObject* m = MarkupPointerObject::From(pointer);
    if (!m || m->context() != context_.get()) return E_INVALIDARG;
    Position c = context_->selection().caret();
    // A selection with no caret position gives E_FAIL, and the null test comes first so the markup
    // pointer is left where it was.
    return !c.IsNull() && m->pointer().MoveTo(c) ? S_OK : E_FAIL;
}

HRESULT CaretObject::Show(BOOL scrollIntoView) {
    context_->selection().set_caretVisible(true);
    // Scrolling is optional: without a layout service the caret is still marked visible and the
    // call succeeds.
    if (scrollIntoView && context_->layout())
        context_->layout()->ScrollIntoView(context_->selection().caret());
    return S_OK;
}

HRESULT CaretObject::Hide() {
    context_->selection().set_caretVisible(false);
    return S_OK;
}

HRESULT CaretObject::IsVisible(BOOL* visible) {
    if (!visible) return E_POINTER;
    *visible = context_->selection().caretVisible();
    return S_OK;
}

HRESULT DisplayServicesObject::CreateDisplayPointer(IDisplayPointer** pointer) {
    if (!pointer) return E_POINTER;
    ComPtr<DisplayPointerObject> p = com::MakeCom<DisplayPointerObject>(context_);
    return p->QueryInterface(IID_PPV_ARGS(pointer));
}

// Makes a new wrapper on each call, so two calls give different objects, yet hiding through one
// shows up in IsVisible of the other.
HRESULT DisplayServicesObject::GetCaret(IHTMLCaret** caret) {
    if (!caret) return E_POINTER;
    ComPtr<CaretObject> c = com::MakeCom<CaretObject>(context_);
    return c->QueryInterface(IID_PPV_ARGS(caret));
}

}  // namespace html
