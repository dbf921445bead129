#pragma once
// IOleControl for a control on ControlBase: no mnemonics, ambient changes
// acknowledged, event freezing counted.
#include "control/activex/ControlBase.h"
#include "control/activex/Implements.h"
#include "platform/com/OleControl.h"

namespace activex {

template <class D>
class OleControlImpl : public IOleControl {
  public:
    ACTIVEX_IMPLEMENTS(IOleControl);

    HRESULT GetControlInfo(CONTROLINFO* info) override {
        if (!info) return E_POINTER;
        if (info->cb < sizeof(CONTROLINFO)) return E_INVALIDARG;
        info->hAccel = nullptr, info->cAccel = 0, info->dwFlags = 0;
        return S_OK;
    }
    HRESULT OnMnemonic(MSG*) override { return E_NOTIMPL; }
    HRESULT OnAmbientPropertyChange(DISPID) override { return S_OK; }
    HRESULT FreezeEvents(BOOL freeze) override {
        Base().Freeze(freeze != FALSE);
        return S_OK;
    }

  private:
    ControlBase& Base() { return static_cast<D&>(*this); }
};

}  // namespace activex
