/*
 * Keeps, for each event interface of a source object, a list of sinks under numeric cookies, and
 * delivers events to them through IDispatch::Invoke. The container owns the points by reference,
 * while a point holds only a raw pointer back, so the container's destructor must cut that link. A
 * disconnected point can outlive its source, but refuses new sinks.
 */
#include "platform/com/ConnectionPoint.h"

#include <algorithm>

namespace com {

HRESULT ConnectionPoint::GetConnectionInterface(IID* piid) {
    if (!piid) return E_POINTER;
    *piid = iid_;
    return S_OK;
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** ppCPC) {
    if (!ppCPC) return E_POINTER;
    *ppCPC = owner_;
    if (!owner_) return E_UNEXPECTED;
    owner_->AddRef();
    return S_OK;
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (!cookie) return E_POINTER;
    *cookie = 0;
    if (!sink) return E_POINTER;
    if (!owner_) return E_UNEXPECTED;
    if (sinks_.size() >= kMaxSinks) return CONNECT_E_ADVISELIMIT;
    ComPtr<IUnknown> itf;
    // Keeps the pointer answered for iid_, not the one passed in, because Fire casts it straight
    // to IDispatch.
    if (FAILED(sink->QueryInterface(iid_, itf.put_void())) || !itf) return CONNECT_E_CANNOTCONNECT;
    *cookie = nextCookie_++;
    sinks_.push_back({*cookie, itf});
    return S_OK;
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) {
    auto it = std::find_if(sinks_.begin(), sinks_.end(),
                           [&](const Sink& s) { return s.cookie == cookie; });
    if (it == sinks_.end()) return CONNECT_E_NOCONNECTION;
    // The last release can run the sink's destructor, which may call back into this point; by then
    // the entry is gone.
    ComPtr<IUnknown> keep = it->sink;  // released after the list is consistent
    sinks_.erase(it);
    return S_OK;
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** ppEnum) {
    if (ppEnum) *ppEnum = nullptr;
    return E_NOTIMPL;
}

void ConnectionPoint::Fire(DISPID id, std::initializer_list<Variant> args,
                           const std::function<void(const VARIANT& result)>& onResult) {
    std::vector<VARIANT> reversed;
    reversed.reserve(args.size());
    // DISPPARAMS takes arguments last to first, so {a, b} is stored as b, a. These are plain
    // copies that are not cleared here; `args` keeps the values alive during the calls.
    for (auto it = args.end(); it != args.begin();) reversed.push_back(*--it);  // borrowed
    std::vector<ComPtr<IUnknown>> snapshot;
    // The snapshot holds references, so a sink removed by an earlier handler still gets this
    // event, and one added meanwhile waits for the next.
    for (const Sink& s : sinks_) snapshot.push_back(s.sink);
    for (const ComPtr<IUnknown>& s : snapshot) {
        // The event interface is a dispatch interface: its pointer is an IDispatch.
        auto* disp = static_cast<IDispatch*>(s.get());
        DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), nullptr,
                          static_cast<UINT>(reversed.size()), 0};
        Variant result;
        // The HRESULT is ignored, so a failing sink does not stop the others.
        disp->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                     onResult ? result.put() : nullptr, nullptr, nullptr);
        if (onResult) onResult(result);
    }
}

void ConnectionPoint::Disconnect() {
    owner_ = nullptr;
    // Sinks are released when `gone` leaves scope, with sinks_ already empty.
    std::vector<Sink> gone;
    gone.swap(sinks_);
}

ConnectionPointContainerImpl::~ConnectionPointContainerImpl() {
    for (auto& p : points_) p->Disconnect();
}

HRESULT ConnectionPointContainerImpl::EnumConnectionPoints(IEnumConnectionPoints** ppEnum) {
    if (ppEnum) *ppEnum = nullptr;
    return E_NOTIMPL;
}

HRESULT ConnectionPointContainerImpl::FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) {
    if (!ppCP) return E_POINTER;
    *ppCP = nullptr;
    ConnectionPoint* p = FindPoint(riid);
    if (!p) return CONNECT_E_NOCONNECTION;
    *ppCP = p;
    p->AddRef();
    return S_OK;
}

ConnectionPoint* ConnectionPointContainerImpl::AddConnectionPoint(const IID& iid) {
    // Adding the same interface twice yields the existing point.
    if (ConnectionPoint* p = FindPoint(iid)) return p;
    points_.push_back(MakeCom<ConnectionPoint>(this, iid));
    return points_.back().get();
}

ConnectionPoint* ConnectionPointContainerImpl::FindPoint(const IID& iid) const {
    for (const auto& p : points_)
        if (p->iid() == iid) return p.get();
    return nullptr;
}

void ConnectionPointContainerImpl::FireEvent(const IID& iid, DISPID id,
                                             std::initializer_list<Variant> args) {
    if (ConnectionPoint* p = FindPoint(iid)) p->Fire(id, args);
}

}  // namespace com
