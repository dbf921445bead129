#pragma once
// The host's side of one embedded control: its client site, its in-place
// site (the host window's control area, its window and rectangle, no frame
// or document window) and the ambient properties it reads (user mode:
// the control runs, it is not being designed). The site keeps the control
// the size of the area as the window is resized.
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"
#include "platform/com/OleInPlace.h"
#include "platform/com/OleObject.h"

class ControlSite : public com::ComObject<ControlSite, IOleClientSite, IOleInPlaceSite, IDispatch> {
  public:
    explicit ControlSite(QWidget* area) : area_(area) {}

    // Gives `control` this site and activates it in place over the area.
    HRESULT Activate(IUnknown* control);
    // The area's new size reaches the active control.
    void Resize();
    // Deactivates and lets the control go (also breaking its hold on the site).
    void Close();
    bool active() const { return active_; }
    // Called when the control leaves the area (closed, deactivated).
    void set_onDeactivated(std::function<void()> call) { onDeactivated_ = std::move(call); }

    // IOleClientSite
    HRESULT SaveObject() override { return E_NOTIMPL; }
    HRESULT GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
    HRESULT GetContainer(IOleContainer** container) override;
    HRESULT ShowObject() override { return S_OK; }
    HRESULT OnShowWindow(BOOL) override { return S_OK; }
    HRESULT RequestNewObjectLayout() override { return E_NOTIMPL; }
    // IOleInPlaceSite
    HRESULT GetWindow(HWND* window) override;
    HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT CanInPlaceActivate() override { return area_ ? S_OK : S_FALSE; }
    HRESULT OnInPlaceActivate() override;
    HRESULT OnUIActivate() override { return S_OK; }
    HRESULT GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, LPRECT position,
                             LPRECT clip, LPOLEINPLACEFRAMEINFO info) override;
    HRESULT Scroll(SIZE) override { return E_NOTIMPL; }
    HRESULT OnUIDeactivate(BOOL) override { return S_OK; }
    HRESULT OnInPlaceDeactivate() override;
    HRESULT DiscardUndoState() override { return S_OK; }
    HRESULT DeactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT OnPosRectChange(LPCRECT position) override;
    // IDispatch: the ambient properties.
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                   UINT*) override;

  private:
    RECT AreaRect() const;

    QPointer<QWidget> area_;
    ComPtr<IOleObject> control_;
    bool active_ = false;
    std::function<void()> onDeactivated_;
};
