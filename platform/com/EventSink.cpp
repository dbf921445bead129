/*
 * Links event sinks to a source's connection points and turns the source's dispatch calls into
 * calls of stored handlers. The free functions and the sink's Connect find the point through one
 * helper, so they share its failure codes. A connected sink keeps the point and the cookie, both
 * of which Disconnect needs to end the link.
 */
#include "platform/com/EventSink.h"

namespace com {

namespace {

HRESULT FindPoint(IUnknown* source, const IID& iid, ComPtr<IConnectionPoint>* point) {
    if (!source) return E_POINTER;
    ComPtr<IConnectionPointContainer> container;
    HRESULT hr = source->QueryInterface(IID_PPV_ARGS(container.put()));
    if (FAILED(hr)) return hr;
    return container->FindConnectionPoint(iid, point->put());
}

}  // namespace

HRESULT Advise(IUnknown* source, const IID& iid, IUnknown* sink, DWORD* cookie) {
    if (!cookie) return E_POINTER;
    *cookie = 0;
    ComPtr<IConnectionPoint> point;
    HRESULT hr = FindPoint(source, iid, &point);
    if (FAILED(hr)) return hr;
    return point->Advise(sink, cookie);
}

HRESULT Unadvise(IUnknown* source, const IID& iid, DWORD cookie) {
    ComPtr<IConnectionPoint> point;
    HRESULT hr = FindPoint(source, iid, &point);
    if (FAILED(hr)) return hr;
    return point->Unadvise(cookie);
}

EventSink::~EventSink() = default;

HRESULT EventSink::Connect(IUnknown* source) {
    if (point_) return E_UNEXPECTED;  // one source at a time
    ComPtr<IConnectionPoint> point;
    HRESULT hr = FindPoint(source, events_, &point);
    if (FAILED(hr)) return hr;
    // The cookie arrives before point_ is set, and point_ alone marks the sink as connected. After
    // a failed Advise it is still null, so Connect can be tried again.
    hr = point->Advise(GetUnknown(), &cookie_);
    if (FAILED(hr)) return hr;
    point_ = point;
    return S_OK;
}

HRESULT EventSink::Disconnect() {
    if (!point_) return S_FALSE;
    ComPtr<IConnectionPoint> point = point_;  // Unadvise may drop the last other reference
    // Cleared before the call, so a Disconnect made from inside Unadvise finds nothing to do and
    // returns S_FALSE.
    point_ = nullptr;
    return point->Unadvise(cookie_);
}

HRESULT EventSink::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT EventSink::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT EventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) {
    for (UINT i = 0; ids && i < count; ++i) ids[i] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;  // sources call by identifier
}

HRESULT EventSink::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                          EXCEPINFO*, UINT*) {
    if (result) VariantInit(result);
    // A call flagged purely as a property get or put is refused, even when its id has a handler.
    if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    auto it = handlers_.find(id);
    if (it == handlers_.end()) return DISP_E_MEMBERNOTFOUND;
    // The handler may disconnect (and so release) this sink: stay alive.
    ComPtr<EventSink> self(this);
    // A copy, so a handler that replaces its own entry through On does not destroy the function
    // that is running.
    Handler handler = it->second;
    handler(DispArgs(params));
    return S_OK;
}

void* EventSink::FindInterface(REFIID riid) {
    // A source may query the sink for the event interface itself; its calls arrive through
    // IDispatch, so that pointer answers for it.
    if (riid == events_) return static_cast<IDispatch*>(this);
    return ComObject::FindInterface(riid);
}

}  // namespace com
