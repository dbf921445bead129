/*
 * Lets scripts in a Duktape context use IDispatch objects, and turns script values into VARIANTs
 * for the calls. PushDispatch wraps an object in a Proxy whose target carries hidden pointers and
 * caches, and the traps turn reads, writes and `in` tests into GetIDsOfNames and Invoke. Reading a
 * method yields a function served by CallMember; ToVariant and PushVariant convert arguments and
 * results. byIdentity_ and byProxy_ list the live wrappers, each holding one reference until
 * Finalize or ReleaseAll gives it back. Script objects going the other way are kept reachable in
 * numbered stash slots. Install must run before the first object is wrapped, because wrappers take
 * their handler from the stash.
 */
#include "platform/script/DispatchBridge.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/base/Utf.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/com/DispatchTable.h"
#include "platform/script/JsDispatch.h"
#include "platform/script/JsText.h"
#include "platform/script/ScriptContext.h"

namespace script {
namespace {

// On a Proxy's target.
constexpr const char* kObject = DUK_HIDDEN_SYMBOL("object");      // the IDispatch
// The key of the wrapper's entry in byIdentity_, kept so that Finalize can find it.
constexpr const char* kIdentity = DUK_HIDDEN_SYMBOL("identity");  // its IUnknown
// Lets a later push of the same object return the same Proxy. Proxy and target thus refer to each
// other, so reference counting alone cannot free them and a collection pass is needed; see
// Collect.
constexpr const char* kProxy = DUK_HIDDEN_SYMBOL("proxy");
// Filled by TrapGet once a plain property read has shown that a name needs a call.
constexpr const char* kMethods = DUK_HIDDEN_SYMBOL("methods");  // name -> member function
constexpr const char* kIds = DUK_HIDDEN_SYMBOL("ids");          // name -> DISPID
// On a member function.
constexpr const char* kTarget = DUK_HIDDEN_SYMBOL("target");
constexpr const char* kDispid = DUK_HIDDEN_SYMBOL("dispid");
constexpr const char* kName = DUK_HIDDEN_SYMBOL("name");
// In the global stash.
constexpr const char* kHandler = DUK_HIDDEN_SYMBOL("comHandler");
// Slot number -> script object, for Store, PushStored and Drop.
constexpr const char* kStored = DUK_HIDDEN_SYMBOL("storedObjects");

// Nesting beyond this in an array handed to COM is a cycle or an attack.
constexpr int kMaxArrayDepth = 32;
// Larger arrays (a sparse `a[1e9] = 1`) would exhaust memory outside the
// script's budget.
constexpr duk_size_t kMaxArrayLength = duk_size_t{1} << 20;

DispatchBridge& BridgeOf(duk_context* ctx) {
    return ScriptContext::From(ctx)->bridge();
}

// Frees what a failed Invoke left in the EXCEPINFO.
struct Excep {
    // Zeroed, so the destructor can run after a call that filled nothing: SysFreeString ignores
    // null.
    EXCEPINFO info{};
    ~Excep() {
        SysFreeString(info.bstrSource);
        SysFreeString(info.bstrDescription);
        SysFreeString(info.bstrHelpFile);
    }
};

// Arguments a, b, c go out as rgvarg = {c, b, a}. `result` may be null, as it is for a write. The
// outcome is returned unthrown, because callers treat some failures as answers.
HRESULT CallInvoke(IDispatch* object, DISPID id, WORD flags, const std::vector<Variant>& args,
                   bool put, Variant* result, Excep* excep) {
    // rgvarg holds the arguments last first; shallow copies, args keeps ownership.
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    // IDispatch wants the new value of a property put passed as a named argument with this id.
    DISPID namedPut = DISPID_PROPERTYPUT;
    DISPPARAMS params{reversed.data(), put ? &namedPut : nullptr,
                      static_cast<UINT>(reversed.size()), put ? 1u : 0u};
    UINT argErr = 0;
    return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                          result ? result->put() : nullptr, &excep->info, &argErr);
}

// The wording for failures that come without a description of their own. ThrowFailure appends the
// number, so codes that end up as "failed" can still be told apart.
const char* DescribeCode(HRESULT hr) {
    switch (hr) {
        case E_INVALIDARG:
            return "invalid argument";
        case E_NOTIMPL:
            return "not implemented";
        case E_POINTER:
            return "invalid pointer";
        case E_NOINTERFACE:
            return "interface not supported";
        case E_ACCESSDENIED:
            return "access denied";
        case E_OUTOFMEMORY:
            return "out of memory";
        case E_UNEXPECTED:
            return "unexpected failure";
        case DISP_E_MEMBERNOTFOUND:
            return "member not found";
        case DISP_E_UNKNOWNNAME:
            return "object does not support this property or method";
        case DISP_E_TYPEMISMATCH:
            return "type mismatch";
        case DISP_E_PARAMNOTFOUND:
            return "argument not optional";
        case DISP_E_BADPARAMCOUNT:
            return "wrong number of arguments";
        case DISP_E_OVERFLOW:
            return "overflow";
        case DISP_E_BADINDEX:
            return "invalid index";
        default:
            return "failed";
    }
}

// Reads the pointer Finalize sets to null, and throws into the script when it is null, so callers
// may use the result unchecked. The reference is borrowed from the wrapper, and the value stack is
// left as it was.
IDispatch* ObjectOfTarget(duk_context* ctx, duk_idx_t target) {
    duk_get_prop_string(ctx, target, kObject);
    auto* object = static_cast<IDispatch*>(duk_get_pointer(ctx, -1));
    duk_pop(ctx);
    if (!object) DispatchBridge::Throw(ctx, DUK_ERR_TYPE_ERROR, "the object has been released");
    return object;
}

// GetIDsOfNames for one name; false when the object does not know it.
bool IdOf(IDispatch* object, const std::u16string& name, DISPID* id) {
    // GetIDsOfNames takes non-const text, hence the copy.
    std::u16string copy = name;
    LPOLESTR names[1] = {copy.data()};
    return SUCCEEDED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, id));
}

