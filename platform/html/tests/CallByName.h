#pragma once
// Calls a member of a COM object by name through IDispatch, as a script
// does; the tests of the engine's COM faces share it.
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"

namespace html::tests {

// Arguments in call order; a property put passes DISPID_PROPERTYPUT as the
// named argument.
inline HRESULT Call(IUnknown* obj, const char16_t* name, WORD flags, std::vector<Variant> args,
                    VARIANT* result = nullptr) {
    ComPtr<IDispatch> disp;
    if (HRESULT hr = obj->QueryInterface(IID_PPV_ARGS(disp.put())); FAILED(hr)) return hr;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID id;
    if (HRESULT hr = disp->GetIDsOfNames(IID_NULL, names, 1, 0, &id); FAILED(hr)) return hr;
    std::vector<VARIANT> rev(args.rbegin(), args.rend());
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS p{rev.data(), nullptr, static_cast<UINT>(rev.size()), 0};
    if (flags & DISPATCH_PROPERTYPUT) p.rgdispidNamedArgs = &put, p.cNamedArgs = 1;
    return disp->Invoke(id, IID_NULL, 0, flags, &p, result, nullptr, nullptr);
}

}  // namespace html::tests
