#pragma once
// An automation object reached by member names, the way a client without
// the server's type library drives it: every call looks its name up and
// invokes it through IDispatch. Optional arguments the caller leaves out
// are passed as missing.
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"

namespace proofing {

class AutomationObject {
  public:
    AutomationObject() = default;
    explicit AutomationObject(ComPtr<IDispatch> dispatch) : dispatch_(std::move(dispatch)) {}

    // The object of the class registered under `progId`, from whatever kind
    // of server provides it; empty when it cannot be created.
    static AutomationObject Create(const char16_t* progId);

    explicit operator bool() const { return dispatch_ != nullptr; }

    HRESULT Get(const char16_t* name, Variant* value) const;
    HRESULT Put(const char16_t* name, Variant value) const;
    // Arguments in call order.
    HRESULT Call(const char16_t* name, std::vector<Variant> args = {},
                 Variant* result = nullptr) const;
    // The object a property (or a method given `args`) returns; empty when
    // the call fails or gives no object.
    AutomationObject Object(const char16_t* name) const;
    AutomationObject Object(const char16_t* name, std::vector<Variant> args) const;

  private:
    HRESULT Invoke(const char16_t* name, WORD flags, std::vector<Variant> args,
                   Variant* result) const;
    static AutomationObject FromResult(HRESULT hr, Variant& result);

    ComPtr<IDispatch> dispatch_;
};

}  // namespace proofing
