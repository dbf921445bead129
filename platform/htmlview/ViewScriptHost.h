#pragma once
// The script face of ViewInput: `host.click(x, y, button)`, `doubleClick`,
// `drag`, `type`, `key`, `pointOf` (an object with x and y, or null),
// `screenshot`, `designMode` and `print` (to a PDF file, giving the number
// of pages), added to a tool's own `host` object:
// every other name is passed on to that object, so the tool's calls and
// these stand side by side.
#include "platform/com/ComObject.h"
#include "platform/com/DispatchTable.h"
#include "platform/htmlview/ViewInput.h"

#include <vector>

namespace htmlview {

struct IViewScriptHost : IDispatch {
    COM_INTERFACE(IViewScriptHost, IDispatch, "3B6E1F20-8C47-4D95-A1E2-6F0C9D7B4A58");
    static const com::InterfaceInfo& Info();
    virtual HRESULT click(LONG x, LONG y, LONG button) = 0;
    virtual HRESULT doubleClick(LONG x, LONG y) = 0;
    virtual HRESULT drag(LONG x1, LONG y1, LONG x2, LONG y2) = 0;
    virtual HRESULT type(BSTR text) = 0;
    virtual HRESULT key(BSTR name, VARIANT_BOOL* ok) = 0;
    virtual HRESULT pointOf(BSTR text, VARIANT* point) = 0;
    virtual HRESULT screenshot(BSTR path, VARIANT_BOOL* ok) = 0;
    virtual HRESULT designMode(VARIANT_BOOL on) = 0;
    virtual HRESULT print(BSTR path, LONG* pages) = 0;
};

class ViewScriptHost : public com::ComObject<ViewScriptHost, com::DispatchImpl<IViewScriptHost>> {
  public:
    // `inner` answers every other name; it may be null.
    ViewScriptHost(HtmlView* view, ComPtr<IDispatch> inner)
        : input_(view), inner_(std::move(inner)) {}

    HRESULT click(LONG x, LONG y, LONG button) override;
    HRESULT doubleClick(LONG x, LONG y) override;
    HRESULT drag(LONG x1, LONG y1, LONG x2, LONG y2) override;
    HRESULT type(BSTR text) override;
    HRESULT key(BSTR name, VARIANT_BOOL* ok) override;
    HRESULT pointOf(BSTR text, VARIANT* point) override;
    HRESULT screenshot(BSTR path, VARIANT_BOOL* ok) override;
    HRESULT designMode(VARIANT_BOOL on) override;
    HRESULT print(BSTR path, LONG* pages) override;

  protected:
    HRESULT DynamicIdOfName(std::u16string_view name, DISPID* id) override;
    HRESULT DynamicInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                          EXCEPINFO* excep, UINT* argErr) override;

  private:
    static constexpr DISPID kForwarded = 0x40000;
    ViewInput input_;
    ComPtr<IDispatch> inner_;
    std::vector<DISPID> innerIds_;
};

}  // namespace htmlview
