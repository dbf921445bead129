#pragma once
// IQuickActivate for a control on ControlBase whose class is described in
// our type library (D::CoClass()): the container's site and event sink
// arrive in one call, and the control's status goes back in one.
#include "control/activex/ClassTypeInfo.h"
#include "control/activex/ControlBase.h"
#include "control/activex/Implements.h"
#include "platform/com/EventSink.h"
#include "platform/com/OleQuickActivate.h"
#include "platform/com/OleViewObject.h"

namespace activex {

template <class D>
class QuickActivateImpl : public IQuickActivate {
  public:
    ACTIVEX_IMPLEMENTS(IQuickActivate);

    HRESULT QuickActivate(QACONTAINER* container, QACONTROL* control) override {
        if (!container || !control) return E_POINTER;
        if (container->cbSize < sizeof(QACONTAINER) || control->cbSize < sizeof(QACONTROL))
            return E_INVALIDARG;
        D& self = static_cast<D&>(*this);
        ControlBase& base = self;
        HRESULT hr = base.SetClientSite(container->pClientSite);
        if (FAILED(hr)) return hr;
        DWORD cookie = 0;
        const com::InterfaceInfo* source = ClassTypeInfo::DefaultSource(D::CoClass());
        if (container->pUnkEventSink && source) {
            hr = com::Advise(self.GetUnknown(), source->iid(), container->pUnkEventSink, &cookie);
            if (FAILED(hr)) return hr;
        }
        control->dwMiscStatus = base.miscStatus();
        control->dwViewStatus = VIEWSTATUS_OPAQUE | VIEWSTATUS_SOLIDBKGND;
        control->dwEventCookie = cookie;
        control->dwPropNotifyCookie = 0;
        control->dwPointerActivationPolicy = 0;
        return S_OK;
    }
    HRESULT SetContentExtent(LPSIZEL size) override {
        if (!size) return E_POINTER;
        static_cast<ControlBase&>(static_cast<D&>(*this)).SetExtent(*size);
        return S_OK;
    }
    HRESULT GetContentExtent(LPSIZEL size) override {
        if (!size) return E_POINTER;
        *size = static_cast<ControlBase&>(static_cast<D&>(*this)).extent();
        return S_OK;
    }
};

}  // namespace activex
