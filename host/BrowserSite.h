#pragma once
// The browser host's side towards the browser it hosts: its client site
// (nothing to offer: every member says E_NOTIMPL), its in-place site (the
// control's own window and client rectangle, no frame or document window)
// and its service provider, which hands out the snapping edit host. D is
// the control; it supplies SiteWindow(), SiteRect(), SetBrowserInPlace()
// and NewEditHost().
#include "control/activex/Implements.h"
#include "platform/com/OleInPlace.h"
#include "platform/com/OleObject.h"
#include "platform/com/OleServiceProvider.h"

namespace host {

class ClientSiteImpl : public IOleClientSite {
  public:
    ACTIVEX_IMPLEMENTS(IOleClientSite);

    HRESULT SaveObject() override { return E_NOTIMPL; }
    HRESULT GetMoniker(DWORD, DWORD, IMoniker** moniker) override {
        if (moniker) *moniker = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetContainer(IOleContainer** container) override {
        if (container) *container = nullptr;
        return E_NOTIMPL;
    }
    HRESULT ShowObject() override { return E_NOTIMPL; }
    HRESULT OnShowWindow(BOOL) override { return E_NOTIMPL; }
    HRESULT RequestNewObjectLayout() override { return E_NOTIMPL; }
};

template <class D>
class InPlaceSiteImpl : public IOleInPlaceSite {
  public:
    ACTIVEX_IMPLEMENTS(IOleInPlaceSite);

    HRESULT GetWindow(HWND* window) override {
        if (!window) return E_POINTER;
        *window = Self().SiteWindow();
        return *window ? S_OK : E_FAIL;
    }
    HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT CanInPlaceActivate() override { return S_OK; }
    HRESULT OnInPlaceActivate() override {
        Self().SetBrowserInPlace(true);
        return S_OK;
    }
    HRESULT OnUIActivate() override { return E_NOTIMPL; }
    HRESULT GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                             LPRECT position, LPRECT clip, LPOLEINPLACEFRAMEINFO) override {
        if (!frame || !document || !position || !clip) return E_POINTER;
        *frame = nullptr, *document = nullptr;
        *position = *clip = Self().SiteRect();
        return S_OK;
    }
    HRESULT Scroll(SIZE) override { return E_NOTIMPL; }
    HRESULT OnUIDeactivate(BOOL) override { return E_NOTIMPL; }
    HRESULT OnInPlaceDeactivate() override {
        Self().SetBrowserInPlace(false);
        return S_OK;
    }
    HRESULT DiscardUndoState() override { return E_NOTIMPL; }
    HRESULT DeactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT OnPosRectChange(LPCRECT) override { return E_NOTIMPL; }

  private:
    D& Self() { return static_cast<D&>(*this); }
};

// Asked for the edit host (IHTMLEditHost, whatever the service), a new one
// each time; anything else is not served.
template <class D>
class EditHostProviderImpl : public IServiceProvider {
  public:
    ACTIVEX_IMPLEMENTS(IServiceProvider);

    HRESULT QueryService(REFGUID, REFIID riid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        return static_cast<D&>(*this).NewEditHost(riid, object);
    }
};

}  // namespace host
