/*
 * Keeps one edit context per document in a process-wide map and builds the COM objects that work
 * on it. The selection, services, ranges and undo commands all go through ContextFor, so for one
 * document they meet in the same context. Release only removes the map's reference; a ContextFor
 * call after that would start a new context, apart from the one that older objects still hold.
 */
#include "platform/html/editcom/EditFace.h"

#include <unordered_map>

#include "platform/html/com/Objects.h"
#include "platform/html/editcom/ControlRangeObject.h"
#include "platform/html/editcom/DisplayServicesObject.h"
#include "platform/html/editcom/MarkupServicesObject.h"
#include "platform/html/editcom/SelectionObject.h"
#include "platform/html/editcom/TxtRangeObject.h"

namespace html {

namespace {

// One editor per process and everything on its thread: a plain map.
std::unordered_map<const Document*, std::shared_ptr<EditContext>>& Contexts() {
    // Allocated once and never deleted, so no destructor runs at exit while other statics may
    // still be using the map.
    static auto* contexts = new std::unordered_map<const Document*, std::shared_ptr<EditContext>>;
    return *contexts;
}

template <class Object, class I>
HRESULT Out(Document* document, I** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // The out value is nulled before the lookup, so a null document gives E_FAIL with a null
    // result.
    auto context = EditFace::ContextFor(document);
    if (!context) return E_FAIL;
    ComPtr<Object> obj = com::MakeCom<Object>(std::move(context));
    return obj->QueryInterface(IID_PPV_ARGS(out));
}

}  // namespace

HRESULT OutElement(Element* element, IHTMLElement** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!element) return S_OK;
    return ElementObject::Wrap(element)->QueryInterface(IID_PPV_ARGS(out));
}

std::shared_ptr<EditContext> EditFace::ContextFor(Document* document) {
    if (!document) return nullptr;
    auto& map = Contexts();
    auto it = map.find(document);
    if (it != map.end()) return it->second;
    auto context = EditContext::Create(document);
    map.emplace(document, context);
    return context;
}

std::shared_ptr<EditContext> EditFace::Existing(const Document* document) {
    auto& map = Contexts();
    auto it = map.find(document);
    return it == map.end() ? nullptr : it->second;
}

// Keys are addresses: without this erase, a new document at a reused address would be given the
// old one's context.
void EditFace::Release(Document* document) {
    Contexts().erase(document);
}

HRESULT EditFace::Selection(Document* document, IHTMLSelectionObject** selection) {
    return Out<SelectionObject>(document, selection);
}

HRESULT EditFace::MarkupServices(Document* document, IMarkupServices** services) {
    return Out<MarkupServicesObject>(document, services);
}

HRESULT EditFace::DisplayServices(Document* document, IDisplayServices** services) {
    return Out<DisplayServicesObject>(document, services);
}

HRESULT EditFace::CreateTextRange(Element* body, IHTMLTxtRange** range) {
    if (!range) return E_POINTER;
    *range = nullptr;
    if (!body || !body->Is(TAGID_BODY)) return E_FAIL;
    auto context = ContextFor(body->document());
    // Only the context's own body passes; a second BODY element in the tree fails here even though
    // its tag matched.
    if (!context || body != context->body()) return E_FAIL;
    return TxtRangeObject::Make(
        TextRange::Create(context, Position::StartOf(body), Position::EndOf(body)), range);
}

HRESULT EditFace::CreateControlRange(Element* body, IDispatch** range) {
    if (!range) return E_POINTER;
    *range = nullptr;
    if (!body || !body->Is(TAGID_BODY)) return E_FAIL;
    auto context = ContextFor(body->document());
    if (!context || body != context->body()) return E_FAIL;
    ComPtr<ControlRangeObject> obj = com::MakeCom<ControlRangeObject>(std::move(context));
    return obj->QueryInterface(IID_PPV_ARGS(range));
}

HRESULT EditFace::Undo(Document* document) {
    auto context = ContextFor(document);
    if (!context) return E_FAIL;
    // S_FALSE still counts as success under SUCCEEDED, so a caller must compare with S_OK to learn
    // whether a step was undone.
    return context->undo().Undo() ? S_OK : S_FALSE;
}

HRESULT EditFace::Redo(Document* document) {
    auto context = ContextFor(document);
    if (!context) return E_FAIL;
    return context->undo().Redo() ? S_OK : S_FALSE;
}

}  // namespace html
