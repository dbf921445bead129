#pragma once
// Outgoing interfaces (events). An event source derives from
// ConnectionPointContainerImpl, adds one connection point per event
// interface in its constructor and fires through it; every sink gets the
// call as IDispatch::Invoke(DISPATCH_METHOD) with the event's identifier:
//
//   class Tally : public com::ComObject<Tally, com::DispatchImpl<ITally>,
//                                       com::ConnectionPointContainerImpl> {
//       Tally() { AddConnectionPoint(_DTallyEvents::iid); }
//       ... FireEvent(_DTallyEvents::iid, 1, {Variant(total)});
//   };
//
// A sink's Advise is refused (CONNECT_E_CANNOTCONNECT) unless it answers
// QueryInterface for the event interface. Firing works on a snapshot of the
// sinks, so a sink may unadvise from inside its handler.
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"

struct IConnectionPointContainer;
struct IEnumConnections;
struct IEnumConnectionPoints;

struct IConnectionPoint : IUnknown {
    COM_INTERFACE(IConnectionPoint, IUnknown, "89F06419-FBDD-40E2-BEA3-A70B35C478BA");
    virtual HRESULT GetConnectionInterface(IID* piid) = 0;
    virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** ppCPC) = 0;
    virtual HRESULT Advise(IUnknown* pUnkSink, DWORD* pdwCookie) = 0;
    virtual HRESULT Unadvise(DWORD dwCookie) = 0;
    virtual HRESULT EnumConnections(IEnumConnections** ppEnum) = 0;
};

struct IConnectionPointContainer : IUnknown {
    COM_INTERFACE(IConnectionPointContainer, IUnknown, "6677A58D-2B78-401C-8127-5CA8578E1ABA");
    virtual HRESULT EnumConnectionPoints(IEnumConnectionPoints** ppEnum) = 0;
    virtual HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) = 0;
};

namespace com {

// One event interface's list of sinks. It refers to its container without a
// reference (the container owns it and cuts the link when it goes).
class ConnectionPoint : public ComObject<ConnectionPoint, IConnectionPoint> {
  public:
    static constexpr size_t kMaxSinks = 256;

    ConnectionPoint(IConnectionPointContainer* owner, const IID& iid) : owner_(owner), iid_(iid) {}

    HRESULT GetConnectionInterface(IID* piid) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** ppCPC) override;
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;
    // Enumerating connections is not offered; hosts only advise and unadvise.
    HRESULT EnumConnections(IEnumConnections** ppEnum) override;

    const IID& iid() const { return iid_; }
    size_t SinkCount() const { return sinks_.size(); }
    // Calls `id` on every sink with `args` in call order; each sink's result
    // goes to `onResult` when one is given (a cancellable event reads them).
    void Fire(DISPID id, std::initializer_list<Variant> args,
              const std::function<void(const VARIANT& result)>& onResult = {});
    // Drops every sink and the link to the container.
    void Disconnect();

  private:
    struct Sink {
        DWORD cookie;
        ComPtr<IUnknown> sink;  // the sink's event interface
    };
    IConnectionPointContainer* owner_;
    IID iid_;
    DWORD nextCookie_ = 1;
    std::vector<Sink> sinks_;
};

class ConnectionPointContainerImpl : public IConnectionPointContainer {
  public:
    static constexpr IID iid = IConnectionPointContainer::iid;
    using ComBase = IUnknown;
    static constexpr const char* interfaceName = IConnectionPointContainer::interfaceName;

    ConnectionPointContainerImpl() = default;
    ConnectionPointContainerImpl(const ConnectionPointContainerImpl&) = delete;
    ConnectionPointContainerImpl& operator=(const ConnectionPointContainerImpl&) = delete;

    // Not offered: hosts look their connection point up by interface.
    HRESULT EnumConnectionPoints(IEnumConnectionPoints** ppEnum) override;
    HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) override;

  protected:
    ~ConnectionPointContainerImpl();
    ConnectionPoint* AddConnectionPoint(const IID& iid);
    ConnectionPoint* FindPoint(const IID& iid) const;
    // Fires an event of interface `iid` (no effect without such a point).
    void FireEvent(const IID& iid, DISPID id, std::initializer_list<Variant> args = {});

  private:
    std::vector<ComPtr<ConnectionPoint>> points_;
};

}  // namespace com
