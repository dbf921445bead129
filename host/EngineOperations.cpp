/*
 * Reads and changes the current document through the process-wide engine references, looking them
 * up afresh on every call so that nothing here outlives a navigation. Selection and markup go
 * through the document's own interfaces, engine commands through the browser's command target, and
 * caret work through display and markup pointers. Helpers turn a successful call that yields no
 * object into E_FAIL, so later steps can dereference what they were given.
 */
#include "host/EngineOperations.h"

#include "frame/CNSDIMenuFrameWnd.h"
#include "host/DesignAids.h"
#include "host/UndoUnit.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"
#include "platform/html/commands/CommandIds.h"

namespace host {
namespace {

IHTMLDocument2* Document() {
    // A borrowed pointer: the reference in Engine() keeps the document alive, so callers must not
    // release it.
    return EngineReady() ? Engine().document.get() : nullptr;
}

// The document's display services and its caret.
HRESULT Caret(IHTMLDocument2* doc, ComPtr<IDisplayServices>* display, ComPtr<IHTMLCaret>* caret) {
    HRESULT hr = doc->QueryInterface(IID_PPV_ARGS(display->put()));
    if (FAILED(hr)) return hr;
    hr = (*display)->GetCaret(caret->put());
    if (FAILED(hr)) return hr;
    // Success here guarantees a caret that both callers use without a further test.
    return *caret ? S_OK : E_FAIL;
}

HRESULT WriteDocument(IHTMLDocument2* doc, BSTR markup) {
    // The document's write takes an array of variants, here a single one at index 0.
    SAFEARRAY* texts = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    if (!texts) return E_OUTOFMEMORY;
    LONG index = 0;
    Variant text(std::u16string_view(markup ? markup : u""));
    // The array receives its own copy of the variant, so destroying the array and the local text
    // afterwards frees two separate strings.
    HRESULT hr = SafeArrayPutElement(texts, &index, &text);
    if (SUCCEEDED(hr)) hr = doc->write(texts);
    SafeArrayDestroy(texts);
    return hr;
}

}  // namespace

HRESULT GetSelectionRange(ComPtr<IHTMLTxtRange>* range) {
    if (!range) return E_INVALIDARG;
    *range = nullptr;
    IHTMLDocument2* doc = Document();
    if (!doc) return E_FAIL;
    ComPtr<IHTMLSelectionObject> selection;
    HRESULT hr = doc->get_selection(selection.put());
    if (FAILED(hr)) return hr;
    if (!selection) return E_FAIL;
    ComPtr<IDispatch> created;
    hr = selection->createRange(created.put());
    if (FAILED(hr)) return hr;
    if (!created) return E_FAIL;
    // A control selection gives a control range, which answers no text range.
    if (FAILED(created->QueryInterface(IHTMLTxtRange::iid, reinterpret_cast<void**>(range->put()))))
        return E_FAIL;
    return S_OK;
}

HRESULT ClearSelection() {
    IHTMLDocument2* doc = Document();
    if (!doc) return E_FAIL;
    ComPtr<IHTMLSelectionObject> selection;
    HRESULT hr = doc->get_selection(selection.put());
    if (FAILED(hr)) return hr;
    return selection ? selection->empty() : E_FAIL;
}

HRESULT ReadMarkup(bool bodyOnly, BSTR* markup) {
    if (!markup) return E_INVALIDARG;
    *markup = nullptr;
    IHTMLDocument2* doc = Document();
    if (!doc) return E_FAIL;
    ComPtr<IHTMLElement> element;
    HRESULT hr = bodyOnly ? doc->get_body(element.put()) : doc->get_documentElement(element.put());
    if (FAILED(hr)) return hr;
    if (!element) return E_FAIL;
    // The engine allocates the string and the caller must free it; until this call succeeds the
    // caller holds null.
    return element->get_innerHTML(markup);
}

HRESULT WriteMarkup(BSTR markup, bool bodyOnly) {
    IHTMLDocument2* doc = Document();
    if (!doc) return E_FAIL;
    // Declared ahead of the branch so that both ways of writing, early returns included, run
    // within the unit's lifetime.
    UndoUnit unit(doc);
    if (bodyOnly) {
        ComPtr<IHTMLElement> body;
        HRESULT hr = doc->get_body(body.put());
        if (SUCCEEDED(hr) && !body) hr = E_FAIL;
        return SUCCEEDED(hr) ? body->put_innerHTML(markup) : hr;
    }
    // Selecting everything first gives the delete command its target. Neither result is kept,
    // since the caller is told only how the write went.
    ExecCommand(html::IDM_SELECTALL);
    ExecCommand(html::IDM_DELETE);
    const HRESULT hr = WriteDocument(doc, markup);
    // The written document has a new body, without the grid the old one had.
    CNSDIMenuFrameWnd* frame = CNSDIMenuFrameWnd::Current();
    // The cookie is nonzero while a grid is attached, so a grid that is switched on but was not
    // attached is not added here.
    if (frame && frame->Settings().grid && frame->Settings().gridCookie) ApplyGrid(true);
    return hr;
}

HRESULT SetDesignMode(bool on) {
    IHTMLDocument2* doc = Document();
    if (!doc) return E_FAIL;
    // The recorded setting outlives the document: NEditor passes it back to this function when the
    // next document completes, which carries the mode across navigation.
    if (CNSDIMenuFrameWnd* frame = CNSDIMenuFrameWnd::Current()) frame->Settings().designMode = on;
    return doc->put_designMode(Bstr(on ? "On" : "Off").get());
}

bool IsDesignMode() {
    IHTMLDocument2* doc = Document();
    if (!doc) return false;
    Bstr mode;
    // An exact comparison, so a document reporting "Inherit" counts as not in design mode, just
    // like one reporting "Off".
    return SUCCEEDED(doc->get_designMode(mode.put())) && mode.Utf8() == "On";
}

HRESULT ExecCommand(DWORD id, VARIANT* in, VARIANT* out) {
    if (!EngineReady()) return E_FAIL;
    return Engine().commandTarget->Exec(&CGID_MSHTML, id, OLECMDEXECOPT_DONTPROMPTUSER, in, out);
}

HRESULT QueryCommand(DWORD id, DWORD* status) {
    if (!status) return E_INVALIDARG;
    *status = 0;
    if (!EngineReady()) return E_FAIL;
    OLECMD command{id, 0};
    HRESULT hr = Engine().commandTarget->QueryStatus(&CGID_MSHTML, 1, &command, nullptr);
    // The flags are copied only on success; after a failed query the caller sees 0, which reads as
    // neither supported nor enabled.
    if (SUCCEEDED(hr)) *status = command.cmdf;
    return hr;
}

HRESULT ElementAtCaret(ComPtr<IHTMLElement>* element) {
    if (!element) return E_INVALIDARG;
    *element = nullptr;
    IHTMLDocument2* doc = Document();
    if (!doc) return E_FAIL;
    ComPtr<IDisplayServices> display;
    ComPtr<IHTMLCaret> caret;
    HRESULT hr = Caret(doc, &display, &caret);
    if (FAILED(hr)) return hr;
    ComPtr<IDisplayPointer> pointer;
    hr = display->CreateDisplayPointer(pointer.put());
    if (FAILED(hr)) return hr;
    // The caret gives no element itself, so a display pointer is moved to it and asked instead.
    hr = caret->MoveDisplayPointerToCaret(pointer.get());
    if (FAILED(hr)) return hr;
    hr = pointer->GetFlowElement(element->put());
    if (FAILED(hr)) return hr;
    return *element ? S_OK : E_FAIL;
}

HRESULT PlaceCaretInElement(IHTMLElement* element) {
    IHTMLDocument2* doc = Document();
    if (!doc || !element) return E_FAIL;
    ComPtr<IMarkupServices> markup;
    HRESULT hr = doc->QueryInterface(IID_PPV_ARGS(markup.put()));
    if (FAILED(hr)) return hr;
    ComPtr<IMarkupPointer> place;
    hr = markup->CreateMarkupPointer(place.put());
    if (FAILED(hr)) return hr;
    // For a paragraph holding "text", this is the place between the opening tag and the first "t".
    hr = place->MoveAdjacentToElement(element, ELEM_ADJ_AfterBegin);
    if (FAILED(hr)) return hr;
    ComPtr<IDisplayServices> display;
    ComPtr<IHTMLCaret> caret;
    hr = Caret(doc, &display, &caret);
    if (FAILED(hr)) return hr;
    ComPtr<IDisplayPointer> pointer;
    hr = display->CreateDisplayPointer(pointer.put());
    if (FAILED(hr)) return hr;
    // A markup pointer marks a place in the document tree, while the caret accepts only a display
    // pointer, hence the conversion.
    hr = pointer->MoveToMarkupPointer(place.get(), nullptr);
    if (FAILED(hr)) return hr;
    // TRUE asks the engine to scroll the caret into view.
    return caret->MoveCaretToPointer(pointer.get(), TRUE, CARET_DIRECTION_INDETERMINATE);
}

}  // namespace host