std::u16string KeyText(duk_context* ctx, duk_idx_t idx);

// GetIDsOfNames through a cache on the target: identifiers are fixed for an
// object's life, and the lookup by name is the dearest part of a member access.
bool CachedIdOf(duk_context* ctx, duk_idx_t target, duk_idx_t key, IDispatch* object, DISPID* id) {
    // `target` and `key` must be absolute indexes (the traps pass 0 and 1), since the pushes below
    // would shift relative ones. Both ways out leave the stack as it was. Failed lookups are not
    // cached, so the object is asked again next time.
    if (duk_get_prop_string(ctx, target, kIds)) {
        duk_dup(ctx, key);
        // Takes the key off and puts the id, or undefined, in its place; the result tells whether
        // the name was there.
        if (duk_get_prop(ctx, -2)) {
            *id = duk_get_int(ctx, -1);
            duk_pop_2(ctx);
            return true;
        }
        duk_pop(ctx);
    } else {
        duk_pop(ctx);
        duk_push_bare_object(ctx);  // no prototype: "toString" is not a cached name
        duk_dup_top(ctx);
        duk_put_prop_string(ctx, target, kIds);
    }
    // [ids]
    if (!IdOf(object, KeyText(ctx, key), id)) {
        duk_pop(ctx);
        return false;
    }
    // The stack is now [ids key id], so the table to write to is at -3.
    duk_dup(ctx, key);
    duk_push_int(ctx, *id);
    duk_put_prop(ctx, -3);
    duk_pop(ctx);
    return true;
}

// For a value that is no string Duktape returns null, which gives an empty text.
std::u16string KeyText(duk_context* ctx, duk_idx_t idx) {
    duk_size_t len = 0;
    const char* bytes = duk_get_lstring(ctx, idx, &len);
    return detail::DecodeFromDuktape(std::string_view(bytes ? bytes : "", len));
}

// Duktape counts symbols as strings, and the hidden keys above are symbols, so both tests are
// needed. Whatever fails here goes to the target and is never sent to the COM object as a member
// name.
bool IsPlainKey(duk_context* ctx, duk_idx_t idx) {
    return duk_is_string(ctx, idx) && !duk_is_symbol(ctx, idx);
}

}  // namespace

DispatchBridge::~DispatchBridge() {
    ReleaseAll();
}

// One handler serves all wrappers of the context. It lives in the global stash, which scripts
// cannot reach.
void DispatchBridge::Install(duk_context* ctx) {
    duk_push_global_stash(ctx);
    duk_push_bare_object(ctx);  // traps only, none inherited
    // The counts fix each trap's frame: target at 0, key at 1, then value and receiver where there
    // are any. TrapHas relies on its key being the topmost value.
    duk_push_c_function(ctx, TrapGet, 3);
    duk_put_prop_string(ctx, -2, "get");
    duk_push_c_function(ctx, TrapSet, 4);
    duk_put_prop_string(ctx, -2, "set");
    duk_push_c_function(ctx, TrapHas, 2);
    duk_put_prop_string(ctx, -2, "has");
    duk_push_c_function(ctx, TrapOwnKeys, 1);
    duk_put_prop_string(ctx, -2, "ownKeys");
    duk_put_prop_string(ctx, -2, kHandler);
    duk_push_bare_object(ctx);
    duk_put_prop_string(ctx, -2, kStored);
    duk_pop(ctx);
}

