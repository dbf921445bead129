#include "host/EngineOperations.h"

#include "platform/base/Tick.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"

namespace host {
namespace {

IHTMLDocument2* Document() {
    return EngineReady() ? Engine().document.get() : nullptr;
}

// One undo step around several edits, titled with the tick count as the
// engine's undo list shows it.
class UndoUnit {
  public:
    explicit UndoUnit(IHTMLDocument2* doc) {
        if (FAILED(
                doc->QueryInterface(IMarkupServices::iid, reinterpret_cast<void**>(markup_.put()))))
            return;
        Bstr title(std::to_string(static_cast<int32_t>(GetTickCount())));
        if (FAILED(markup_->BeginUndoUnit(title.get()))) markup_ = nullptr;
    }
    ~UndoUnit() {
        if (markup_) markup_->EndUndoUnit();
    }
    UndoUnit(const UndoUnit&) = delete;
    UndoUnit& operator=(const UndoUnit&) = delete;

  private:
    ComPtr<IMarkupServices> markup_;
};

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
    return element->get_innerHTML(markup);
}

HRESULT WriteMarkup(BSTR markup, bool bodyOnly) {
    IHTMLDocument2* doc = Document();
    if (!doc) return E_FAIL;
    UndoUnit unit(doc);
    if (bodyOnly) {
        ComPtr<IHTMLElement> body;
        HRESULT hr = doc->get_body(body.put());
        if (FAILED(hr)) return hr;
        if (!body) return E_FAIL;
        return body->put_innerHTML(markup);
    }
    SAFEARRAY* texts = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    if (!texts) return E_OUTOFMEMORY;
    LONG index = 0;
    Variant text;
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(markup ? markup : u"");
    HRESULT hr = SafeArrayPutElement(texts, &index, &text);
    if (SUCCEEDED(hr)) hr = doc->write(texts);
    SafeArrayDestroy(texts);
    return hr;
}

HRESULT SetDesignMode(bool on) {
    IHTMLDocument2* doc = Document();
    if (!doc) return E_FAIL;
    return doc->put_designMode(Bstr(on ? "On" : "Off").get());
}

bool IsDesignMode() {
    IHTMLDocument2* doc = Document();
    if (!doc) return false;
    Bstr mode;
    return SUCCEEDED(doc->get_designMode(mode.put())) && mode.Utf8() == "On";
}

}  // namespace host
