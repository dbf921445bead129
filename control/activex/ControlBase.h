#pragma once
// What every ActiveX control of the module shares, whatever its window
// shows: its client site, its extent, and in-place activation. A container
// activates the control through IOleObject::DoVerb; with an in-place site
// the control asks the site for its parent window and rectangles, and
// without one it takes the parent window and rectangle DoVerb was given.
// The control's own window is made by the derived class and lives exactly
// while the control is in-place active: deactivation destroys it, and the
// derived class's destructor deactivates, so no window outlives its control.
//
// The interface mixins (OleObjectImpl.h and the rest) call into this class;
// a control derives from ComObject with the mixins and from ControlBase.
#include "platform/com/ComPtr.h"
#include "platform/com/OleInPlace.h"
#include "platform/com/OleObject.h"

namespace activex {

class ControlBase {
  public:
    // `extent` is in HIMETRIC (hundredths of a millimetre), as containers
    // keep it.
    ControlBase(const CLSID& clsid, DWORD miscStatus, SIZEL extent);
    virtual ~ControlBase();
    ControlBase(const ControlBase&) = delete;
    ControlBase& operator=(const ControlBase&) = delete;

    const CLSID& classId() const { return clsid_; }
    DWORD miscStatus() const { return miscStatus_; }
    HWND window() const { return window_; }
    bool inPlaceActive() const { return inPlaceActive_; }
    bool uiActive() const { return uiActive_; }
    IOleClientSite* clientSite() const { return clientSite_.get(); }
    // The window's place in its parent, as the container last gave it.
    const RECT& position() const { return position_; }

    SIZEL extent() const { return extent_; }
    void SetExtent(SIZEL extent) { extent_ = extent; }
    // Changed since the last save (IPersist*::IsDirty).
    bool dirty() const { return dirty_; }
    void SetDirty(bool dirty) { dirty_ = dirty; }
    LONG freezeCount() const { return freezeCount_; }
    void Freeze(bool freeze) { freezeCount_ += freeze ? 1 : (freezeCount_ > 0 ? -1 : 0); }

    HRESULT SetClientSite(IOleClientSite* site);
    HRESULT DoVerb(LONG verb, HWND parent, LPCRECT position);
    HRESULT UIDeactivate();
    HRESULT InPlaceDeactivate();
    HRESULT SetObjectRects(LPCRECT position, LPCRECT clip);

  protected:
    // The control's window as a child of `parent` at `position` (in the
    // parent's client coordinates); null when it cannot be made.
    virtual HWND CreateControlWindow(HWND parent, const RECT& position) = 0;
    // Destroys the window CreateControlWindow made.
    virtual void DestroyControlWindow() = 0;
    virtual void MoveControlWindow(const RECT& position) = 0;
    virtual void ShowControlWindow(bool show) = 0;
    // The control as the active object its container's frame talks to.
    virtual IOleInPlaceActiveObject* ActiveObject() = 0;
    // Tells the control its window is gone by other hands (its parent was
    // destroyed first): the control is no longer active.
    void WindowDestroyed();

  private:
    HRESULT Activate(bool ui, HWND parent, LPCRECT position);
    RECT ExtentRect(LPCRECT position) const;

    CLSID clsid_;
    DWORD miscStatus_;
    SIZEL extent_;
    ComPtr<IOleClientSite> clientSite_;
    ComPtr<IOleInPlaceSite> inPlaceSite_;
    ComPtr<IOleInPlaceFrame> frame_;
    ComPtr<IOleInPlaceUIWindow> document_;
    HWND window_ = nullptr;
    RECT position_{};
    bool inPlaceActive_ = false;
    bool uiActive_ = false;
    bool dirty_ = false;
    LONG freezeCount_ = 0;
};

// HIMETRIC and screen pixels (96 per inch), rounded to the nearest.
constexpr LONG HimetricToPixels(LONG himetric) {
    return static_cast<LONG>((static_cast<int64_t>(himetric) * 96 + 1270) / 2540);
}
constexpr LONG PixelsToHimetric(LONG pixels) {
    return static_cast<LONG>((static_cast<int64_t>(pixels) * 2540 + 48) / 96);
}

}  // namespace activex
