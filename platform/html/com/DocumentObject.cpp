/*
 * Puts a scriptable COM face on a Document: calls convert their BSTR or VARIANT arguments, work on
 * document_ and wrap what comes back. Changes to the title, the markup and the style sheets hold a
 * ModelEdit while they run, and commands go through the EditContext found for the document. The
 * document points back here through a bare wrapper slot, set in the constructor and cleared in the
 * destructor. The window, scripts, behaviours and edit host are built when first asked for and
 * torn down in a fixed order.
 */
#include "platform/html/com/DocumentObject.h"

#include "platform/base/Utf.h"
#include "platform/html/behaviors/BehaviorHost.h"
#include "platform/html/behaviors/EditHost.h"
#include "platform/html/com/CollectionObject.h"
#include "platform/html/com/CommandTargetObject.h"
#include "platform/html/com/DisplayServicesObject.h"
#include "platform/html/com/ElementObject.h"
#include "platform/html/com/FaceValues.h"
#include "platform/html/com/MarkupServicesObject.h"
#include "platform/html/com/ModelEdit.h"
#include "platform/html/com/SelectionObject.h"
#include "platform/html/commands/CommandTarget.h"
#include "platform/html/docscript/DocumentScript.h"
#include "platform/html/dom/Encoding.h"
#include "platform/html/edit/EditContext.h"
#include "platform/html/events/DocumentEventSource.h"
#include "platform/html/events/DocumentEvents.h"
#include "platform/html/events/WindowObject.h"

