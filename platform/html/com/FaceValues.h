#pragma once
// The conversions every object of the COM face makes between its
// arguments and the engine's values, so each member answers alike: a null
// out-argument is E_INVALIDARG, a null BSTR is the empty string, tree
// errors become E_INVALIDARG or E_FAIL.
#include <string>
#include <string_view>

#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/html/dom/DomError.h"

namespace html {

inline std::u16string_view View(BSTR b) {
    return {b ? b : u"", b ? SysStringLen(b) : 0};
}

inline VARIANT_BOOL Vb(bool b) {
    return b ? VARIANT_TRUE : VARIANT_FALSE;
}

inline HRESULT OutText(std::u16string_view text, BSTR* out) {
    if (!out) return E_INVALIDARG;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// A VARIANT argument as text; empty, null and missing give nothing.
inline bool VariantText(const VARIANT& v, std::u16string* text) {
    if (v.vt == VT_EMPTY || v.vt == VT_NULL || com::IsMissing(v)) return false;
    Variant s;
    if (FAILED(VariantChangeType(&s, &v, 0, VT_BSTR))) return false;
    *text = std::u16string(View(s.bstrVal));
    return true;
}

// DomError to the HRESULT callers expect.
HRESULT ToHresult(DomError e);

}  // namespace html
