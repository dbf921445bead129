/*
 * Moves the caret to and from display and markup pointers, and shows or hides it, on the selection
 * of one shared edit context. A pointer of another context is refused with E_INVALIDARG before
 * anything moves; a move that cannot be made gives E_FAIL.
 */
#include "platform/html/com/CaretObject.h"

#include "platform/html/com/MarkupPointerObject.h"
#include "platform/html/edit/LayoutService.h"

namespace html {

// Compares contexts by address; gives null for a foreign pointer or one that From does not
// recognise.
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
    // A null caret position fails here, before the markup pointer is touched.
    return !c.IsNull() && m->pointer().MoveTo(c) ? S_OK : E_FAIL;
}

HRESULT CaretObject::Show(BOOL scrollIntoView) {
    context_->selection().set_caretVisible(true);
    // Without a layout the caret is still marked visible and the call succeeds.
    if (scrollIntoView && context_->layout())
        context_->layout()->ScrollIntoView(context_->selection().caret());
    return S_OK;
}

HRESULT CaretObject::Hide() {
    context_->selection().set_caretVisible(false);
    return S_OK;
}

HRESULT CaretObject::IsVisible(BOOL* visible) {
    if (!visible) return E_INVALIDARG;
    *visible = context_->selection().caretVisible();
    return S_OK;
}

}  // namespace html
