#pragma once
// IOleInPlaceObjectWindowless (with IOleInPlaceObject and IOleWindow) and
// IOleInPlaceActiveObject for a control on ControlBase. The controls always
// run windowed, so the windowless members have no work; keyboard messages
// the container offers go to the control's TranslateAccelerator hook.
#include "control/activex/ControlBase.h"
#include "control/activex/Implements.h"

namespace activex {

template <class D>
class InPlaceObjectImpl : public IOleInPlaceObjectWindowless {
  public:
    ACTIVEX_IMPLEMENTS(IOleInPlaceObjectWindowless);

    HRESULT GetWindow(HWND* window) override {
        if (!window) return E_POINTER;
        *window = Base().window();
        return *window ? S_OK : E_FAIL;
    }
    HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT InPlaceDeactivate() override { return Base().InPlaceDeactivate(); }
    HRESULT UIDeactivate() override { return Base().UIDeactivate(); }
    HRESULT SetObjectRects(LPCRECT position, LPCRECT clip) override {
        return Base().SetObjectRects(position, clip);
    }
    HRESULT ReactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT OnWindowMessage(UINT, WPARAM, LPARAM, LRESULT* result) override {
        if (result) *result = 0;
        return E_NOTIMPL;
    }
    HRESULT GetDropTarget(IDropTarget** target) override {
        if (target) *target = nullptr;
        return E_NOTIMPL;
    }

  private:
    ControlBase& Base() { return static_cast<D&>(*this); }
};

template <class D>
class InPlaceActiveObjectImpl : public IOleInPlaceActiveObject {
  public:
    ACTIVEX_IMPLEMENTS(IOleInPlaceActiveObject);

    HRESULT GetWindow(HWND* window) override {
        if (!window) return E_POINTER;
        *window = static_cast<D&>(*this).window();
        return *window ? S_OK : E_FAIL;
    }
    HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    // S_OK when the control used the message, S_FALSE when the container
    // should handle it.
    HRESULT TranslateAccelerator(LPMSG message) override {
        if (!message) return E_INVALIDARG;
        return static_cast<D&>(*this).TranslateControlAccelerator(*message) ? S_OK : S_FALSE;
    }
    HRESULT OnFrameWindowActivate(BOOL) override { return S_OK; }
    HRESULT OnDocWindowActivate(BOOL) override { return S_OK; }
    HRESULT ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    HRESULT EnableModeless(BOOL) override { return S_OK; }
};

}  // namespace activex
