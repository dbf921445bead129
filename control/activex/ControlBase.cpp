#include "control/activex/ControlBase.h"

namespace activex {

ControlBase::ControlBase(const CLSID& clsid, DWORD miscStatus, SIZEL extent)
    : clsid_(clsid), miscStatus_(miscStatus), extent_(extent) {}

ControlBase::~ControlBase() = default;

HRESULT ControlBase::SetClientSite(IOleClientSite* site) {
    // A container dropping its site while the control is active would
    // leave the window talking to nobody.
    if (!site && inPlaceActive_) InPlaceDeactivate();
    clientSite_ = site;
    return S_OK;
}

HRESULT ControlBase::DoVerb(LONG verb, HWND parent, LPCRECT position) {
    switch (verb) {
        case OLEIVERB_PRIMARY:
        case OLEIVERB_SHOW:
        case OLEIVERB_UIACTIVATE:
            return Activate(true, parent, position);
        case OLEIVERB_INPLACEACTIVATE:
            return Activate(false, parent, position);
        case OLEIVERB_HIDE:
            UIDeactivate();
            if (window_) ShowControlWindow(false);
            return S_OK;
        case OLEIVERB_DISCARDUNDOSTATE:
            return S_OK;
        case OLEIVERB_OPEN:
            return E_NOTIMPL;  // the control has no window of its own to open in
        default:
            break;
    }
    if (verb < 0) return E_NOTIMPL;
    // A verb the control does not list is taken as the primary one.
    HRESULT hr = Activate(true, parent, position);
    return SUCCEEDED(hr) ? OLEOBJ_S_INVALIDVERB : hr;
}

RECT ControlBase::ExtentRect(LPCRECT position) const {
    if (position) return *position;
    return RECT{0, 0, HimetricToPixels(extent_.cx), HimetricToPixels(extent_.cy)};
}

HRESULT ControlBase::Activate(bool ui, HWND parent, LPCRECT position) {
    if (!inPlaceActive_) {
        ComPtr<IOleInPlaceSite> site;
        if (clientSite_) clientSite_->QueryInterface(IID_PPV_ARGS(site.put()));
        if (!site && !parent) return E_UNEXPECTED;  // nowhere to show the window
        RECT pos = ExtentRect(position);
        HWND parentWindow = parent;
        ComPtr<IOleInPlaceFrame> frame;
        ComPtr<IOleInPlaceUIWindow> document;
        if (site) {
            if (site->CanInPlaceActivate() != S_OK) return E_FAIL;
            HRESULT hr = site->OnInPlaceActivate();
            if (FAILED(hr)) return hr;
            HWND siteWindow = nullptr;
            if (SUCCEEDED(site->GetWindow(&siteWindow)) && siteWindow) parentWindow = siteWindow;
            OLEINPLACEFRAMEINFO info{sizeof(OLEINPLACEFRAMEINFO), FALSE, nullptr, nullptr, 0};
            RECT sitePos, siteClip;
            if (SUCCEEDED(site->GetWindowContext(frame.put(), document.put(), &sitePos, &siteClip,
                                                 &info)))
                pos = sitePos;
        }
        HWND made = parentWindow ? CreateControlWindow(parentWindow, pos) : nullptr;
        if (!made) {
            if (site) site->OnInPlaceDeactivate();
            return E_FAIL;
        }
        window_ = made;
        inPlaceSite_ = site;
        frame_ = frame;
        document_ = document;
        position_ = pos;
        inPlaceActive_ = true;
    }
    ShowControlWindow(true);
    if (ui && !uiActive_) {
        uiActive_ = true;
        if (inPlaceSite_) inPlaceSite_->OnUIActivate();
        if (frame_) frame_->SetActiveObject(ActiveObject(), nullptr);
        if (document_) document_->SetActiveObject(ActiveObject(), nullptr);
    }
    return S_OK;
}

HRESULT ControlBase::UIDeactivate() {
    if (!uiActive_) return S_OK;
    uiActive_ = false;
    if (frame_) frame_->SetActiveObject(nullptr, nullptr);
    if (document_) document_->SetActiveObject(nullptr, nullptr);
    if (inPlaceSite_) inPlaceSite_->OnUIDeactivate(FALSE);
    return S_OK;
}

HRESULT ControlBase::InPlaceDeactivate() {
    if (!inPlaceActive_) return S_OK;
    UIDeactivate();
    inPlaceActive_ = false;
    if (window_) DestroyControlWindow();
    window_ = nullptr;
    ComPtr<IOleInPlaceSite> site = std::move(inPlaceSite_);
    frame_ = nullptr;
    document_ = nullptr;
    if (site) site->OnInPlaceDeactivate();
    return S_OK;
}

void ControlBase::WindowDestroyed() {
    window_ = nullptr;
    InPlaceDeactivate();
}

HRESULT ControlBase::SetObjectRects(LPCRECT position, LPCRECT) {
    if (!position) return E_INVALIDARG;
    // The parent window clips its children; only the position matters.
    position_ = *position;
    if (window_) MoveControlWindow(position_);
    return S_OK;
}

}  // namespace activex