// The maps are emptied before the first Release, so a call that leads back into the bridge finds
// them consistent, and a finalizer that runs later finds no entry and does not release again.
void DispatchBridge::ReleaseAll() {
    auto left = std::move(byIdentity_);
    byIdentity_.clear();
    byProxy_.clear();
    for (auto& entry : left) entry.second.object->Release();
}

// Pushes exactly one value: null for a null object, the script's own object when it is one,
// otherwise the one Proxy for that object.
void DispatchBridge::PushDispatch(duk_context* ctx, IDispatch* object) {
    duk_require_stack(ctx, 8);
    if (!object) {
        duk_push_null(ctx);
        return;
    }
    // A script object coming back from COM is unwrapped, so the script gets the very object it
    // passed. The context must match, because a slot number means something only in its own stash.
    if (JsDispatch* js = JsDispatch::From(object); js && js->context() == &owner_) {
        PushStored(ctx, js->slot());
        return;
    }
    // COM lets an object hand out different pointers for its interfaces; only the IUnknown from
    // QueryInterface identifies it. If that query fails, the IDispatch pointer serves as the key.
    IUnknown* key = object;
    {
        ComPtr<IUnknown> identity;
        if (SUCCEEDED(object->QueryInterface(IID_IUnknown, identity.put_void())) && identity)
            key = identity.get();  // stays valid: the object holds it while we hold the object
    }
    // The stored heap pointer is usable because Finalize removes the entry before the target is
    // freed.
    if (auto it = byIdentity_.find(key); it != byIdentity_.end()) {
        // Reviving the target (even one whose finalizer is pending) keeps its Proxy.
        duk_push_heapptr(ctx, it->second.target);
        duk_get_prop_string(ctx, -1, kProxy);
        duk_remove(ctx, -2);
        return;
    }
    // Done before the new target exists, with only finished wrappers in the map.
    if (byIdentity_.size() >= collectAt_) Collect(ctx);
    duk_push_object(ctx);
    duk_push_pointer(ctx, object);
    duk_put_prop_string(ctx, -2, kObject);
    duk_push_pointer(ctx, key);
    duk_put_prop_string(ctx, -2, kIdentity);
    // Two arguments: the object being finalized and Duktape's flag for heap destruction, which
    // Finalize does not use.
    duk_push_c_function(ctx, Finalize, 2);
    duk_set_finalizer(ctx, -2);
    // duk_push_proxy consumes the target and handler on top of the stack; this copy leaves a
    // target underneath for the steps that follow.
    duk_dup(ctx, -1);
    duk_push_global_stash(ctx);
    duk_get_prop_string(ctx, -1, kHandler);
    duk_remove(ctx, -2);
    duk_push_proxy(ctx, 0);  // [target proxy]
    duk_dup(ctx, -1);
    duk_put_prop_string(ctx, -3, kProxy);
    // Nothing below can throw into the script: count the reference last, so
    // a failure above leaves nothing for the finalizer to release.
    void* target = duk_get_heapptr(ctx, -2);
    void* proxy = duk_get_heapptr(ctx, -1);
    object->AddRef();
    byIdentity_[key] = Wrapper{object, target, proxy};
    byProxy_[proxy] = object;
    // Removes the target, leaving the Proxy as the one pushed value.
    duk_remove(ctx, -2);
}

void DispatchBridge::Collect(duk_context* ctx) {
    // One pass runs the finalizers of the wrappers the script dropped, which
    // release their objects; the next frees what is left of them.
    duk_gc(ctx, 0);
    // The limit follows what survived: with 5000 wrappers left, the next pass comes at 10000, or
    // at kCollectAtLeast if that is higher. Full passes thus stay rare when a script really holds
    // many objects.
    collectAt_ = std::max(kCollectAtLeast, 2 * byIdentity_.size());
}

duk_ret_t DispatchBridge::Finalize(duk_context* ctx) {
    // A finalizer may run while a stopped or timed-out script unwinds, when
    // every property read is refused; half a finalizer would leave the map
    // pointing at a freed target.
    ScriptBudget::Pause pause(ScriptContext::From(ctx)->budget());
    DispatchBridge& bridge = BridgeOf(ctx);
    duk_get_prop_string(ctx, 0, kIdentity);
    void* key = duk_get_pointer(ctx, -1);
    duk_pop(ctx);
    auto it = bridge.byIdentity_.find(static_cast<IUnknown*>(key));
    // No entry means ReleaseAll has run or PushDispatch failed before counting its reference. A
    // different target means the entry under this key belongs to another wrapper. In both cases
    // there is no reference of ours to give back.
    if (it == bridge.byIdentity_.end() || it->second.target != duk_get_heapptr(ctx, 0)) return 0;
    // Forget the pointer first: should that fail, the entry stays for
    // ReleaseAll and nothing is released twice.
    duk_push_pointer(ctx, nullptr);
    duk_put_prop_string(ctx, 0, kObject);
    // Copied out because erasing the entry invalidates `it`. Release comes last, when both maps no
    // longer mention the object, since it may destroy the object and run its code.
    IDispatch* object = it->second.object;
    bridge.byProxy_.erase(it->second.proxy);
    bridge.byIdentity_.erase(it);
    object->Release();
    return 0;
}

