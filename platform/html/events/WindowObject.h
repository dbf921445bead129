#pragma once
// The document's window: what scripts and event sinks reach as
// `parentWindow`: the document, the event being fired, alert. The document's
// object owns the one window and cuts the window's link to it when it goes,
// so the window never keeps its document alive (scripts hold the window).
#include <functional>

#include "platform/com/ComObject.h"
#include "platform/html/dom/Document.h"
#include "platform/html/events/EventObject.h"

namespace html {

class WindowObject final : public com::ComObject<WindowObject, com::DispatchImpl<IHTMLWindow2>> {
  public:
    explicit WindowObject(Document* document) : document_(document) {}
    // The document's object is going; from now on `document` reads null.
    void Detach() { document_ = nullptr; }
    Document* document() const { return document_; }

    // Makes `event` the current one and gives back the one it replaces
    // (events fired from inside a handler nest).
    ComPtr<EventObject> SetEvent(ComPtr<EventObject> event);

    HRESULT get_document(IHTMLDocument2** document) override;
    HRESULT get_event(IHTMLEventObj** event) override;
    HRESULT alert(BSTR message) override;
    HRESULT get_window(IHTMLWindow2** self) override;

  private:
    Document* document_;
    ComPtr<EventObject> event_;
};

}  // namespace html
