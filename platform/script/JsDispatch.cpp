/*
 * Makes a JavaScript value callable from COM by late binding: the value sits in a numbered slot of
 * the context's bridge, and a call pushes it back onto the duktape stack. GetIDsOfNames turns a
 * name into a DISPID through the bridge, and Invoke turns the id back into the name before it
 * touches the object. Script work done for COM callers runs inside ScriptContext::Protected, so a
 * throw comes out as an HRESULT.
 */
#include "platform/script/JsDispatch.h"

#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/script/DispatchBridge.h"
#include "platform/script/JsText.h"
#include "platform/script/ScriptContext.h"

namespace script {
namespace {

// Answered only by JsDispatch, so that an object coming back from COM can be
// recognised as one of ours.
constexpr IID kJsDispatchIid = com::MakeGuid("6C1F3E0A-9D47-4B52-A8E3-2F5D7B91C604");

}  // namespace

ComPtr<JsDispatch> JsDispatch::Create(ScriptContext& context, duk_context* ctx, duk_idx_t idx) {
    uint32_t slot = context.bridge().Store(ctx, idx);
    return com::MakeCom<JsDispatch>(context.link(), slot);
}

JsDispatch* JsDispatch::From(IDispatch* object) {
    void* found = nullptr;
    if (!object || FAILED(object->QueryInterface(kJsDispatchIid, &found)) || !found) return nullptr;
    auto* js = static_cast<JsDispatch*>(found);
    // Gives back the reference QueryInterface added, so the result is borrowed and stays valid
    // while the caller holds `object`.
    js->Release();
    return js;
}

JsDispatch::JsDispatch(std::shared_ptr<ContextLink> link, uint32_t slot)
    : link_(std::move(link)), slot_(slot) {}

JsDispatch::~JsDispatch() {
    // With the context gone there is no slot left to free. A failure of the drop is ignored, since
    // a destructor has nobody to report it to.
    if (ScriptContext* context = link_->context)
        context->Protected([&](duk_hthread* ctx) { context->bridge().Drop(ctx, slot_); }, nullptr);
}

ScriptContext* JsDispatch::context() const {
    return link_->context;
}

void* JsDispatch::FindInterface(REFIID riid) {
    if (riid == kJsDispatchIid) return this;
    return ComObject::FindInterface(riid);
}

HRESULT JsDispatch::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT JsDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT JsDispatch::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (!ids || (count && !names)) return E_INVALIDARG;
    // Filled before the later returns, so a caller that ignores the HRESULT finds DISPID_UNKNOWN
    // rather than garbage.
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    if (count == 0) return S_OK;
    if (!names[0]) return DISP_E_UNKNOWNNAME;
    ScriptContext* context = link_->context;
    if (!context) return E_UNEXPECTED;
    std::u16string_view name(names[0]);
    bool known = false;
    HRESULT hr = context->Protected(
        [&](duk_hthread* ctx) {
            context->bridge().PushStored(ctx, slot_);
            detail::PushUtf16(ctx, name);
            known = duk_has_prop(ctx, -2);
        },
        nullptr);
    // A throw during the lookup reads the same as a missing name, and no id is handed out.
    if (FAILED(hr) || !known) return DISP_E_UNKNOWNNAME;
    ids[0] = context->bridge().IdOfName(name);
    return count > 1 ? DISP_E_UNKNOWNNAME : S_OK;  // JS functions have no named parameters
}

HRESULT JsDispatch::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                           EXCEPINFO* excep, UINT* argErr) {
    ScriptContext* context = link_->context;
    if (!context) return E_UNEXPECTED;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    if (!params) params = &none;
    if (params->cNamedArgs > params->cArgs || (params->cArgs && !params->rgvarg))
        return E_INVALIDARG;
    const bool put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    // A put carries its value as its one argument, by convention named DISPID_PROPERTYPUT, so
    // named arguments pass for puts alone.
    if (!put && params->cNamedArgs) return DISP_E_NONAMEDARGS;
    if (put && params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
    const std::u16string* name = nullptr;
    if (id == DISPID_VALUE && put) return DISP_E_MEMBERNOTFOUND;  // an object has no value to set
    if (id != DISPID_VALUE) {
        name = context->bridge().NameOfId(id);
        if (!name) return DISP_E_MEMBERNOTFOUND;
    }
    if (argErr) *argErr = 0;

    DispatchBridge& bridge = context->bridge();
    // Holds refusals decided inside the body: returning from the lambda is success to Protected,
    // whose own result reports what was thrown.
    HRESULT outcome = S_OK;
    Variant value;
    ScriptError error;
    HRESULT hr = context->Protected(
        [&](duk_hthread* ctx) {
            // Throws when the stack cannot grow, so it belongs inside the protected call.
            duk_require_stack(ctx, static_cast<duk_idx_t>(params->cArgs) + 8);
            bridge.PushStored(ctx, slot_);  // [object]
            if (put) {
                detail::PushUtf16(ctx, *name);
                bridge.PushVariant(ctx, params->rgvarg[0]);
                duk_put_prop(ctx, -3);
                return;
            }
            if (name) {
                detail::PushUtf16(ctx, *name);
                duk_get_prop(ctx, -2);
                duk_swap_top(ctx, -2);  // [member object]: the object is `this`
            } else {
                duk_push_undefined(ctx);  // [object undefined]: called as itself
            }
            // When a caller sets both METHOD and PROPERTYGET, a callable member is called and
            // anything else falls through to the plain read.
            if ((flags & DISPATCH_METHOD) && duk_is_callable(ctx, -2)) {
                // COM stores arguments last first, so walking down restores script order: rgvarg
                // {3, 2} pushes 2, then 3, giving add(a, b) a = 2 and b = 3.
                for (UINT i = params->cArgs; i-- > 0;) bridge.PushVariant(ctx, params->rgvarg[i]);
                duk_call_method(ctx, static_cast<duk_idx_t>(params->cArgs));
            } else if (name && duk_is_callable(ctx, -2)) {
                // A function member is a method, as on every object of ours:
                // another context's bridge then gives a function that calls it,
                // where the function itself would reach it as an object.
                outcome = DISP_E_MEMBERNOTFOUND;
                return;
            } else if (!(flags & DISPATCH_PROPERTYGET) || params->cArgs) {
                outcome =
                    (flags & DISPATCH_PROPERTYGET) ? DISP_E_BADPARAMCOUNT : DISP_E_MEMBERNOTFOUND;
                return;
            } else {
                // Drops the top slot, leaving the member, or the object itself for DISPID_VALUE,
                // where ToVariant reads it.
                duk_pop(ctx);
                if (!name) duk_to_string(ctx, -1);  // the value of an object is its text
            }
            // Converting can throw, as for an array that contains itself, so it stays protected
            // and fills a local; the caller's VARIANT is written after success.
            if (result) bridge.ToVariant(ctx, -1, &value);
        },
        &error);
    if (FAILED(hr)) {
        if (excep) {
            *excep = EXCEPINFO{};
            // A code the error carries from a failed COM call is kept; a plain script error
            // becomes E_FAIL. The caller frees both strings.
            excep->scode = error.hresult ? error.hresult : E_FAIL;
            excep->bstrSource = Bstr("script").Detach();
            excep->bstrDescription = Bstr(std::string_view(error.ToString())).Detach();
        }
        return DISP_E_EXCEPTION;
    }
    if (FAILED(outcome)) return outcome;
    if (result) value.Detach(result);
    return S_OK;
}

}  // namespace script
