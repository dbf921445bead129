#pragma once
// Events of any dispatch event interface handed to an object's methods by
// event name: a script's {DocumentComplete: function (browser, url) {...}}
// becomes the sink of a browser's DWebBrowserEvents2, or of a document's
// HTMLDocumentEvents2. The interface's description (its InterfaceInfo)
// maps each event's identifier to its name; the handler object is asked for
// that name through GetIDsOfNames and called with the event's arguments, so
// any IDispatch will do (a script object through JsDispatch, in practice).
// An event the handler object has no method for is answered
// DISP_E_MEMBERNOTFOUND, as sinks answer events they ignore.
//
// A handler can answer an event's one by-reference boolean argument (the
// Cancel of BeforeNavigate2, say) by returning a boolean. A handler that
// fails is reported to the error callback with its description; the event
// source goes on (sources ignore what sinks return).
//
//   auto sink = com::MakeCom<script::EventSinkAdapter>(DWebBrowserEvents2::Info(), handlers,
//                                                      [](std::string_view m) { ... });
//   sink->Connect(browser);   // the browser holds the sink until Disconnect
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/com/ConnectionPoint.h"
#include "platform/com/DispatchTable.h"

namespace script {

class EventSinkAdapter final : public com::ComObject<EventSinkAdapter, IDispatch> {
  public:
    using ErrorHandler = std::function<void(std::string_view message)>;

    EventSinkAdapter(const com::InterfaceInfo& events, ComPtr<IDispatch> handlers,
                     ErrorHandler onError);
    ~EventSinkAdapter() override;

    // The first of `candidates` that `source` has a connection point for
    // (an object's event interface), or null.
    static const com::InterfaceInfo* SourceInterface(
        IUnknown* source, std::initializer_list<const com::InterfaceInfo*> candidates);

    HRESULT Connect(IUnknown* source);
    HRESULT Disconnect();
    const com::InterfaceInfo& events() const { return events_; }

    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* excep, UINT* argErr) override;

  protected:
    void* FindInterface(REFIID riid) override;

  private:
    const com::InterfaceInfo& events_;
    ComPtr<IDispatch> handlers_;
    ErrorHandler onError_;
    ComPtr<IConnectionPoint> point_;
    DWORD cookie_ = 0;
};

}  // namespace script
