// The editor's side of `host`: commands, states, toolbars, tabs, the
// document and the design surface's input calls, each passed by name to
// the probe of the newest editor still placed (control/EditorProbe.h),
// which runs them inside the editor's module.
#include "control/EditorProbe.h"
#include "platform/com/Bstr.h"
#include "tools/curat-host/CuratHost.h"

// The target is looked up anew on each call, so calls follow whichever editor Target returns at
// that moment. A null result means the caller has no use for the returned value.
HRESULT CuratHost::CallProbe(const char16_t* name, std::vector<Variant> args, VARIANT* result) {
    ComPtr<IEditorAccess> access;
    IUnknown* target = Target();
    if (!target || FAILED(target->QueryInterface(IID_PPV_ARGS(access.put())))) {
        com::SetErrorDescription("no editor has been placed in the window");
        return E_FAIL;
    }
    ComPtr<IDispatch> probe;
    HRESULT hr = access->Probe(probe.put());
    if (FAILED(hr)) return hr;
    // The name is resolved on every call, so no DISPID is kept beyond the probe it came from. The
    // cast is needed because GetIDsOfNames takes non-const strings.
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID id = DISPID_UNKNOWN;
    if (FAILED(probe->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) {
        com::SetErrorDescription("the editor has no design surface yet");
        return E_FAIL;
    }
    // IDispatch expects arguments last to first: click(10, 20, 1) travels as 1, 20, 10. These are
    // plain VARIANT copies that own nothing, so args must stay alive until Invoke returns.
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    EXCEPINFO excep{};
    // Receives a result nobody asked for and frees it on return.
    Variant ignored;
    hr = probe->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                       result ? result : &ignored, &excep, nullptr);
    // The generic exception code is replaced by the probe's own, and its description becomes the
    // error text, so the script sees the actual cause.
    if (hr == DISP_E_EXCEPTION) {
        hr = excep.scode;
        if (excep.bstrDescription) com::SetErrorDescription(Bstr(excep.bstrDescription).Utf8());
    }
    // The strings in EXCEPINFO belong to the caller. The structure was zeroed before the call, so
    // without an exception these free null, which SysFreeString accepts.
    SysFreeString(excep.bstrDescription);
    SysFreeString(excep.bstrSource);
    SysFreeString(excep.bstrHelpFile);
    return hr;
}

namespace {

// v is taken by reference because the call that fills it is an argument of the same expression; it
// has finished by the time this body reads v. A result that is not an object gives a null *out
// with S_OK.
HRESULT TakeDispatch(HRESULT hr, Variant& v, IDispatch** out) {
    *out = nullptr;
    if (FAILED(hr)) return hr;
    // The reference moves to the caller without an AddRef, and v is marked empty so that its
    // destructor does not release it.
    if (v.vt == VT_DISPATCH) *out = std::exchange(v.pdispVal, nullptr), v.vt = VT_EMPTY;
    return S_OK;
}

// Stricter than TakeDispatch: a result that cannot be converted to a boolean is E_UNEXPECTED, with
// *out left false.
HRESULT TakeBool(HRESULT hr, Variant& v, VARIANT_BOOL* out) {
    *out = VARIANT_FALSE;
    if (FAILED(hr)) return hr;
    if (FAILED(v.ChangeType(VT_BOOL))) return E_UNEXPECTED;
    *out = v.boolVal;
    return S_OK;
}

}  // namespace

HRESULT CuratHost::command(LONG id) {
    return CallProbe(u"command", {Variant(int32_t(id))}, nullptr);
}

// The out pointer is checked before the probe is called, so a null one never reaches the editor.
HRESULT CuratHost::state(LONG id, IDispatch** state) {
    if (!state) return E_POINTER;
    Variant v;
    return TakeDispatch(CallProbe(u"state", {Variant(int32_t(id))}, &v), v, state);
}

HRESULT CuratHost::toolbarVisible(BSTR title, VARIANT_BOOL* visible) {
    if (!visible) return E_POINTER;
    Variant v;
    return TakeBool(CallProbe(u"toolbarVisible", {Variant(Bstr(title).View())}, &v), v, visible);
}

