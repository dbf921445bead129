/*
 * Holds one control from Activate to Close and answers what it asks of its site in between.
 * Activate hands over the site and runs the in-place verb; the control then calls back for its
 * window and rectangle and reports when it becomes active or inactive. The active flag follows
 * those reports, while the control pointer marks the site as taken.
 */
#include "tools/curat-host/ControlSite.h"

#include "platform/com/OleControl.h"
#include "platform/com/Variant.h"
#include "platform/ui/Window.h"

// In the area's own coordinates, so the origin is always 0,0. The QPointer turns null when the
// widget is destroyed, and the rectangle is then empty.
RECT ControlSite::AreaRect() const {
    return area_ ? RECT{0, 0, area_->width(), area_->height()} : RECT{};
}

HRESULT ControlSite::Activate(IUnknown* control) {
    if (!control) return E_INVALIDARG;
    if (control_) return E_UNEXPECTED;  // one control per site
    ComPtr<IOleObject> object;
    HRESULT hr = control->QueryInterface(IID_PPV_ARGS(object.put()));
    if (FAILED(hr)) return hr;
    // Stored before the control is given the site, so that calls it makes back during activation,
    // such as OnPosRectChange, find it, and so that Close can undo a failed activation.
    control_ = object;
    hr = object->SetClientSite(this);
    const RECT r = AreaRect();
    if (SUCCEEDED(hr))
        hr = object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, this, 0, ui::HwndOf(area_.data()),
                            &r);
    if (FAILED(hr)) Close();
    return hr;
}

void ControlSite::Resize() {
    ComPtr<IOleInPlaceObject> inPlace;
    if (!control_ || FAILED(control_.As(&inPlace))) return;
    const RECT r = AreaRect();
    inPlace->SetObjectRects(&r, &r);
}

void ControlSite::Close() {
    // The member is emptied first, so a nested Close started by the control's own shutdown finds
    // nothing to do. The local reference keeps the control alive until its site is taken away.
    if (ComPtr<IOleObject> control = std::move(control_)) {
        control->Close(OLECLOSE_NOSAVE);
        control->SetClientSite(nullptr);
    }
    active_ = false;
}

HRESULT ControlSite::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
    if (moniker) *moniker = nullptr;
    return E_NOTIMPL;
}

HRESULT ControlSite::GetContainer(IOleContainer** container) {
    if (container) *container = nullptr;
    return E_NOINTERFACE;
}

HRESULT ControlSite::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = ui::HwndOf(area_.data());
    return *window ? S_OK : E_FAIL;
}

HRESULT ControlSite::OnInPlaceActivate() {
    active_ = true;
    return S_OK;
}

HRESULT ControlSite::OnInPlaceDeactivate() {
    // Cleared before the callback runs, so the callback already sees the site as inactive.
    active_ = false;
    if (onDeactivated_) onDeactivated_();
    return S_OK;
}

HRESULT ControlSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc,
                                      LPRECT position, LPRECT clip, LPOLEINPLACEFRAMEINFO) {
    if (!frame || !doc || !position || !clip) return E_POINTER;
    *frame = nullptr, *doc = nullptr;
    *position = *clip = AreaRect();
    return S_OK;
}

HRESULT ControlSite::OnPosRectChange(LPCRECT position) {
    ComPtr<IOleInPlaceObject> inPlace;
    if (!position || !control_ || FAILED(control_.As(&inPlace))) return E_INVALIDARG;
    // The rectangle the control asks for is granted unchanged and also serves as the clip, so it
    // may differ from the area until the next Resize.
    return inPlace->SetObjectRects(position, position);
}

HRESULT ControlSite::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT ControlSite::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT ControlSite::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) {
    // No names are offered: the ambient properties are reached by their fixed DISPIDs alone.
    for (UINT i = 0; ids && i < count; ++i) ids[i] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
}

HRESULT ControlSite::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result,
                            EXCEPINFO*, UINT*) {
    if (!(flags & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
    switch (id) {
        case DISPID_AMBIENT_USERMODE:
            if (result) *static_cast<Variant*>(result) = Variant(true);
            return S_OK;
        case DISPID_AMBIENT_DISPLAYNAME:
            if (result) *static_cast<Variant*>(result) = Variant("curat-host");
            return S_OK;
        default:
            return DISP_E_MEMBERNOTFOUND;
    }
}