// Tries in turn the functions already made, the object's own members, and what the plain target
// inherits. A member is first read as a property; certain failures of that read mark it as
// something to call.
duk_ret_t DispatchBridge::TrapGet(duk_context* ctx) {
    // [target key receiver]
    if (!IsPlainKey(ctx, 1)) {
        duk_dup(ctx, 1);
        duk_get_prop(ctx, 0);
        return 1;
    }
    // A known method is answered without another Invoke, and obj.f === obj.f holds.
    if (duk_get_prop_string(ctx, 0, kMethods)) {
        duk_dup(ctx, 1);
        if (duk_get_prop(ctx, -2)) return 1;
        duk_pop(ctx);
    }
    // Drops the methods table, or the undefined pushed when there is none yet; either way one
    // value is left at this point.
    duk_pop(ctx);

    IDispatch* object = ObjectOfTarget(ctx, 0);
    DISPID id = DISPID_UNKNOWN;
    if (!CachedIdOf(ctx, 0, 1, object, &id)) {
        // Not the object's: what every object has (toString, valueOf, ...).
        duk_dup(ctx, 1);
        duk_get_prop(ctx, 0);
        return 1;
    }
    std::u16string name = KeyText(ctx, 1);
    Variant result;
    Excep excep;
    // Asks for PROPERTYGET alone, without METHOD, so that merely naming a method does not run it.
    HRESULT hr = CallInvoke(object, id, DISPATCH_PROPERTYGET, {}, false, &result, &excep);
    if (SUCCEEDED(hr)) {
        // Objects that take any name (a style's CSS properties) answer
        // toString and valueOf with a value; conversion to text needs the
        // functions every object has.
        if (result.vt != VT_DISPATCH && (name == u"toString" || name == u"valueOf")) {
            duk_dup(ctx, 1);
            duk_get_prop(ctx, 0);
            return 1;
        }
        BridgeOf(ctx).PushVariant(ctx, result);
        return 1;
    }
    // These three codes mean that the member is a method or wants arguments. Any other failure is
    // the property's own error and goes to the script.
    if (hr != DISP_E_MEMBERNOTFOUND && hr != DISP_E_BADPARAMCOUNT && hr != DISP_E_PARAMNOTFOUND)
        ThrowFailure(ctx, hr, name, &excep.info);

    // A method (or a property that needs arguments): a function that calls it.
    duk_push_c_function(ctx, CallMember, DUK_VARARGS);
    // Holding the target keeps the wrapper from being finalized while the script has only the
    // function, as after `var f = obj.f`.
    duk_dup(ctx, 0);
    duk_put_prop_string(ctx, -2, kTarget);
    duk_push_int(ctx, id);
    duk_put_prop_string(ctx, -2, kDispid);
    duk_dup(ctx, 1);
    duk_put_prop_string(ctx, -2, kName);
    if (!duk_get_prop_string(ctx, 0, kMethods)) {
        duk_pop(ctx);
        duk_push_bare_object(ctx);  // no prototype, as for the ids
        duk_dup_top(ctx);
        duk_put_prop_string(ctx, 0, kMethods);
    }
    duk_dup(ctx, 1);
    // The stack is [function methods key], so -3 is the function; after this copy -3 is the
    // methods table that duk_put_prop writes to. One function remains to be returned.
    duk_dup(ctx, -3);
    duk_put_prop(ctx, -3);
    duk_pop(ctx);
    return 1;
}

// Object and id come from the function's hidden properties and not from `this`, so a function
// taken off its object still calls the right one.
duk_ret_t DispatchBridge::CallMember(duk_context* ctx) {
    // Taken before anything is pushed, while the stack holds just the script's arguments.
    duk_idx_t count = duk_get_top(ctx);
    duk_push_current_function(ctx);
    duk_get_prop_string(ctx, -1, kTarget);
    IDispatch* object = ObjectOfTarget(ctx, -1);
    duk_get_prop_string(ctx, -2, kDispid);
    DISPID id = duk_get_int(ctx, -1);
    duk_get_prop_string(ctx, -3, kName);
    std::u16string name = KeyText(ctx, -1);
    // Removes the function, target, id and name; the arguments are again the whole stack, from
    // index 0.
    duk_pop_n(ctx, 4);

    DispatchBridge& bridge = BridgeOf(ctx);
    // Sized up front, so each converted argument is owned by the vector and is cleared with it if
    // a later conversion throws.
    std::vector<Variant> args(static_cast<size_t>(count));
    for (duk_idx_t i = 0; i < count; ++i) bridge.ToVariant(ctx, i, &args[static_cast<size_t>(i)]);
    Variant result;
    Excep excep;
    // Both flags, because a property that takes arguments is reached through the same function as
    // a method.
    HRESULT hr = CallInvoke(object, id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args, false,
                            &result, &excep);
    if (FAILED(hr)) ThrowFailure(ctx, hr, name, &excep.info);
    bridge.PushVariant(ctx, result);
    return 1;
}

