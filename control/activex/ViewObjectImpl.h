#pragma once
// IViewObjectEx (with IViewObject2 and IViewObject) for a windowed control
// on ControlBase: its window paints itself, so Draw has nothing to add;
// the extent, the view status (opaque: the control never lets its
// container show through) and hit testing work.
#include "control/activex/ControlBase.h"
#include "control/activex/Implements.h"
#include "platform/com/OleViewObject.h"

namespace activex {

template <class D>
class ViewObjectImpl : public IViewObjectEx {
  public:
    ACTIVEX_IMPLEMENTS(IViewObjectEx);

    HRESULT Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC, LPCRECTL bounds, LPCRECTL,
                 ContinueDrawing, ULONG_PTR) override {
        if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
        return bounds ? S_OK : E_INVALIDARG;
    }
    HRESULT GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** set) override {
        if (set) *set = nullptr;
        return E_NOTIMPL;
    }
    HRESULT Freeze(DWORD, LONG, void*, DWORD* freeze) override {
        if (freeze) *freeze = 0;
        return E_NOTIMPL;
    }
    HRESULT Unfreeze(DWORD) override { return E_NOTIMPL; }
    HRESULT SetAdvise(DWORD, DWORD, IAdviseSink*) override { return E_NOTIMPL; }
    HRESULT GetAdvise(DWORD*, DWORD*, IAdviseSink** sink) override {
        if (sink) *sink = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size) override {
        if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
        if (!size) return E_POINTER;
        *size = Base().extent();
        return S_OK;
    }
    HRESULT GetRect(DWORD, LPRECTL) override { return E_NOTIMPL; }
    HRESULT GetViewStatus(DWORD* status) override {
        if (!status) return E_POINTER;
        *status = VIEWSTATUS_OPAQUE | VIEWSTATUS_SOLIDBKGND;
        return S_OK;
    }
    HRESULT QueryHitPoint(DWORD aspect, LPCRECT bounds, POINT point, LONG, DWORD* result) override {
        if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
        if (!bounds || !result) return E_POINTER;
        const bool inside = point.x >= bounds->left && point.x < bounds->right &&
                            point.y >= bounds->top && point.y < bounds->bottom;
        *result = inside ? HITRESULT_HIT : HITRESULT_OUTSIDE;
        return S_OK;
    }
    HRESULT QueryHitRect(DWORD aspect, LPCRECT bounds, LPCRECT rect, LONG, DWORD* result) override {
        if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
        if (!bounds || !rect || !result) return E_POINTER;
        const bool meets = rect->left < bounds->right && bounds->left < rect->right &&
                           rect->top < bounds->bottom && bounds->top < rect->bottom;
        *result = meets ? HITRESULT_HIT : HITRESULT_OUTSIDE;
        return S_OK;
    }
    HRESULT GetNaturalExtent(DWORD, LONG, DVTARGETDEVICE*, HDC, DVEXTENTINFO*, LPSIZEL) override {
        return E_NOTIMPL;
    }

  private:
    ControlBase& Base() { return static_cast<D&>(*this); }
};

}  // namespace activex