HRESULT CuratHost::currentTab(LONG* tab) {
    if (!tab) return E_POINTER;
    *tab = 0;
    Variant v;
    HRESULT hr = CallProbe(u"currentTab", {}, &v);
    // A result that is not a number leaves the tab at 0 and the call still succeeds.
    if (SUCCEEDED(hr) && SUCCEEDED(v.ChangeType(VT_I4))) *tab = v.lVal;
    return hr;
}

HRESULT CuratHost::document(IDispatch** document) {
    if (!document) return E_POINTER;
    Variant v;
    return TakeDispatch(CallProbe(u"document", {}, &v), v, document);
}

HRESULT CuratHost::dropDown(LONG id) {
    return CallProbe(u"dropDown", {Variant(int32_t(id))}, nullptr);
}

HRESULT CuratHost::choose(LONG id, BSTR item) {
    return CallProbe(u"choose", {Variant(int32_t(id)), Variant(Bstr(item).View())}, nullptr);
}

HRESULT CuratHost::listText(LONG id, BSTR* text) {
    if (!text) return E_POINTER;
    *text = nullptr;
    Variant v;
    HRESULT hr = CallProbe(u"listText", {Variant(int32_t(id))}, &v);
    if (FAILED(hr)) return hr;
    // Numbers and booleans are accepted as their text; only a value with no string form fails.
    if (FAILED(v.ChangeType(VT_BSTR))) return E_UNEXPECTED;
    *text = std::exchange(v.bstrVal, nullptr);
    // The string now belongs to the caller, who must free it, so v must no longer claim it.
    v.vt = VT_EMPTY;
    return S_OK;
}

HRESULT CuratHost::click(LONG x, LONG y, LONG button) {
    return CallProbe(u"click", {Variant(int32_t(x)), Variant(int32_t(y)), Variant(int32_t(button))},
                     nullptr);
}

HRESULT CuratHost::doubleClick(LONG x, LONG y) {
    return CallProbe(u"doubleClick", {Variant(int32_t(x)), Variant(int32_t(y))}, nullptr);
}

HRESULT CuratHost::drag(LONG x1, LONG y1, LONG x2, LONG y2) {
    return CallProbe(
        u"drag",
        {Variant(int32_t(x1)), Variant(int32_t(y1)), Variant(int32_t(x2)), Variant(int32_t(y2))},
        nullptr);
}

HRESULT CuratHost::type(BSTR text) {
    return CallProbe(u"type", {Variant(Bstr(text).View())}, nullptr);
}

// Two outcomes are kept apart: the HRESULT tells whether the call worked, and known carries the
// probe's yes or no.
HRESULT CuratHost::key(BSTR name, VARIANT_BOOL* known) {
    if (!known) return E_POINTER;
    Variant v;
    return TakeBool(CallProbe(u"key", {Variant(Bstr(name).View())}, &v), v, known);
}

HRESULT CuratHost::pointOf(BSTR text, VARIANT* point) {
    if (!point) return E_POINTER;
    // The caller's variant is handed straight to Invoke as the result, so it must start out empty;
    // the value keeps the type the probe gave it.
    VariantInit(point);
    return CallProbe(u"pointOf", {Variant(Bstr(text).View())}, point);
}

HRESULT CuratHost::selectTab(LONG index) {
    return CallProbe(u"selectTab", {Variant(int32_t(index))}, nullptr);
}

// Ownership is as in listText: the caller frees the string on success, and *text stays null on
// failure.
HRESULT CuratHost::windowText(LONG id, BSTR* text) {
    if (!text) return E_POINTER;
    *text = nullptr;
    Variant v;
    HRESULT hr = CallProbe(u"windowText", {Variant(int32_t(id))}, &v);
    if (FAILED(hr)) return hr;
    if (FAILED(v.ChangeType(VT_BSTR))) return E_UNEXPECTED;
    *text = std::exchange(v.bstrVal, nullptr);
    v.vt = VT_EMPTY;
    return S_OK;
}

HRESULT CuratHost::typeInto(LONG id, BSTR text) {
    return CallProbe(u"typeInto", {Variant(int32_t(id)), Variant(Bstr(text).View())}, nullptr);
}
