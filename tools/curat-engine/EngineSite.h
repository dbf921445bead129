#pragma once
// The client site of curat-engine's browser. It offers nothing of a
// container but the ambient download control, which a script sets with
// host.downloadControl(flags); until then the site has no answer and the
// browser keeps its default. The browser reads it before each load.
#include <optional>

#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"
#include "platform/com/OleObject.h"

class EngineSite final : public com::ComObject<EngineSite, IOleClientSite, IDispatch> {
  public:
    void SetDownloadControl(LONG flags) { downloadControl_ = flags; }

    // IOleClientSite: a container without documents, monikers or windows.
    HRESULT SaveObject() override { return E_NOTIMPL; }
    HRESULT GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
    HRESULT GetContainer(IOleContainer** container) override;
    HRESULT ShowObject() override { return E_NOTIMPL; }
    HRESULT OnShowWindow(BOOL) override { return E_NOTIMPL; }
    HRESULT RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IDispatch: the ambient properties, of which only the download control.
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO*, UINT*) override;

  private:
    std::optional<LONG> downloadControl_;
};
