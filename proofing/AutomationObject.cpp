/*
 * Drives an automation server by name alone. Create turns a ProgID into a live object, and every
 * property read, property write and method call then goes through Invoke, which looks the name up
 * anew each time. Failures come back as an HRESULT, or as an empty object where an object was
 * asked for, so chained lookups need just one test at the end.
 */
#include "proofing/AutomationObject.h"

#include "platform/com/Activation.h"

namespace proofing {

AutomationObject AutomationObject::Create(const char16_t* progId) {
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(progId, &clsid))) return {};
    ComPtr<IDispatch> dispatch;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IDispatch, dispatch.put_void())))
        return {};
    return AutomationObject(std::move(dispatch));
}

HRESULT AutomationObject::Invoke(const char16_t* name, WORD flags, std::vector<Variant> args,
                                 Variant* result) const {
    // Lets calls on an empty object fail cleanly, so the result of a failed Object call can be
    // used without a check.
    if (!dispatch_) return E_POINTER;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID id;
    if (HRESULT hr = dispatch_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_SYSTEM_DEFAULT, &id);
        FAILED(hr))
        return hr;
    // IDispatch takes the arguments last first.
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    // The reversed copies are shallow: args still owns the strings and objects in them and has to
    // live until Invoke returns.
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    // IDispatch requires the new value of a property to be passed as a named argument with this
    // special id.
    if (flags & DISPATCH_PROPERTYPUT) params.rgdispidNamedArgs = &put, params.cNamedArgs = 1;
    return dispatch_->Invoke(id, IID_NULL, LOCALE_SYSTEM_DEFAULT, flags, &params,
                             result ? result->put() : nullptr, nullptr, nullptr);
}

HRESULT AutomationObject::Get(const char16_t* name, Variant* value) const {
    return Invoke(name, DISPATCH_PROPERTYGET, {}, value);
}

HRESULT AutomationObject::Put(const char16_t* name, Variant value) const {
    std::vector<Variant> args;
    args.push_back(std::move(value));
    return Invoke(name, DISPATCH_PROPERTYPUT, std::move(args), nullptr);
}

HRESULT AutomationObject::Call(const char16_t* name, std::vector<Variant> args,
                               Variant* result) const {
    return Invoke(name, DISPATCH_METHOD, std::move(args), result);
}

AutomationObject AutomationObject::FromResult(HRESULT hr, Variant& result) {
    // A successful call may still return a number, a string or a null object pointer; all of these
    // count as no object.
    if (FAILED(hr) || result.vt != VT_DISPATCH || !result.pdispVal) return {};
    return AutomationObject(ComPtr<IDispatch>(result.pdispVal));
}

AutomationObject AutomationObject::Object(const char16_t* name) const {
    Variant result;
    HRESULT hr = Get(name, &result);
    return FromResult(hr, result);
}

AutomationObject AutomationObject::Object(const char16_t* name, std::vector<Variant> args) const {
    Variant result;
    // By name alone a method cannot be told from a property with arguments, so both flags are
    // passed and the server picks.
    HRESULT hr = Invoke(name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, std::move(args), &result);
    return FromResult(hr, result);
}

}  // namespace proofing
