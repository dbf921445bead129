/*
 * Carries COM calls on a markup pointer over to the MarkupPointer it wraps and turns the answers
 * into HRESULTs. Arguments are checked before the wrapped pointer is moved or changed. Another
 * pointer passed in is resolved with From() and must share this one's edit context, since
 * positions in different contexts have no common order. The three comparison methods all go
 * through CompareWith and differ only in how they read the sign it gives.
 */
#include "platform/html/com/MarkupPointerObject.h"

#include "platform/html/com/ElementObject.h"

namespace html {

HRESULT MarkupPointerObject::IsPositioned(BOOL* positioned) {
    if (!positioned) return E_INVALIDARG;
    *positioned = pointer_.IsPositioned();
    return S_OK;
}

HRESULT MarkupPointerObject::Unposition() {
    pointer_.Unposition();
    return S_OK;
}

HRESULT MarkupPointerObject::MoveAdjacentToElement(IHTMLElement* element, ELEMENT_ADJACENCY where) {
    Element* e = ElementObject::ElementOf(element);
    // The range test has to precede the cast below, which relies on Adjacency numbering its values
    // as ELEMENT_ADJACENCY does.
    if (!e || where < ELEM_ADJ_BeforeBegin || where > ELEM_ADJ_AfterEnd) return E_INVALIDARG;
    return pointer_.MoveAdjacentToElement(e, static_cast<Adjacency>(where)) ? S_OK : E_FAIL;
}

HRESULT MarkupPointerObject::MoveToPointer(IMarkupPointer* other) {
    MarkupPointerObject* o = From(other);
    if (!o) return E_INVALIDARG;
    if (o->context() != context()) return E_INVALIDARG;
    return pointer_.MoveToPointer(o->pointer()) ? S_OK : E_FAIL;
}

HRESULT MarkupPointerObject::CurrentScope(IHTMLElement** scope) {
    if (!scope) return E_INVALIDARG;
    *scope = nullptr;
    if (!pointer_.IsPositioned()) return E_FAIL;
    return ElementObject::Out(pointer_.CurrentScope(), scope);
}

HRESULT MarkupPointerObject::SetGravity(POINTER_GRAVITY gravity) {
    if (gravity != POINTER_GRAVITY_Left && gravity != POINTER_GRAVITY_Right) return E_INVALIDARG;
    // Inside this class the plain name Gravity finds the method, so the enum must be written
    // html::Gravity.
    pointer_.set_gravity(gravity == POINTER_GRAVITY_Left ? html::Gravity::Left
                                                         : html::Gravity::Right);
    return S_OK;
}

HRESULT MarkupPointerObject::Gravity(POINTER_GRAVITY* gravity) {
    if (!gravity) return E_INVALIDARG;
    *gravity =
        pointer_.gravity() == html::Gravity::Left ? POINTER_GRAVITY_Left : POINTER_GRAVITY_Right;
    return S_OK;
}

// Writes order only on success: negative puts this pointer left of the other, positive right of
// it, zero at the same place. An unpositioned pointer on either side gives E_FAIL.
HRESULT MarkupPointerObject::CompareWith(IMarkupPointer* other, int* order) {
    if (!order) return E_INVALIDARG;
    MarkupPointerObject* o = From(other);
    if (!o || o->context() != context()) return E_INVALIDARG;
    if (!pointer_.IsPositioned() || !o->pointer().IsPositioned()) return E_FAIL;
    *order = pointer_.Compare(o->pointer());
    return S_OK;
}

// A failed comparison still writes FALSE to result, here and in IsLeftOf and IsRightOf, so a
// caller must look at the HRESULT to tell "no" from "could not compare".
HRESULT MarkupPointerObject::IsEqualTo(IMarkupPointer* other, BOOL* result) {
    if (!result) return E_INVALIDARG;
    int order = 0;
    HRESULT hr = CompareWith(other, &order);
    *result = SUCCEEDED(hr) && order == 0;
    return hr;
}

HRESULT MarkupPointerObject::IsLeftOf(IMarkupPointer* other, BOOL* result) {
    if (!result) return E_INVALIDARG;
    int order = 0;
    HRESULT hr = CompareWith(other, &order);
    *result = SUCCEEDED(hr) && order < 0;
    return hr;
}

HRESULT MarkupPointerObject::IsRightOf(IMarkupPointer* other, BOOL* result) {
    if (!result) return E_INVALIDARG;
    int order = 0;
    HRESULT hr = CompareWith(other, &order);
    *result = SUCCEEDED(hr) && order > 0;
    return hr;
}

}  // namespace html
