#pragma once
// One firing of a document event as scripts and sinks see it. Everything
// but returnValue, cancelBubble and keyCode is fixed when the view fires the
// event; the firer reads returnValue back to learn whether the default
// action was cancelled.
#include <string>

#include "platform/com/ComObject.h"
#include "platform/html/dom/Element.h"
#include "platform/html/events/EventInterfaces.h"

namespace html {

// What the view knows about an event when it fires it.
struct EventInit {
    DISPID id = DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEMOVE;
    Element* target = nullptr;  // the element under the point or with focus
    LONG clientX = 0;
    LONG clientY = 0;
    LONG button = 0;
    LONG keyCode = 0;
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
};

// "mousemove" for the onmousemove identifier; empty for one we do not know.
std::u16string EventTypeOf(DISPID id);

class EventObject final : public com::ComObject<EventObject, com::DispatchImpl<IHTMLEventObj>> {
  public:
    explicit EventObject(const EventInit& init);

    // returnValue was set to something that reads as false.
    bool Cancelled() const;

    HRESULT get_srcElement(IHTMLElement** element) override;
    HRESULT get_altKey(VARIANT_BOOL* v) override { return Flag(init_.alt, v); }
    HRESULT get_ctrlKey(VARIANT_BOOL* v) override { return Flag(init_.ctrl, v); }
    HRESULT get_shiftKey(VARIANT_BOOL* v) override { return Flag(init_.shift, v); }
    HRESULT put_returnValue(VARIANT v) override;
    HRESULT get_returnValue(VARIANT* v) override;
    HRESULT put_cancelBubble(VARIANT_BOOL v) override;
    HRESULT get_cancelBubble(VARIANT_BOOL* v) override { return Flag(cancelBubble_, v); }
    HRESULT put_keyCode(LONG v) override;
    HRESULT get_keyCode(LONG* v) override { return Number(init_.keyCode, v); }
    HRESULT get_button(LONG* v) override { return Number(init_.button, v); }
    HRESULT get_type(BSTR* v) override;
    HRESULT get_x(LONG* v) override { return Number(init_.clientX, v); }
    HRESULT get_y(LONG* v) override { return Number(init_.clientY, v); }
    HRESULT get_clientX(LONG* v) override { return Number(init_.clientX, v); }
    HRESULT get_clientY(LONG* v) override { return Number(init_.clientY, v); }

  private:
    static HRESULT Flag(bool value, VARIANT_BOOL* out);
    static HRESULT Number(LONG value, LONG* out);

    EventInit init_;
    Ref<Element> target_;  // keeps the element while a script holds the event
    Variant returnValue_;
    bool cancelBubble_ = false;
};

}  // namespace html