duk_ret_t DispatchBridge::TrapSet(duk_context* ctx) {
    // [target key value receiver]
    if (!IsPlainKey(ctx, 1)) {
        // Symbol keys are kept on the target and do not reach the object.
        duk_dup(ctx, 1);
        duk_dup(ctx, 2);
        duk_put_prop(ctx, 0);
        // A set trap has to return true; a false result would make the assignment a TypeError in
        // strict code.
        duk_push_true(ctx);
        return 1;
    }
    IDispatch* object = ObjectOfTarget(ctx, 0);
    std::u16string name = KeyText(ctx, 1);
    DISPID id = DISPID_UNKNOWN;
    // An object of fixed shape: a write to a name it lacks is an error, not
    // a property silently kept on the script side.
    if (!CachedIdOf(ctx, 0, 1, object, &id)) ThrowFailure(ctx, DISP_E_UNKNOWNNAME, name, nullptr);
    std::vector<Variant> value(1);
    BridgeOf(ctx).ToVariant(ctx, 2, &value[0]);
    Excep excep;
    HRESULT hr = CallInvoke(object, id, DISPATCH_PROPERTYPUT, value, true, nullptr, &excep);
    // Some properties accept an object only by reference. The second try is made just for an
    // object value and just when the plain put found no such member, so a put that failed for
    // another reason is not repeated.
    if (hr == DISP_E_MEMBERNOTFOUND && value[0].vt == VT_DISPATCH) {
        // A fresh EXCEPINFO: reusing the first would overwrite strings it may still own.
        Excep again;
        hr = CallInvoke(object, id, DISPATCH_PROPERTYPUTREF, value, true, nullptr, &again);
        if (FAILED(hr)) ThrowFailure(ctx, hr, name, &again.info);
    }
    if (FAILED(hr)) ThrowFailure(ctx, hr, name, &excep.info);
    duk_push_true(ctx);
    return 1;
}

duk_ret_t DispatchBridge::TrapHas(duk_context* ctx) {
    if (IsPlainKey(ctx, 1)) {
        DISPID id = DISPID_UNKNOWN;
        if (CachedIdOf(ctx, 0, 1, ObjectOfTarget(ctx, 0), &id)) {
            duk_push_true(ctx);
            return 1;
        }
    }
    // Names the object lacks are looked for on the target, so "toString" in obj is true through
    // Object.prototype. The key on top of the stack is consumed by the call.
    duk_push_boolean(ctx, duk_has_prop(ctx, 0));
    return 1;
}

duk_ret_t DispatchBridge::TrapOwnKeys(duk_context* ctx) {
    // [target]: the object's member names, when it can list them (ours can,
    // through DISPID_MEMBER_NAMES); none for others.
    IDispatch* object = ObjectOfTarget(ctx, 0);
    duk_push_array(ctx);
    if (!object) return 1;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    Variant names;
    // Passes no EXCEPINFO, because a failure is not reported: the script then sees an object with
    // no keys.
    if (FAILED(object->Invoke(com::DISPID_MEMBER_NAMES, IID_NULL, LOCALE_USER_DEFAULT,
                              DISPATCH_PROPERTYGET, &none, names.put(), nullptr, nullptr)) ||
        names.vt != (VT_ARRAY | VT_BSTR))
        return 1;
    // Describes an empty range, so the loop does nothing if the bounds cannot be read.
    LONG low = 0, high = -1;
    SafeArrayGetLBound(names.parray, 1, &low);
    SafeArrayGetUBound(names.parray, 1, &high);
    duk_uarridx_t n = 0;
    for (LONG i = low; i <= high; ++i) {
        Bstr name;
        // A name that cannot be read is skipped without advancing `n`, so the array given to the
        // engine has no holes.
        if (FAILED(SafeArrayGetElement(names.parray, &i, name.put()))) continue;
        detail::PushUtf16(ctx, name.View());
        // The engine lists a proxy's keys only when its target has them,
        // enumerable: each name stands there with no value (reads still go
        // to the object).
        duk_dup_top(ctx);
        duk_push_undefined(ctx);
        // Takes the copied name and the undefined value off the stack, leaving the first name for
        // the array below.
        duk_def_prop(ctx, 0,
                     DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_ENUMERABLE |
                         DUK_DEFPROP_SET_CONFIGURABLE | DUK_DEFPROP_SET_WRITABLE);
        duk_put_prop_index(ctx, -2, n++);
    }
    return 1;
}

