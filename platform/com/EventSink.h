#pragma once
// The receiving side of events. Advise/Unadvise connect any sink to a
// source's connection point for one event interface; EventSink is a ready
// sink that calls a handler for each dispatch identifier it was given:
//
//   ComPtr<com::EventSink> sink = com::MakeCom<com::EventSink>(_DTallyEvents::iid);
//   sink->On(1, [&](const com::DispArgs& args) { ... args.Positional(0) ... });
//   sink->Connect(tally.get());
//   ...
//   sink->Disconnect();   // the source holds the sink until then
#include <functional>
#include <map>

#include "platform/com/ConnectionPoint.h"
#include "platform/com/DispatchTable.h"

namespace com {

// CONNECT_E_NOCONNECTION when the source has no connection point for `iid`
// (E_NOINTERFACE when it is no connection point container at all).
HRESULT Advise(IUnknown* source, const IID& iid, IUnknown* sink, DWORD* cookie);
HRESULT Unadvise(IUnknown* source, const IID& iid, DWORD cookie);

class EventSink : public ComObject<EventSink, IDispatch> {
  public:
    using Handler = std::function<void(const DispArgs&)>;

    explicit EventSink(const IID& events) : events_(events) {}
    ~EventSink() override;

    void On(DISPID id, Handler handler) { handlers_[id] = std::move(handler); }
    HRESULT Connect(IUnknown* source);
    HRESULT Disconnect();
    bool connected() const { return point_ != nullptr; }

    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) override;
    // Events without a handler are answered DISP_E_MEMBERNOTFOUND.
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO*, UINT*) override;

  protected:
    void* FindInterface(REFIID riid) override;

  private:
    IID events_;
    std::map<DISPID, Handler> handlers_;
    ComPtr<IConnectionPoint> point_;
    DWORD cookie_ = 0;
};

}  // namespace com
