#pragma once
// A browser for tests of the editor's code that need the engine references
// but load nothing: its Document is the document it was given, and every
// other member fails with E_NOTIMPL. A fake that must also answer other
// interfaces (an in-place active object, say) derives from
// BrowserStandInOf<Itself, Those...>.
#include "platform/com/ComObject.h"
#include "platform/html/browser/BrowserInterfaces.h"

namespace host::testing {

template <class Derived, class... More>
class BrowserStandInOf : public com::ComObject<Derived, com::DispatchImpl<IWebBrowser2>, More...> {
  public:
    explicit BrowserStandInOf(IDispatch* document = nullptr) : document_(document) {}

    HRESULT Navigate(BSTR, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    HRESULT Refresh() override { return E_NOTIMPL; }
    HRESULT Refresh2(VARIANT*) override { return E_NOTIMPL; }
    HRESULT Stop() override { return E_NOTIMPL; }
    HRESULT get_Document(IDispatch** document) override {
        if (!document) return E_INVALIDARG;
        *document = document_.get();
        if (*document) (*document)->AddRef();
        return S_OK;
    }
    HRESULT get_LocationName(BSTR*) override { return E_NOTIMPL; }
    HRESULT get_LocationURL(BSTR*) override { return E_NOTIMPL; }
    HRESULT get_Busy(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT Navigate2(VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override {
        return E_NOTIMPL;
    }
    HRESULT get_ReadyState(READYSTATE*) override { return E_NOTIMPL; }

  private:
    ComPtr<IDispatch> document_;
};

class BrowserStandIn final : public BrowserStandInOf<BrowserStandIn> {
  public:
    using BrowserStandInOf::BrowserStandInOf;
};

// A stand-in browser showing `document`.
template <class Document>
ComPtr<IWebBrowser2> StandInBrowser(const ComPtr<Document>& document) {
    ComPtr<IDispatch> disp;
    if (document) document->QueryInterface(IID_PPV_ARGS(disp.put()));
    return ComPtr<IWebBrowser2>(com::MakeCom<BrowserStandIn>(disp.get()).get());
}

}  // namespace host::testing
