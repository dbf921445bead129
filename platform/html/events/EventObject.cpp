/*
 * Holds the state of one firing and answers scripts from it. The constructor copies the view's
 * EventInit, so what a script writes stays in this object, where Cancelled later turns returnValue
 * into a yes or no.
 */
#include "platform/html/events/EventObject.h"

#include "platform/html/com/Objects.h"

namespace html {

std::u16string EventTypeOf(DISPID id) {
    switch (id) {
        case DISPID_HTMLDOCUMENTEVENTS2_ONCLICK:
            return u"click";
        case DISPID_HTMLDOCUMENTEVENTS2_ONDBLCLICK:
            return u"dblclick";
        case DISPID_HTMLDOCUMENTEVENTS2_ONKEYDOWN:
            return u"keydown";
        case DISPID_HTMLDOCUMENTEVENTS2_ONKEYPRESS:
            return u"keypress";
        case DISPID_HTMLDOCUMENTEVENTS2_ONKEYUP:
            return u"keyup";
        case DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEDOWN:
            return u"mousedown";
        case DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEMOVE:
            return u"mousemove";
        case DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEUP:
            return u"mouseup";
        case DISPID_HTMLDOCUMENTEVENTS2_ONCONTEXTMENU:
            return u"contextmenu";
        case DISPID_HTMLDOCUMENTEVENTS2_ONSELECTIONCHANGE:
            return u"selectionchange";
        default:
            return {};
    }
}

EventObject::EventObject(const EventInit& init) : init_(init), target_(init.target) {
    // The copied pointer is not counted; clearing it leaves target_ as the one way to the element.
    init_.target = nullptr;  // target_ holds it from here on
}

bool EventObject::Cancelled() const {
    // An empty variant would convert to false, so without this test an event whose returnValue
    // nobody set would count as cancelled.
    if (returnValue_.vt == VT_EMPTY || returnValue_.vt == VT_NULL) return false;
    Variant b;
    // An integer 0 converts to false and cancels, 1 does not; a value with no boolean reading
    // leaves the default action alone.
    if (FAILED(VariantChangeType(&b, &returnValue_, 0, VT_BOOL))) return false;
    return b.boolVal == VARIANT_FALSE;
}

HRESULT EventObject::get_srcElement(IHTMLElement** element) {
    return ElementObject::Out(target_.get(), element);
}

HRESULT EventObject::put_returnValue(VARIANT v) {
    // A script may pass its variable by reference. Copying that as it is would store a pointer
    // into the caller's storage, so the value behind it is copied.
    const VARIANT* value = v.vt == (VT_BYREF | VT_VARIANT) ? v.pvarVal : &v;
    return VariantCopy(&returnValue_, value);
}

HRESULT EventObject::get_returnValue(VARIANT* v) {
    if (!v) return E_INVALIDARG;
    return VariantCopy(v, &returnValue_);
}

HRESULT EventObject::put_cancelBubble(VARIANT_BOOL v) {
    // Any nonzero value counts as true: a 1 put here reads back as VARIANT_TRUE, -1.
    cancelBubble_ = v != VARIANT_FALSE;
    return S_OK;
}

HRESULT EventObject::put_keyCode(LONG v) {
    init_.keyCode = v;
    return S_OK;
}

HRESULT EventObject::get_type(BSTR* v) {
    if (!v) return E_INVALIDARG;
    // An unknown identifier gives an empty string and S_OK, not an error.
    std::u16string type = EventTypeOf(init_.id);
    *v = SysAllocStringLen(type.data(), static_cast<UINT>(type.size()));
    return *v ? S_OK : E_OUTOFMEMORY;
}

HRESULT EventObject::Flag(bool value, VARIANT_BOOL* out) {
    if (!out) return E_INVALIDARG;
    *out = value ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT EventObject::Number(LONG value, LONG* out) {
    if (!out) return E_INVALIDARG;
    *out = value;
    return S_OK;
}

}  // namespace html