// The text goes through "%s", so a percent sign in it is not read as a format.
void DispatchBridge::Throw(duk_context* ctx, duk_errcode_t type, const char* message) {
    // No C file and line: the error then takes the script's position.
    duk_push_error_object_raw(ctx, type, nullptr, 0, "%s", message);
    duk_throw(ctx);
    std::abort();
}

// Throws an Error such as "width: invalid argument (0x80070057)". `excep` may be null and is
// consulted only for DISP_E_EXCEPTION, where the object's own code and description replace the
// general ones.
void DispatchBridge::ThrowFailure(duk_context* ctx, HRESULT hr, std::u16string_view member,
                                  const EXCEPINFO* excep) {
    HRESULT code = hr;
    std::string description;
    if (hr == DISP_E_EXCEPTION && excep) {
        if (excep->scode) code = excep->scode;
        if (excep->bstrDescription)
            description = base::Utf16ToUtf8(
                std::u16string_view(excep->bstrDescription, SysStringLen(excep->bstrDescription)));
    }
    if (description.empty()) description = DescribeCode(code);
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(code));
    std::string message = base::Utf16ToUtf8(member) + ": " + description + " (" + hex + ")";
    // Member names and descriptions are UTF-16 text from outside; they are joined as UTF-8 and
    // then put into the form Duktape keeps strings in.
    std::string encoded = detail::EncodeForDuktape(base::Utf8ToUtf16(message));
    duk_push_error_object_raw(ctx, DUK_ERR_ERROR, nullptr, 0, "%s", encoded.c_str());
    // Both properties hold the signed 32-bit code: 0x80070057 appears as -2147024809.
    duk_push_int(ctx, code);
    duk_put_prop_string(ctx, -2, "hresult");
    duk_push_int(ctx, code);
    duk_put_prop_string(ctx, -2, "number");
    duk_throw(ctx);
    std::abort();  // duk_throw never returns; the API just does not say so
}

// Pushes exactly one value in every case, which the array branch relies on when it stores each
// element; what cannot be read becomes undefined or null. `value` stays the caller's.
void DispatchBridge::PushVariant(duk_context* ctx, const VARIANT& value) {
    duk_require_stack(ctx, 8);
    const VARIANT* v = &value;
    Variant direct;
    // Resolved first, so the tests below see the value itself and not a pointer to it; `direct`
    // owns the copy until the return.
    if (v->vt & VT_BYREF) {
        if (FAILED(VariantCopyInd(&direct, v))) {
            duk_push_undefined(ctx);
            return;
        }
        v = &direct;
    }
    if (v->vt & VT_ARRAY) {
        SAFEARRAY* array = v->parray;
        VARTYPE type = VT_EMPTY;
        // Replaced by the real bounds; an array without elements has high = low - 1 and gives [].
        LONG low = 0, high = -1;
        if (!array || FAILED(SafeArrayGetVartype(array, &type)) ||
            FAILED(SafeArrayGetLBound(array, 1, &low)) ||
            FAILED(SafeArrayGetUBound(array, 1, &high))) {
            duk_push_null(ctx);
            return;
        }
        duk_push_array(ctx);
        for (LONG i = low; i <= high; ++i) {
            Variant element;
            if (type == VT_VARIANT) {
                if (FAILED(SafeArrayGetElement(array, &i, &element))) element.Clear();
            } else {
                // Element kinds other than VARIANT fill the value part directly.
                if (SUCCEEDED(SafeArrayGetElement(array, &i, &element.llVal))) element.vt = type;
            }
            PushVariant(ctx, element);
            // Script arrays start at 0: bounds 1 to 3 become indexes 0 to 2.
            duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i - low));
        }
        return;
    }
    switch (v->vt) {
        case VT_EMPTY:
            duk_push_undefined(ctx);
            return;
        case VT_NULL:
            duk_push_null(ctx);
            return;
        case VT_I1:
            duk_push_int(ctx, static_cast<signed char>(v->cVal));
            return;
        case VT_I2:
            duk_push_int(ctx, v->iVal);
            return;
        case VT_I4:
        case VT_INT:
            duk_push_int(ctx, v->lVal);
            return;
        case VT_UI1:
            duk_push_uint(ctx, v->bVal);
            return;
        case VT_UI2:
            duk_push_uint(ctx, v->uiVal);
            return;
        case VT_UI4:
        case VT_UINT:
            duk_push_uint(ctx, v->ulVal);
            return;
        case VT_I8:
            // Script numbers are doubles, so integers beyond 2^53 arrive rounded: 9007199254740993
            // becomes 9007199254740992.
            duk_push_number(ctx, static_cast<double>(v->llVal));
            return;
        case VT_UI8:
            duk_push_number(ctx, static_cast<double>(v->ullVal));
            return;
        case VT_R4:
            duk_push_number(ctx, v->fltVal);
            return;
        case VT_R8:
            duk_push_number(ctx, v->dblVal);
            return;
        case VT_BOOL:
            duk_push_boolean(ctx, v->boolVal != VARIANT_FALSE);
            return;
        case VT_BSTR:
            // A null BSTR is a valid empty string. The length comes from the BSTR itself, so text
            // with a NUL inside is passed whole.
            detail::PushUtf16(
                ctx, std::u16string_view(v->bstrVal ? v->bstrVal : u"", SysStringLen(v->bstrVal)));
            return;
        case VT_DISPATCH:
            PushDispatch(ctx, v->pdispVal);
            return;
        case VT_UNKNOWN: {
            ComPtr<IDispatch> object;
            // An object that offers no IDispatch reaches the script as null, since it has no
            // members to call by name.
            if (v->punkVal) v->punkVal->QueryInterface(IID_IDispatch, object.put_void());
            PushDispatch(ctx, object.get());
            return;
        }
        case VT_ERROR:
            // The error value COM uses for an omitted optional argument is undefined to a script;
            // other codes are given as numbers.
            if (com::IsMissing(*v))
                duk_push_undefined(ctx);
            else
                duk_push_int(ctx, v->scode);
            return;
        default: {
            // Remaining types are tried as a number first, then as text. The text is a VT_BSTR, so
            // the recursive call ends in the case above.
            Variant number;
            if (SUCCEEDED(VariantChangeType(&number, v, 0, VT_R8))) {
                duk_push_number(ctx, number.dblVal);
                return;
            }
            Variant text;
            if (SUCCEEDED(VariantChangeType(&text, v, 0, VT_BSTR))) {
                PushVariant(ctx, text);
                return;
            }
            duk_push_undefined(ctx);
        }
    }
}

