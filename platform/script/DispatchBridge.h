#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "duktape.h"
#include "platform/com/Variant.h"

namespace script {

class ScriptContext;

// Shows COM objects to JavaScript and JavaScript values to COM, for one
// context. An IDispatch becomes a Proxy whose property reads, writes and
// calls go to GetIDsOfNames and Invoke; the Proxy's target holds the one
// reference the script side owns, released by the target's finalizer. The
// same object (by IUnknown identity) gives the same JS object while that one
// lives: the map points at the target (safe to revive while its finalizer is
// pending) and the target holds its Proxy. JS objects going to COM become a
// JsDispatch, or the original IDispatch when they are one of our Proxies.
//
// Each wrapper is a cycle (target and Proxy hold each other, a member
// function its target) that only duktape's mark-and-sweep frees, and the
// heap times that by its own allocations, blind to the COM object behind
// each wrapper: a script making objects in a loop (a text range a step)
// kept every one, and each live range slowed every edit. So the bridge
// collects when it holds twice the wrappers it held after the last
// collection (and at least kCollectAtLeast): what the script dropped is
// never more than what it still holds, plus that floor.
class DispatchBridge {
  public:
    explicit DispatchBridge(ScriptContext& owner) : owner_(owner) {}
    ~DispatchBridge();
    DispatchBridge(const DispatchBridge&) = delete;
    DispatchBridge& operator=(const DispatchBridge&) = delete;

    // Creates the shared Proxy handler; once, after the heap exists.
    void Install(duk_context* ctx);
    // Releases what finalizers left behind when the heap went.
    void ReleaseAll();

    void PushDispatch(duk_context* ctx, IDispatch* object);
    void PushVariant(duk_context* ctx, const VARIANT& value);
    // `out` must be empty. Throws a script TypeError for values with no
    // VARIANT form (symbols, arrays nested beyond reason).
    void ToVariant(duk_context* ctx, duk_idx_t idx, VARIANT* out);

    // Throws a script Error for a failed member: message names the member,
    // `.hresult` and `.number` carry the code as a signed 32-bit number.
    [[noreturn]] static void ThrowFailure(duk_context* ctx, HRESULT hr, std::u16string_view member,
                                          const EXCEPINFO* excep);

    // JS objects kept alive for JsDispatch, by slot, in the global stash.
    uint32_t Store(duk_context* ctx, duk_idx_t idx);
    void PushStored(duk_context* ctx, uint32_t slot);
    void Drop(duk_context* ctx, uint32_t slot);

    // Throws a script error of `type` positioned where the script called us.
    [[noreturn]] static void Throw(duk_context* ctx, duk_errcode_t type, const char* message);

    // Identifiers for names of JS object members shown through JsDispatch.
    DISPID IdOfName(std::u16string_view name);
    const std::u16string* NameOfId(DISPID id) const;

    // COM objects the script side currently holds a reference to.
    size_t liveWrappers() const { return byIdentity_.size(); }
    static constexpr size_t kCollectAtLeast = 1024;

  private:
    struct Wrapper {
        IDispatch* object;  // the reference the script side owns
        void* target;       // heap pointer of the Proxy's target
        void* proxy;
    };

    void ToVariantAt(duk_context* ctx, duk_idx_t idx, VARIANT* out, int depth);
    void Collect(duk_context* ctx);
    static duk_ret_t Finalize(duk_context* ctx);
    static duk_ret_t TrapGet(duk_context* ctx);
    static duk_ret_t TrapSet(duk_context* ctx);
    static duk_ret_t TrapHas(duk_context* ctx);
    static duk_ret_t TrapOwnKeys(duk_context* ctx);
    static duk_ret_t CallMember(duk_context* ctx);

    ScriptContext& owner_;
    std::unordered_map<IUnknown*, Wrapper> byIdentity_;
    std::unordered_map<void*, IDispatch*> byProxy_;
    size_t collectAt_ = kCollectAtLeast;
    uint32_t nextSlot_ = 0;
    std::vector<std::u16string> names_;
    std::unordered_map<std::u16string, DISPID> ids_;
};

}  // namespace script
