/*
 * Collects the engine's editing interfaces for the current document and wraps the markup steps
 * that insertion commands share. The other functions use the interfaces in the MarkupTools they
 * are given without checking them, so GetMarkupTools, or a caller filling in what it needs, has to
 * succeed first. Each step runs only if the one before it succeeded, and the first failure is
 * returned.
 */
#include "editing/MarkupTools.h"

#include <string>

#include "host/EngineReferences.h"

namespace editing {

HRESULT GetMarkupTools(MarkupTools* tools) {
    if (!tools) return E_INVALIDARG;
    *tools = MarkupTools{};
    if (!host::EngineReady()) return E_FAIL;
    IHTMLDocument2* document = host::Engine().document.get();
    // Filled as a local and moved out at the end, so after a failure the caller holds the empty
    // set assigned above, not a partial one.
    MarkupTools t;
    HRESULT hr = document->QueryInterface(IID_PPV_ARGS(t.markup.put()));
    if (SUCCEEDED(hr)) hr = document->QueryInterface(IID_PPV_ARGS(t.display.put()));
    if (SUCCEEDED(hr)) hr = t.display->CreateDisplayPointer(t.pointer.put());
    if (SUCCEEDED(hr)) hr = t.display->GetCaret(t.caret.put());
    // A success code with a null pointer counts as failure, since the next step dereferences the
    // caret.
    if (SUCCEEDED(hr) && (!t.pointer || !t.caret)) hr = E_FAIL;
    if (SUCCEEDED(hr)) hr = t.caret->MoveDisplayPointerToCaret(t.pointer.get());
    if (FAILED(hr)) return hr;
    *tools = std::move(t);
    return S_OK;
}

HRESULT CreateElement(MarkupTools& tools, ELEMENT_TAG_ID tag, const std::u16string& attributes,
                      ComPtr<IHTMLElement>* element) {
    if (!element) return E_INVALIDARG;
    *element = nullptr;
    std::u16string text = attributes;  // the services take a writable string
    HRESULT hr =
        tools.markup->CreateElement(tag, text.empty() ? nullptr : text.data(), element->put());
    if (FAILED(hr)) return hr;
    return *element ? S_OK : E_FAIL;
}

HRESULT PointersAtRange(MarkupTools& tools, IHTMLTxtRange* range, ComPtr<IMarkupPointer>* start,
                        ComPtr<IMarkupPointer>* end) {
    HRESULT hr = tools.markup->CreateMarkupPointer(start->put());
    if (SUCCEEDED(hr)) hr = tools.markup->CreateMarkupPointer(end->put());
    if (SUCCEEDED(hr)) hr = tools.markup->MovePointersToRange(range, start->get(), end->get());
    return hr;
}

HRESULT CaretBeforeEnd(MarkupTools& tools, IMarkupPointer* pointer, IHTMLElement* element) {
    // The caret takes a display pointer, so the markup pointer moves first, the display pointer
    // follows it and the caret comes last. The caller's pointer no longer marks its old place
    // afterwards.
    HRESULT hr = pointer->MoveAdjacentToElement(element, ELEM_ADJ_BeforeEnd);
    if (SUCCEEDED(hr)) hr = tools.pointer->MoveToMarkupPointer(pointer, nullptr);
    if (SUCCEEDED(hr))
        hr = tools.caret->MoveCaretToPointer(tools.pointer.get(), TRUE,
                                             CARET_DIRECTION_INDETERMINATE);
    return hr;
}

}  // namespace editing
