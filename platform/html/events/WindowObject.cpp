#include "platform/html/events/WindowObject.h"

#include "platform/html/com/FaceValues.h"
#include "platform/html/com/Objects.h"
#include "platform/html/services/PromptService.h"

namespace html {

ComPtr<EventObject> WindowObject::SetEvent(ComPtr<EventObject> event) {
    std::swap(event_, event);
    return event;
}

HRESULT WindowObject::get_document(IHTMLDocument2** document) {
    if (!document) return E_INVALIDARG;
    *document = nullptr;
    if (!document_) return S_OK;
    return DocumentObject::Wrap(document_)->QueryInterface(IID_PPV_ARGS(document));
}

HRESULT WindowObject::get_event(IHTMLEventObj** event) {
    if (!event) return E_INVALIDARG;
    *event = nullptr;
    if (!event_) return S_OK;
    return event_->QueryInterface(IID_PPV_ARGS(event));
}

HRESULT WindowObject::alert(BSTR message) {
    // A page's alert is a message box with the page's text, as browsers show
    // it; without an installed prompt service nobody sees it.
    PromptService::Get().Message(u"Message from webpage", View(message), MessageButtons::Ok,
                                 MessageIcon::Warning);
    return S_OK;
}

HRESULT WindowObject::get_window(IHTMLWindow2** self) {
    if (!self) return E_INVALIDARG;
    return QueryInterface(IID_PPV_ARGS(self));
}

}  // namespace html
