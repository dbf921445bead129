// host.browser(), host.sink(), host.pump() and host.until(): a script drives
// the engine's browser and hears its events (or any object's, the
// document's among them) without a user interface, pumping the event loop
// the browser posts its steps and events to.
//
//   var b = host.browser();
//   var done = false;
//   host.sink(b, {DocumentComplete: function (browser, url) { done = true; }});
//   b.Navigate2('/path/page.htm');
//   host.until(function () { return done; }, 5000);
//   host.document().execCommand('SelectAll', false);
//
// An event handler that throws does not stop the event; the next pump or
// until fails with its error, so the script sees it where it waits.
// host.downloadControl(flags) is the ambient download control the browser's
// site answers from then on (images only with 0x10, no scripts with 0x80);
// host.images() counts the images the browser fetched for its document.
#include "platform/com/Bstr.h"
#include "platform/html/browser/ImageStore.h"
#include "platform/html/browser/WebBrowser.h"
#include "platform/html/events/EventInterfaces.h"
#include "platform/html/services/EventLoop.h"
#include "platform/script/EventSinkAdapter.h"
#include "tools/curat-engine/EngineHost.h"

namespace {

// A script's idea of true: booleans, numbers other than 0, non-empty text,
// objects.
bool Truthy(const VARIANT& v) {
    switch (v.vt) {
        case VT_BOOL:
            return v.boolVal != VARIANT_FALSE;
        case VT_I4:
            return v.lVal != 0;
        case VT_R8:
            return v.dblVal != 0 && v.dblVal == v.dblVal;
        case VT_BSTR:
            return SysStringLen(v.bstrVal) > 0;
        case VT_DISPATCH:
        case VT_UNKNOWN:
            return v.punkVal != nullptr;
        default:
            return false;
    }
}

}  // namespace

HRESULT EngineHost::browser(IDispatch** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!browser_) {
        browser_ = com::MakeCom<html::WebBrowser>();
        HRESULT hr = browser_->SetClientSite(site_.get());
        if (FAILED(hr)) {
            browser_ = nullptr;
            return hr;
        }
    }
    return browser_->QueryInterface(IID_PPV_ARGS(out));
}

ComPtr<IDispatch> EngineHost::BrowserDocument() {
    ComPtr<IDispatch> doc;
    if (browser_) browser_->get_Document(doc.put());
    return doc;
}

HRESULT EngineHost::downloadControl(LONG flags) {
    site_->SetDownloadControl(flags);
    return S_OK;
}

HRESULT EngineHost::images(LONG* count) {
    if (!count) return E_POINTER;
    const html::ImageStore* store = browser_ ? html::ImageStore::Of(browser_->document()) : nullptr;
    *count = store ? static_cast<LONG>(store->size()) : 0;
    return S_OK;
}

HRESULT EngineHost::sink(IDispatch* source, IDispatch* handlers) {
    if (!source || !handlers) return E_INVALIDARG;
    const com::InterfaceInfo* events = script::EventSinkAdapter::SourceInterface(
        source, {&DWebBrowserEvents2::Info(), &HTMLDocumentEvents2::Info()});
    if (!events) {
        com::SetErrorDescription("the object has no events to sink");
        return CONNECT_E_NOCONNECTION;
    }
    auto adapter = com::MakeCom<script::EventSinkAdapter>(
        *events, ComPtr<IDispatch>(handlers), [this](std::string_view message) {
            if (handlerError_.empty()) handlerError_ = std::string(message);
        });
    HRESULT hr = adapter->Connect(source);
    if (FAILED(hr)) return hr;
    sinks_.push_back(adapter);
    return S_OK;
}

HRESULT EngineHost::HandlerFailure() {
    if (handlerError_.empty()) return S_OK;
    com::SetErrorDescription("event handler " + handlerError_);
    handlerError_.clear();
    return E_FAIL;
}

HRESULT EngineHost::pump(LONG ms) {
    if (ms < 0) return E_INVALIDARG;
    html::EventLoop::Current().Run(static_cast<uint32_t>(ms),
                                   [this] { return !handlerError_.empty() || exited(); });
    return HandlerFailure();
}

HRESULT EngineHost::until(IDispatch* condition, LONG ms, VARIANT* last) {
    if (!condition || !last || ms < 0) return E_INVALIDARG;
    Variant result;
    HRESULT failure = S_OK;
    auto check = [&] {
        DISPPARAMS none{nullptr, nullptr, 0, 0};
        EXCEPINFO excep{};
        failure = condition->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                    &none, result.put(), &excep, nullptr);
        if (FAILED(failure) && excep.bstrDescription)
            com::SetErrorDescription(Bstr::Attach(excep.bstrDescription).Utf8());
        else
            SysFreeString(excep.bstrDescription);
        SysFreeString(excep.bstrSource);
        SysFreeString(excep.bstrHelpFile);
        return FAILED(failure) || Truthy(result) || !handlerError_.empty() || exited();
    };
    html::EventLoop::Current().Run(static_cast<uint32_t>(ms), check);
    if (FAILED(failure)) return failure;
    if (HRESULT hr = HandlerFailure(); FAILED(hr)) return hr;
    result.Detach(last);
    return S_OK;
}

void EngineHost::CloseBrowser() {
    for (ComPtr<script::EventSinkAdapter>& s : sinks_) s->Disconnect();
    sinks_.clear();
    if (browser_) browser_->Close(OLECLOSE_NOSAVE);
    browser_ = nullptr;
    html::EventLoop::Current().Run(0);  // what the browser still posted finds it gone
}
