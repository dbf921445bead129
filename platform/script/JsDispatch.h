#pragma once
#include <memory>

#include "duktape.h"
#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"

namespace script {

class ScriptContext;
struct ContextLink;

// A JavaScript object seen from COM: GetIDsOfNames knows the names the
// object has (own or inherited, exactly as spelled), Invoke reads, writes
// and calls them (a function member is a method: a property read alone of
// it gives DISP_E_MEMBERNOTFOUND, as our other objects answer for methods),
// and DISPID_VALUE calls the object itself when it is a function (an event
// handler). The object stays alive in the context's stash
// while this COM object lives. The context may go first: then every call
// fails with E_UNEXPECTED and nothing touches the dead heap.
class JsDispatch : public com::ComObject<JsDispatch, IDispatch> {
  public:
    // Wraps the JS object at idx; the caller owns the returned reference.
    static ComPtr<JsDispatch> Create(ScriptContext& context, duk_context* ctx, duk_idx_t idx);
    // The JsDispatch behind `object`, or null; no reference is added.
    static JsDispatch* From(IDispatch* object);

    JsDispatch(std::shared_ptr<ContextLink> link, uint32_t slot);
    ~JsDispatch() override;

    ScriptContext* context() const;
    uint32_t slot() const { return slot_; }

    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* excep, UINT* argErr) override;

  protected:
    void* FindInterface(REFIID riid) override;

  private:
    std::shared_ptr<ContextLink> link_;
    uint32_t slot_;
};

}  // namespace script