void DispatchBridge::ToVariant(duk_context* ctx, duk_idx_t idx, VARIANT* out) {
    // The index is made absolute because the conversion pushes values, which would shift a
    // negative one.
    ToVariantAt(ctx, duk_normalize_index(ctx, idx), out, 0);
}

void DispatchBridge::ToVariantAt(duk_context* ctx, duk_idx_t idx, VARIANT* out, int depth) {
    // Sets `out` to VT_EMPTY without freeing what it held, so callers must pass a VARIANT that
    // owns nothing. undefined stays VT_EMPTY.
    VariantInit(out);
    switch (duk_get_type(ctx, idx)) {
        case DUK_TYPE_NONE:
        case DUK_TYPE_UNDEFINED:
            return;
        case DUK_TYPE_NULL:
            out->vt = VT_NULL;
            return;
        case DUK_TYPE_BOOLEAN:
            out->vt = VT_BOOL;
            out->boolVal = duk_get_boolean(ctx, idx) ? VARIANT_TRUE : VARIANT_FALSE;
            return;
        case DUK_TYPE_NUMBER: {
            double d = duk_get_number(ctx, idx);
            // 5 goes as VT_I4; 5.5, 3000000000, NaN and -0 go as VT_R8, the last because an
            // integer would lose its sign. The range test also has to precede the cast, which is
            // undefined for values that do not fit.
            if (std::isfinite(d) && d == std::floor(d) && d >= INT32_MIN && d <= INT32_MAX &&
                !(d == 0 && std::signbit(d))) {
                out->vt = VT_I4;
                out->lVal = static_cast<LONG>(d);
            } else {
                out->vt = VT_R8;
                out->dblVal = d;
            }
            return;
        }
        case DUK_TYPE_STRING: {
            if (duk_is_symbol(ctx, idx))
                Throw(ctx, DUK_ERR_TYPE_ERROR, "a symbol cannot be passed to an object");
            std::u16string text = KeyText(ctx, idx);
            BSTR s = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
            if (!s) Throw(ctx, DUK_ERR_RANGE_ERROR, "out of memory for a string argument");
            out->vt = VT_BSTR;
            out->bstrVal = s;
            return;
        }
        case DUK_TYPE_POINTER:
            Throw(ctx, DUK_ERR_TYPE_ERROR, "a pointer cannot be passed to an object");
            return;
        default:
            break;
    }
    // A wrapper goes back as the COM object behind it, not wrapped a second time. AddRef gives
    // `out` its own reference.
    if (auto it = byProxy_.find(duk_get_heapptr(ctx, idx)); it != byProxy_.end()) {
        out->vt = VT_DISPATCH;
        out->pdispVal = it->second;
        it->second->AddRef();
        return;
    }
    if (duk_is_array(ctx, idx)) {
        // The outermost array has depth 0, so 32 levels pass and the 33rd is refused. An array
        // that contains itself ends here as well.
        if (depth >= kMaxArrayDepth)
            Throw(ctx, DUK_ERR_TYPE_ERROR, "array nested too deeply to pass to an object");
        duk_size_t length = duk_get_length(ctx, idx);
        // Tested before allocating; 1048576 elements are still allowed. Length counts holes, which
        // are read as undefined and sent as VT_EMPTY.
        if (length > kMaxArrayLength)
            Throw(ctx, DUK_ERR_RANGE_ERROR, "array too long to pass to an object");
        // Asked for at each level, since nested arrays keep one value per level on the stack while
        // they are converted.
        duk_require_stack(ctx, 4);
        SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(length));
        if (!array) Throw(ctx, DUK_ERR_RANGE_ERROR, "out of memory for an array argument");
        Variant holder;  // owns the array from here on, whatever throws below
        holder.vt = VT_ARRAY | VT_VARIANT;
        holder.parray = array;
        for (duk_size_t i = 0; i < length; ++i) {
            duk_get_prop_index(ctx, idx, static_cast<duk_uarridx_t>(i));
            Variant element;
            ToVariantAt(ctx, duk_get_top_index(ctx), &element, depth + 1);
            duk_pop(ctx);
            LONG at = static_cast<LONG>(i);
            // SafeArrayPutElement stores a copy, so `element` can clear itself at the end of each
            // round.
            SafeArrayPutElement(array, &at, &element);
        }
        // Hands the finished array to `out`; until here a throw would have freed it through
        // `holder`.
        holder.Detach(out);
        return;
    }
    // Any other object, functions included, is wrapped for COM to call back into; Detach passes
    // the wrapper's reference to `out`.
    ComPtr<JsDispatch> wrapped = JsDispatch::Create(owner_, ctx, idx);
    out->vt = VT_DISPATCH;
    out->pdispVal = wrapped.Detach();
}

