#pragma once
// IObjectSafety for an object that is safe for the uses in `Supported`
// (INTERFACESAFE_ flags): a container may switch any of those on for any
// interface the object serves, and nothing else. One options word serves
// every interface, as the object behaves alike through all of them.
#include "control/activex/Implements.h"
#include "platform/com/ComPtr.h"
#include "platform/com/OleObjectSafety.h"

namespace activex {

template <class D, DWORD Supported>
class ObjectSafetyImpl : public IObjectSafety {
  public:
    ACTIVEX_IMPLEMENTS(IObjectSafety);

    HRESULT GetInterfaceSafetyOptions(REFIID riid, DWORD* supported, DWORD* enabled) override {
        if (!supported || !enabled) return E_POINTER;
        *supported = *enabled = 0;
        if (!Serves(riid)) return E_NOINTERFACE;
        *supported = Supported;
        *enabled = enabled_;
        return S_OK;
    }
    HRESULT SetInterfaceSafetyOptions(REFIID riid, DWORD mask, DWORD enabled) override {
        if (!Serves(riid)) return E_NOINTERFACE;
        if (mask & ~Supported) return E_FAIL;  // a safety this object does not offer
        enabled_ = (enabled_ & ~mask) | (enabled & mask);
        return S_OK;
    }

    DWORD enabledSafety() const { return enabled_; }

  private:
    bool Serves(REFIID riid) {
        ComPtr<IUnknown> found;
        return SUCCEEDED(
            static_cast<D&>(*this).GetUnknown()->QueryInterface(riid, found.put_void()));
    }

    DWORD enabled_ = 0;
};

}  // namespace activex
