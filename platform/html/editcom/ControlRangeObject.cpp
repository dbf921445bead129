/*
 * Translates calls on a control range from COM's signed indexes, out parameters and HRESULTs into
 * calls on the ControlRange it holds.
 */
#include "platform/html/editcom/ControlRangeObject.h"

#include "platform/html/com/Objects.h"
#include "platform/html/editcom/EditFace.h"

namespace html {

HRESULT ControlRangeObject::select() {
    return range_.select() ? S_OK : E_FAIL;
}

HRESULT ControlRangeObject::add(IHTMLElement* element) {
    Element* e = ElementObject::From(element);
    if (!e) return E_INVALIDARG;
    return range_.add(e) ? S_OK : E_INVALIDARG;
}

HRESULT ControlRangeObject::remove(LONG index) {
    if (index < 0) return E_INVALIDARG;
    return range_.remove(static_cast<size_t>(index)) ? S_OK : E_INVALIDARG;
}

HRESULT ControlRangeObject::item(LONG index, IHTMLElement** element) {
    if (!element) return E_POINTER;
    *element = nullptr;
    // The sign test runs before the cast, as -1 cast to size_t would become a huge index; with a
    // length of 2, only 0 and 1 pass.
    if (index < 0 || static_cast<size_t>(index) >= range_.length()) return E_INVALIDARG;
    return OutElement(range_.item(static_cast<size_t>(index)), element);
}

HRESULT ControlRangeObject::get_length(LONG* length) {
    if (!length) return E_POINTER;
    *length = static_cast<LONG>(range_.length());
    return S_OK;
}

}  // namespace html