uint32_t DispatchBridge::Store(duk_context* ctx, duk_idx_t idx) {
    idx = duk_normalize_index(ctx, idx);
    // Numbers count up and Drop does not return them, so a slot that was dropped is not handed to
    // the next object.
    uint32_t slot = nextSlot_++;
    duk_push_global_stash(ctx);
    duk_get_prop_string(ctx, -1, kStored);
    // The entry in the stash keeps the object reachable for the collector even when the script
    // itself has let go of it.
    duk_dup(ctx, idx);
    duk_put_prop_index(ctx, -2, slot);
    duk_pop_2(ctx);
    return slot;
}

void DispatchBridge::PushStored(duk_context* ctx, uint32_t slot) {
    duk_push_global_stash(ctx);
    duk_get_prop_string(ctx, -1, kStored);
    duk_get_prop_index(ctx, -1, slot);
    // The stack is [stash table value]; the two removals take away the table and then the stash. A
    // dropped slot leaves undefined.
    duk_remove(ctx, -2);
    duk_remove(ctx, -2);
}

// Ends the hold that Store took; the object can then be collected once the script no longer uses
// it.
void DispatchBridge::Drop(duk_context* ctx, uint32_t slot) {
    duk_push_global_stash(ctx);
    duk_get_prop_string(ctx, -1, kStored);
    duk_del_prop_index(ctx, -1, slot);
    duk_pop_2(ctx);
}

// The same name always gets the same id, and entries are not removed, so an id a caller keeps goes
// on meaning that name. Names are compared exactly, with regard to case.
DISPID DispatchBridge::IdOfName(std::u16string_view name) {
    std::u16string key(name);
    if (auto it = ids_.find(key); it != ids_.end()) return it->second;
    names_.push_back(key);
    // Taken after the push, so ids start at 1: the first name has id 1 and stands at index 0. Zero
    // and the negative ids, which COM reserves for special members, are never given out.
    DISPID id = static_cast<DISPID>(names_.size());
    ids_.emplace(std::move(key), id);
    return id;
}

const std::u16string* DispatchBridge::NameOfId(DISPID id) const {
    // Null for ids IdOfName has not given out; the test for id < 1 comes first, so a negative id
    // is not turned into a huge index.
    if (id < 1 || static_cast<size_t>(id) > names_.size()) return nullptr;
    return &names_[static_cast<size_t>(id) - 1];
}

}  // namespace script
