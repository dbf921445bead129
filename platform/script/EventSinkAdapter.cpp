#include "platform/script/EventSinkAdapter.h"

#include "platform/base/Utf.h"
#include "platform/com/EventSink.h"

namespace script {
namespace {

ComPtr<IConnectionPoint> PointOf(IUnknown* source, const IID& iid) {
    ComPtr<IConnectionPointContainer> container;
    ComPtr<IConnectionPoint> point;
    if (source && SUCCEEDED(source->QueryInterface(IID_PPV_ARGS(container.put()))))
        container->FindConnectionPoint(iid, point.put());
    return point;
}

const com::Member* EventOf(const com::InterfaceInfo& info, DISPID id) {
    for (const com::Member& m : info.members())
        if (m.id == id) return &m;
    return nullptr;
}

// The index in rgvarg (reversed order) of the event's one by-reference
// boolean parameter, or -1 when it has none or several.
int CancelSlot(const com::Member& event, UINT given) {
    int found = -1;
    for (int i = 0; i < event.paramCount; ++i) {
        if (event.params[static_cast<size_t>(i)].vt != (VT_BOOL | VT_BYREF)) continue;
        if (found >= 0) return -1;
        found = i;
    }
    if (found < 0 || static_cast<UINT>(found) >= given) return -1;
    return static_cast<int>(given) - 1 - found;
}

}  // namespace

EventSinkAdapter::EventSinkAdapter(const com::InterfaceInfo& events, ComPtr<IDispatch> handlers,
                                   ErrorHandler onError)
    : events_(events), handlers_(std::move(handlers)), onError_(std::move(onError)) {}

EventSinkAdapter::~EventSinkAdapter() = default;

const com::InterfaceInfo* EventSinkAdapter::SourceInterface(
    IUnknown* source, std::initializer_list<const com::InterfaceInfo*> candidates) {
    for (const com::InterfaceInfo* info : candidates)
        if (info && PointOf(source, info->iid())) return info;
    return nullptr;
}

HRESULT EventSinkAdapter::Connect(IUnknown* source) {
    if (point_) return E_UNEXPECTED;  // one source at a time
    if (!source) return E_INVALIDARG;
    ComPtr<IConnectionPoint> point = PointOf(source, events_.iid());
    if (!point) return CONNECT_E_NOCONNECTION;
    HRESULT hr = point->Advise(GetUnknown(), &cookie_);
    if (FAILED(hr)) return hr;
    point_ = point;
    return S_OK;
}

HRESULT EventSinkAdapter::Disconnect() {
    if (!point_) return S_FALSE;
    ComPtr<IConnectionPoint> point = std::move(point_);
    point_ = nullptr;
    return point->Unadvise(cookie_);
}

HRESULT EventSinkAdapter::GetTypeInfoCount(UINT* count) {
    if (!count) return E_INVALIDARG;
    *count = 0;
    return S_OK;
}

HRESULT EventSinkAdapter::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT EventSinkAdapter::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    return com::DispatchGetIDsOfNames(events_, names, count, ids);
}

HRESULT EventSinkAdapter::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                 VARIANT* result, EXCEPINFO*, UINT*) {
    if (result) VariantInit(result);
    if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    const com::Member* event = EventOf(events_, id);
    if (!event || !handlers_) return DISP_E_MEMBERNOTFOUND;
    std::u16string name = base::Utf8ToUtf16(event->name);
    LPOLESTR names[] = {name.data()};
    DISPID handler = DISPID_UNKNOWN;
    if (FAILED(handlers_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &handler)))
        return DISP_E_MEMBERNOTFOUND;
    // The handler may disconnect this sink (and the source let it go).
    ComPtr<EventSinkAdapter> self(this);
    ComPtr<IDispatch> handlers = handlers_;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    DISPPARAMS positional = params ? *params : none;
    positional.rgdispidNamedArgs = nullptr;
    positional.cNamedArgs = 0;
    Variant answer;
    EXCEPINFO excep{};
    HRESULT hr = handlers->Invoke(handler, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                  &positional, answer.put(), &excep, nullptr);
    if (FAILED(hr)) {
        std::string message = event->name;
        message += ": ";
        if (excep.bstrDescription)
            message += Bstr::Attach(excep.bstrDescription).Utf8();
        else
            message += "the handler failed";
        SysFreeString(excep.bstrSource);
        SysFreeString(excep.bstrHelpFile);
        if (onError_) onError_(message);
        return hr;
    }
    SysFreeString(excep.bstrSource);
    SysFreeString(excep.bstrDescription);
    SysFreeString(excep.bstrHelpFile);
    if (answer.vt == VT_BOOL) {
        int slot = CancelSlot(*event, positional.cArgs);
        if (slot >= 0) {
            VARIANT& out = positional.rgvarg[slot];
            if (out.vt == (VT_BOOL | VT_BYREF) && out.pboolVal) *out.pboolVal = answer.boolVal;
        }
    }
    return S_OK;
}

void* EventSinkAdapter::FindInterface(REFIID riid) {
    if (riid == events_.iid()) return static_cast<IDispatch*>(this);
    return ComObject::FindInterface(riid);
}

}  // namespace script
