/*
 * Exposes a control range to COM callers, checking arguments before the range sees them. An
 * element that is not the engine's own and one the range refuses both give E_INVALIDARG.
 */
#include "platform/html/com/ControlRangeObject.h"

#include "platform/html/com/ElementObject.h"

namespace html {

HRESULT ControlRangeObject::select() {
    return range_.select() ? S_OK : E_FAIL;
}

HRESULT ControlRangeObject::add(IHTMLElement* element) {
    Element* e = ElementObject::ElementOf(element);
    if (!e) return E_INVALIDARG;
    return range_.add(e) ? S_OK : E_INVALIDARG;
}

HRESULT ControlRangeObject::remove(LONG index) {
    // Checked before the cast to size_t, where a negative index would become a huge one.
    if (index < 0) return E_INVALIDARG;
    return range_.remove(static_cast<size_t>(index)) ? S_OK : E_INVALIDARG;
}

HRESULT ControlRangeObject::item(LONG index, IHTMLElement** element) {
    if (!element) return E_INVALIDARG;
    *element = nullptr;
    // Index equal to the length is already out of range.
    if (index < 0 || static_cast<size_t>(index) >= range_.length()) return E_INVALIDARG;
    return ElementObject::Out(range_.item(static_cast<size_t>(index)), element);
}

HRESULT ControlRangeObject::get_length(LONG* length) {
    if (!length) return E_INVALIDARG;
    *length = static_cast<LONG>(range_.length());
    return S_OK;
}

}  // namespace html
