/*
 * Lets COM callers create elements and pointers, and edit a document's markup through them. Each
 * call resolves its interface arguments to the engine's own objects, refuses with E_INVALIDARG
 * when one does not resolve, and passes the objects behind them to services_. Edit errors come
 * back through ToHr. Pointers made here share this object's edit context, which is what lets them
 * be compared with and moved to each other.
 */
#include "platform/html/com/MarkupServicesObject.h"

#include "platform/html/com/ElementObject.h"
#include "platform/html/com/MarkupPointerObject.h"
#include "platform/html/com/TxtRangeObject.h"

namespace html {

namespace {

// Errors about the state of the document or a pointer become E_FAIL; every other error is blamed
// on the arguments, including values later added to EditError.
HRESULT ToHr(EditError e) {
    switch (e) {
        case EditError::None:
            return S_OK;
        case EditError::NotPositioned:
        case EditError::NotAllowed:
            return E_FAIL;
        default:
            return E_INVALIDARG;
    }
}

}  // namespace

HRESULT MarkupServicesObject::CreateMarkupPointer(IMarkupPointer** pointer) {
    if (!pointer) return E_INVALIDARG;
    ComPtr<MarkupPointerObject> p = com::MakeCom<MarkupPointerObject>(context_);
    // The query gives the caller its own reference, and p drops the first one on return.
    return p->QueryInterface(IID_PPV_ARGS(pointer));
}

HRESULT MarkupServicesObject::CreateElement(ELEMENT_TAG_ID tagId, OLECHAR* attributes,
                                            IHTMLElement** element) {
    if (!element) return E_INVALIDARG;
    *element = nullptr;
    // Null attributes mean none, so the service is handed an empty string.
    Ref<Element> e = services_.CreateElement(tagId, attributes ? attributes : u"");
    if (!e) return E_INVALIDARG;
    return ElementObject::Out(e.get(), element);
}

HRESULT MarkupServicesObject::InsertElement(IHTMLElement* element, IMarkupPointer* start,
                                            IMarkupPointer* end) {
    Element* e = ElementObject::ElementOf(element);
    MarkupPointerObject* s = MarkupPointerObject::From(start);
    // A null end is allowed and is passed on as null. An end that is given but is not one of our
    // pointers is an error, hence the separate test of end && !f below.
    MarkupPointerObject* f = end ? MarkupPointerObject::From(end) : nullptr;
    if (!e || !s || (end && !f)) return E_INVALIDARG;
    return ToHr(services_.InsertElement(e, s->pointer(), f ? &f->pointer() : nullptr));
}

HRESULT MarkupServicesObject::RemoveElement(IHTMLElement* element) {
    Element* e = ElementObject::ElementOf(element);
    if (!e) return E_INVALIDARG;
    return ToHr(services_.RemoveElement(e));
}

HRESULT MarkupServicesObject::MovePointersToRange(IHTMLTxtRange* range, IMarkupPointer* start,
                                                  IMarkupPointer* end) {
    TxtRangeObject* r = TxtRangeObject::From(range);
    MarkupPointerObject* s = MarkupPointerObject::From(start);
    MarkupPointerObject* f = MarkupPointerObject::From(end);
    if (!r || !s || !f) return E_INVALIDARG;
    return ToHr(services_.MovePointersToRange(r->range(), s->pointer(), f->pointer()));
}

HRESULT MarkupServicesObject::MoveRangeToPointers(IMarkupPointer* start, IMarkupPointer* end,
                                                  IHTMLTxtRange* range) {
    TxtRangeObject* r = TxtRangeObject::From(range);
    MarkupPointerObject* s = MarkupPointerObject::From(start);
    MarkupPointerObject* f = MarkupPointerObject::From(end);
    if (!r || !s || !f) return E_INVALIDARG;
    return ToHr(services_.MoveRangeToPointers(s->pointer(), f->pointer(), r->range()));
}

HRESULT MarkupServicesObject::BeginUndoUnit(OLECHAR* title) {
    services_.BeginUndoUnit(title ? title : u"");
    return S_OK;
}

HRESULT MarkupServicesObject::EndUndoUnit() {
    // Fails when the service has no unit it can end, so each call needs an earlier BeginUndoUnit.
    return services_.EndUndoUnit() ? S_OK : E_FAIL;
}

}  // namespace html
