#pragma once
// IOleObject for a control on ControlBase: the client site, activation
// verbs, extent and misc status work; monikers, data transfer, verb lists
// and advise sinks have no work here and answer E_NOTIMPL.
#include "control/activex/ControlBase.h"
#include "control/activex/Implements.h"
#include "platform/com/OleViewObject.h"

namespace activex {

template <class D>
class OleObjectImpl : public IOleObject {
  public:
    ACTIVEX_IMPLEMENTS(IOleObject);

    HRESULT SetClientSite(IOleClientSite* site) override { return Base().SetClientSite(site); }
    HRESULT GetClientSite(IOleClientSite** site) override {
        if (!site) return E_POINTER;
        *site = Base().clientSite();
        if (*site) (*site)->AddRef();
        return S_OK;
    }
    HRESULT SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    HRESULT Close(DWORD) override { return Base().InPlaceDeactivate(); }
    HRESULT SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    HRESULT GetMoniker(DWORD, DWORD, IMoniker** moniker) override {
        if (moniker) *moniker = nullptr;
        return E_NOTIMPL;
    }
    HRESULT InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    HRESULT GetClipboardData(DWORD, IDataObject** data) override {
        if (data) *data = nullptr;
        return E_NOTIMPL;
    }
    HRESULT DoVerb(LONG verb, LPMSG, IOleClientSite*, LONG, HWND parent,
                   LPCRECT position) override {
        return Base().DoVerb(verb, parent, position);
    }
    HRESULT EnumVerbs(IEnumOLEVERB** verbs) override {
        if (verbs) *verbs = nullptr;
        return E_NOTIMPL;
    }
    HRESULT Update() override { return S_OK; }
    HRESULT IsUpToDate() override { return S_OK; }
    HRESULT GetUserClassID(CLSID* clsid) override {
        if (!clsid) return E_POINTER;
        *clsid = Base().classId();
        return S_OK;
    }
    HRESULT GetUserType(DWORD, LPOLESTR* type) override {
        if (type) *type = nullptr;
        return OLE_E_USEREG;  // the registry's class description names it
    }
    HRESULT SetExtent(DWORD aspect, SIZEL* size) override {
        if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
        if (!size) return E_POINTER;
        Base().SetExtent(*size);
        Base().SetDirty(true);
        return S_OK;
    }
    HRESULT GetExtent(DWORD aspect, SIZEL* size) override {
        if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
        if (!size) return E_POINTER;
        *size = Base().extent();
        return S_OK;
    }
    HRESULT Advise(IAdviseSink*, DWORD* connection) override {
        if (connection) *connection = 0;
        return E_NOTIMPL;
    }
    HRESULT Unadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT EnumAdvise(IEnumSTATDATA** advise) override {
        if (advise) *advise = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetMiscStatus(DWORD aspect, DWORD* status) override {
        if (!status) return E_POINTER;
        *status = aspect == DVASPECT_CONTENT ? Base().miscStatus() : 0;
        return S_OK;
    }
    HRESULT SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

  private:
    ControlBase& Base() { return static_cast<D&>(*this); }
};

}  // namespace activex
