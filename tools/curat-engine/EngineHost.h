#pragma once
// The `host` object a curat-engine script sees: the blank document it works
// on, and the way to end the run with a status.
#include <string>
#include <vector>

#include "platform/com/ComObject.h"
#include "platform/com/DispatchTable.h"
#include "platform/html/browser/WebBrowser.h"
#include "platform/script/EventSinkAdapter.h"
#include "tools/curat-engine/EngineSite.h"

namespace script {
class ScriptContext;
}

struct IEngineHost : IDispatch {
    COM_INTERFACE(IEngineHost, IDispatch, "9F4D2C71-5A3E-4B86-8C0D-1E7F6A5B3C92");
    static const com::InterfaceInfo& Info();
    virtual HRESULT document(IDispatch** document) = 0;
    virtual HRESULT exit(LONG code) = 0;
    // An object of a registered class, made by its ProgID (EngineHostCreate.cpp).
    virtual HRESULT create(BSTR progId, IDispatch** object) = 0;
    // The browser and the event loop (EngineHostBrowser.cpp).
    virtual HRESULT browser(IDispatch** browser) = 0;
    virtual HRESULT sink(IDispatch* source, IDispatch* handlers) = 0;
    virtual HRESULT pump(LONG ms) = 0;
    virtual HRESULT until(IDispatch* condition, LONG ms, VARIANT* last) = 0;
    // The browser's ambient download control from its next load on, and the
    // number of images it fetched for its current document.
    virtual HRESULT downloadControl(LONG flags) = 0;
    virtual HRESULT images(LONG* count) = 0;
};

// One blank document (about:blank, design mode on) for the whole run, so
// every host.document() call gives the same object, until host.browser()'s
// browser has loaded one: then host.document() is the browser's document.
// exit() records the status and stops the script at once.
class EngineHost : public com::ComObject<EngineHost, com::DispatchImpl<IEngineHost>> {
  public:
    explicit EngineHost(script::ScriptContext& context) : context_(context) {}

    HRESULT document(IDispatch** document) override;
    HRESULT exit(LONG code) override;
    HRESULT create(BSTR progId, IDispatch** object) override;
    HRESULT browser(IDispatch** browser) override;
    HRESULT sink(IDispatch* source, IDispatch* handlers) override;
    HRESULT pump(LONG ms) override;
    HRESULT until(IDispatch* condition, LONG ms, VARIANT* last) override;
    HRESULT downloadControl(LONG flags) override;
    HRESULT images(LONG* count) override;

    bool exited() const { return exited_; }
    int exitCode() const { return exitCode_; }
    // Lets the document, the event sinks and the browser go before the
    // script context does.
    void Close();

  private:
    // The browser's current document, once it has one.
    ComPtr<IDispatch> BrowserDocument();
    // A handler's failure during the last pump, as the script's error.
    HRESULT HandlerFailure();
    void CloseBrowser();

    script::ScriptContext& context_;
    ComPtr<IDispatch> document_;
    ComPtr<html::WebBrowser> browser_;
    ComPtr<EngineSite> site_ = com::MakeCom<EngineSite>();
    std::vector<ComPtr<script::EventSinkAdapter>> sinks_;  // disconnected at Close
    std::string handlerError_;
    bool exited_ = false;
    int exitCode_ = 0;
};