namespace html {

// The object holds a reference to the document, but the document's wrapper slot is a plain
// pointer, so the two do not keep each other alive in a cycle.
DocumentObject::DocumentObject(Document* document) : document_(document) {
    document->set_wrapper(this);
    // Undo records every change from the object's birth on.
    EditContext::For(document)->AddSelectionObserver(this);
    events_ = com::MakeCom<DocumentEventSource>(GetUnknown());
}

DocumentObject::~DocumentObject() {
    // Existing can give null, and then there is no observer to take off; For is used elsewhere
    // without such a check.
    if (EditContext* context = EditContext::Existing(document_.get()))
        context->RemoveSelectionObserver(this);
    // Behaviours and scripts go first: they hold the window and elements.
    behaviors_.reset();
    editHost_.reset();
    scripts_.reset();
    // The window and the event source are reference counted and may be held elsewhere beyond this
    // point, so both are detached explicitly rather than just released.
    if (window_) window_->Detach();
    events_->Detach();
    document_->set_wrapper(nullptr);
}

// Returns the object already in the wrapper slot, or makes one whose constructor fills the slot.
// Once the last reference is gone the destructor empties the slot, and the next call builds a new
// object. A null document gives null.
ComPtr<DocumentObject> DocumentObject::Wrap(Document* document) {
    if (!document) return nullptr;
    // The slot is a void*, so the cast must name the very type that was stored: the constructor
    // passes `this` as DocumentObject*. Storing a base pointer instead would break this under
    // multiple inheritance.
    if (void* w = document->wrapper())
        return ComPtr<DocumentObject>(static_cast<DocumentObject*>(w));
    return com::MakeCom<DocumentObject>(document);
}

// Each request for markup services, display services or the command target makes a new object, so
// two requests give different pointers over the document's edit context. The connection point
// container is different: it is the one events_ object, so sinks registered through separate
// queries meet in the same place.
HRESULT DocumentObject::QueryInterface(REFIID riid, void** ppv) {
    // The services and the command target are objects of their own.
    auto tearOff = [&](auto object) {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        return object->QueryInterface(riid, ppv);
    };
    if (riid == IMarkupServices::iid)
        return tearOff(com::MakeCom<MarkupServicesObject>(EditContext::For(document_.get())));
    if (riid == IDisplayServices::iid)
        return tearOff(com::MakeCom<DisplayServicesObject>(EditContext::For(document_.get())));
    if (riid == IConnectionPointContainer::iid) return events_->QueryInterface(riid, ppv);
    if (riid == IOleCommandTarget::iid)
        return tearOff(com::MakeCom<CommandTargetObject>(EditContext::For(document_.get())));
    return ComObject::QueryInterface(riid, ppv);
}

HRESULT DocumentObject::get_all(IHTMLElementCollection** all) {
    return CollectionObject::Out(document_->All(), all);
}
HRESULT DocumentObject::get_body(IHTMLElement** body) {
    return ElementObject::Out(document_->body(), body);
}
HRESULT DocumentObject::get_documentElement(IHTMLElement** root) {
    return ElementObject::Out(document_->documentElement(), root);
}
HRESULT DocumentObject::get_anchors(IHTMLElementCollection** anchors) {
    return CollectionObject::Out(document_->Anchors(), anchors);
}
HRESULT DocumentObject::get_title(BSTR* v) {
    return OutText(document_->title(), v);
}
HRESULT DocumentObject::put_title(BSTR v) {
    ModelEdit step(document_.get());
    document_->set_title(View(v));
    return S_OK;
}
HRESULT DocumentObject::get_readyState(BSTR* v) {
    return OutText(document_->readyState(), v);
}
HRESULT DocumentObject::get_designMode(BSTR* v) {
    return OutText(document_->designMode(), v);
}
// The mode is read back from the document after the set instead of comparing `v`, so what starts
// the edit host is the mode the document took on, not the caller's spelling.
HRESULT DocumentObject::put_designMode(BSTR v) {
    HRESULT hr = ToHresult(document_->set_designMode(View(v)));
    // The editor starts: its host is asked for at once, as the platform's
    // engine does, so the host knows it is in charge before the first drag.
    if (SUCCEEDED(hr) && document_->designMode() == u"On") editHost().Prepare();
    return hr;
}
HRESULT DocumentObject::get_URL(BSTR* v) {
    return OutText(document_->url(), v);
}
HRESULT DocumentObject::put_URL(BSTR v) {
    document_->set_url(std::u16string(View(v)));
    return S_OK;
}

HRESULT DocumentObject::get_charset(BSTR* v) {
    return OutText(base::Utf8ToUtf16(document_->charset()), v);
}
// Resolves the label to a known encoding and stores that encoding's name, so get_charset may
// return another spelling than was put. An unknown label leaves the charset as it was.
HRESULT DocumentObject::put_charset(BSTR v) {
    std::optional<Encoding> encoding = EncodingForLabel(base::Utf16ToUtf8(View(v)));
    if (!encoding) return E_INVALIDARG;
    document_->set_charset(std::string(encoding->name));
    return S_OK;
}

// Joins all the elements into one string before the document is touched. An element that cannot be
// read or has the wrong type therefore fails with nothing written, and markup split over
// arguments, such as "<b" and ">x", reaches Write whole.
HRESULT DocumentObject::write(SAFEARRAY* texts) {
    if (!texts) return E_INVALIDARG;
    VARTYPE vt = VT_EMPTY;
    SafeArrayGetVartype(texts, &vt);
    // These starting bounds describe an empty array, so if a bound cannot be read the loop can run
    // zero times. An array with bounds 0 and 2 gives three passes; an empty one still calls Write,
    // with an empty string.
    LONG lo = 0, hi = -1;
    SafeArrayGetLBound(texts, 1, &lo);
    SafeArrayGetUBound(texts, 1, &hi);
    std::u16string markup;
    for (LONG i = lo; i <= hi; ++i) {
        if (vt == VT_VARIANT) {
            Variant v;
            if (FAILED(SafeArrayGetElement(texts, &i, v.put()))) return E_INVALIDARG;
            std::u16string part;
            if (VariantText(v, &part)) markup += part;
        } else if (vt == VT_BSTR) {
            BSTR b = nullptr;
            if (FAILED(SafeArrayGetElement(texts, &i, &b))) return E_INVALIDARG;
            markup += View(b);
            // SafeArrayGetElement returns a copy of the string, which belongs to this loop and
            // must be freed on each pass.
            SysFreeString(b);
        } else {
            return E_INVALIDARG;
        }
    }
    ModelEdit step(document_.get());
    document_->Write(markup);
    return S_OK;
}

HRESULT DocumentObject::writeText(VARIANT text) {
    // An array goes through the element-by-element path of write; other values become a single
    // string below.
    if ((text.vt & VT_ARRAY) && text.parray) return write(text.parray);
    std::u16string markup;
    VariantText(text, &markup);
    ModelEdit step(document_.get());
    document_->Write(markup);
    return S_OK;
}

HRESULT DocumentObject::createElement(BSTR tag, IHTMLElement** element) {
    if (!element) return E_INVALIDARG;
    *element = nullptr;
    Ref<Element> e = document_->CreateElement(View(tag));
    if (!e) return E_INVALIDARG;
    return ElementObject::Out(e.get(), element);
}

HRESULT DocumentObject::createStyleSheet(BSTR href, LONG index, IDispatch** sheet) {
    Ref<Element> link;
    {
        // The inner block ends the ModelEdit once the link is made, before the result is checked
        // or wrapped. The sheet is created even when the caller passes no place to receive it.
        ModelEdit step(document_.get());
        link = document_->CreateStyleSheet(View(href), index);
    }
    if (!link) return E_FAIL;
    if (!sheet) return S_OK;
    return ElementObject::Out(link.get(), sheet);
}

HRESULT DocumentObject::getElementsByTagName(BSTR tag, IHTMLElementCollection** result) {
    return CollectionObject::Out(document_->GetElementsByTagName(View(tag)), result);
}

HRESULT DocumentObject::getElementById(BSTR id, IHTMLElement** element) {
    return ElementObject::Out(document_->GetElementById(View(id)), element);
}

// Makes a new selection object for each call; what the objects share is the edit context.
HRESULT DocumentObject::get_selection(IHTMLSelectionObject** selection) {
    if (!selection) return E_INVALIDARG;
    *selection = nullptr;
    return com::MakeCom<SelectionObject>(EditContext::For(document_.get()))
        ->QueryInterface(IID_PPV_ARGS(selection));
}

namespace {

// The command behind a script's name; false for one the engine lacks.
bool Named(BSTR command, CommandTarget::Named* out) {
    return CommandTarget::FromName(View(command), out);
}

}  // namespace

// Tells four outcomes apart. An unknown name returns OLECMDERR_E_NOTSUPPORTED, a disabled command
// returns S_OK with `ret` false, another failure returns its own code with `ret` false, and
// success sets `ret` true. `ret` may be null, in which case a script cannot tell a disabled
// command from one that ran.
HRESULT DocumentObject::execCommand(BSTR command, VARIANT_BOOL showUI, VARIANT value,
                                    VARIANT_BOOL* ret) {
    if (ret) *ret = VARIANT_FALSE;
    CommandTarget::Named c;
    if (!Named(command, &c)) return OLECMDERR_E_NOTSUPPORTED;
    HRESULT hr = CommandTargetObject::Run(*EditContext::For(document_.get()), c.group, c.id,
                                          showUI != VARIANT_FALSE, &value, nullptr);
    // A command that does not apply now is no error to a script: it did
    // nothing, and says so.
    if (hr == OLECMDERR_E_DISABLED) return S_OK;
    if (FAILED(hr)) return hr;
    if (ret) *ret = VARIANT_TRUE;
    return S_OK;
}

namespace {

// Shared body of the flag queries: looks the command up, gets its status once and lets `pick`
// choose the field to report. `ret` is set to false before the lookup, so it has a defined value
// even when the name is unknown.
template <class Pick>
HRESULT QueryFlag(Document* document, BSTR command, VARIANT_BOOL* ret, Pick pick) {
    if (!ret) return E_INVALIDARG;
    *ret = VARIANT_FALSE;
    CommandTarget::Named c;
    if (!Named(command, &c)) return OLECMDERR_E_NOTSUPPORTED;
    CommandStatus s = CommandTarget::Status(*EditContext::For(document), c.group, c.id);
    *ret = Vb(pick(s));
    return S_OK;
}

}  // namespace

HRESULT DocumentObject::queryCommandEnabled(BSTR command, VARIANT_BOOL* ret) {
    return QueryFlag(document_.get(), command, ret,
                     [](const CommandStatus& s) { return s.enabled; });
}

HRESULT DocumentObject::queryCommandState(BSTR command, VARIANT_BOOL* ret) {
    return QueryFlag(document_.get(), command, ret,
                     [](const CommandStatus& s) { return s.latched; });
}

// Asking about an unknown name is a fair question here, so the not-supported error becomes S_OK.
// The answer is already in place, because QueryFlag wrote false before it looked the name up. A
// null `ret` still fails.
HRESULT DocumentObject::queryCommandSupported(BSTR command, VARIANT_BOOL* ret) {
    HRESULT hr = QueryFlag(document_.get(), command, ret,
                           [](const CommandStatus& s) { return s.supported; });
    return hr == OLECMDERR_E_NOTSUPPORTED ? S_OK : hr;
}

HRESULT DocumentObject::queryCommandIndeterm(BSTR command, VARIANT_BOOL* ret) {
    return QueryFlag(document_.get(), command, ret,
                     [](const CommandStatus& s) { return s.indeterminate; });
}

HRESULT DocumentObject::queryCommandValue(BSTR command, VARIANT* ret) {
    if (!ret) return E_INVALIDARG;
    // Starts the result as VT_EMPTY without freeing anything, as `ret` is purely an output. An
    // unknown name therefore returns with an empty value beside its error.
    VariantInit(ret);
    CommandTarget::Named c;
    if (!Named(command, &c)) return OLECMDERR_E_NOTSUPPORTED;
    HRESULT hr = CommandTargetObject::Value(*EditContext::For(document_.get()), c.group, c.id, ret);
    return hr == OLECMDERR_E_DISABLED ? S_OK : hr;
}

HRESULT DocumentObject::get_Script(IDispatch** script) {
    if (!script) return E_INVALIDARG;
    return scripts().Object(script);
}

HRESULT DocumentObject::get_parentWindow(IHTMLWindow2** window) {
    if (!window) return E_INVALIDARG;
    // `this->` is needed because the parameter hides the method of the same name.
    return this->window()->QueryInterface(IID_PPV_ARGS(window));
}

// Called by the edit context because the constructor registered this object as an observer; passes
// the change on as a document event.
void DocumentObject::SelectionDidChange(EditContext&) {
    DocumentEvents::Fire(document_.get(), {.id = DISPID_HTMLDOCUMENTEVENTS2_ONSELECTIONCHANGE});
}

com::ConnectionPoint* DocumentObject::eventPoint() const {
    return events_->point();
}

// Returns a plain pointer without adding a reference. A caller that keeps the window beyond the
// life of this object must take its own.
WindowObject* DocumentObject::window() {
    if (!window_) window_ = com::MakeCom<WindowObject>(document_.get());
    return window_.get();
}

// The scripts are given a bare pointer to this object, which is one more reason the destructor
// must drop them while the object is still whole.
DocumentScript& DocumentObject::scripts() {
    if (!scripts_) scripts_ = std::make_unique<DocumentScript>(this);
    return *scripts_;
}

BehaviorHost& DocumentObject::behaviors() {
    if (!behaviors_) behaviors_ = std::make_unique<BehaviorHost>();
    return *behaviors_;
}

EditHost& DocumentObject::editHost() {
    if (!editHost_) editHost_ = std::make_unique<EditHost>();
    return *editHost_;
}

}  // namespace html
