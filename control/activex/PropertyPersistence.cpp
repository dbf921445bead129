#include "control/activex/PropertyPersistence.h"

#include <cstring>
#include <vector>

#include "platform/com/Bstr.h"
#include "platform/com/OleStream.h"
#include "platform/com/Variant.h"

namespace activex {
namespace {

constexpr HRESULT kBadHeader = static_cast<HRESULT>(0x800300FBu);  // STG_E_INVALIDHEADER

HRESULT GetProperty(IDispatch* control, DISPID id, Variant* value) {
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    return control->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                           value->put(), nullptr, nullptr);
}

HRESULT PutProperty(IDispatch* control, DISPID id, const Variant& value) {
    Variant arg(value);
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{&arg, &named, 1, 1};
    return control->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params,
                           nullptr, nullptr, nullptr);
}

// The property's value as the 32-bit integer every persisted property is.
HRESULT GetLong(IDispatch* control, DISPID id, LONG* out) {
    Variant v;
    HRESULT hr = GetProperty(control, id, &v);
    if (SUCCEEDED(hr)) hr = v.ChangeType(VT_I4);
    if (SUCCEEDED(hr)) *out = v.lVal;
    return hr;
}

void PutWord(std::vector<BYTE>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<BYTE>(v >> (8 * i)));
}

class Reader {
  public:
    explicit Reader(IStream* stream) : stream_(stream) {}
    // False (and the failure in status()) when fewer bytes are there.
    bool Take(uint32_t* v, int bytes) {
        BYTE buffer[4] = {};
        ULONG got = 0;
        HRESULT hr = stream_->Read(buffer, static_cast<ULONG>(bytes), &got);
        if (FAILED(hr) || got != static_cast<ULONG>(bytes)) {
            status_ = FAILED(hr) ? hr : STG_E_READFAULT;
            return false;
        }
        *v = 0;
        for (int i = 0; i < bytes; ++i) *v |= static_cast<uint32_t>(buffer[i]) << (8 * i);
        return true;
    }
    HRESULT status() const { return status_; }

  private:
    IStream* stream_;
    HRESULT status_ = S_OK;
};

HRESULT ApplyAll(IDispatch* control, std::span<const PersistedProperty> properties,
                 const std::vector<Variant>& values) {
    for (size_t i = 0; i < properties.size(); ++i) {
        if (values[i].vt == VT_EMPTY) continue;  // not in the bag
        HRESULT hr = PutProperty(control, properties[i].id, values[i]);
        if (FAILED(hr)) return hr;
    }
    return S_OK;
}

void LogError(IErrorLog* log, const char* name, HRESULT hr) {
    if (!log) return;
    EXCEPINFO info{};
    info.scode = hr;
    log->AddError(Bstr(name).get(), &info);
}

}  // namespace

ULONG PersistedSize(std::span<const PersistedProperty> properties) {
    return static_cast<ULONG>(12 + 6 * properties.size());
}

HRESULT SaveToStream(IDispatch* control, std::span<const PersistedProperty> properties,
                     SIZEL extent, IStream* stream) {
    if (!control || !stream) return E_POINTER;
    std::vector<BYTE> bytes;
    PutWord(bytes, kPersistVersion, 4);
    PutWord(bytes, static_cast<uint32_t>(extent.cx), 4);
    PutWord(bytes, static_cast<uint32_t>(extent.cy), 4);
    for (const PersistedProperty& p : properties) {
        LONG value = 0;
        HRESULT hr = GetLong(control, p.id, &value);
        if (FAILED(hr)) return hr;
        PutWord(bytes, VT_I4, 2);
        PutWord(bytes, static_cast<uint32_t>(value), 4);
    }
    ULONG written = 0;
    HRESULT hr = stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
    if (FAILED(hr)) return hr;
    return written == bytes.size() ? S_OK : STG_E_WRITEFAULT;
}

HRESULT LoadFromStream(IDispatch* control, std::span<const PersistedProperty> properties,
                       SIZEL* extent, IStream* stream) {
    if (!control || !stream || !extent) return E_POINTER;
    Reader in(stream);
    uint32_t version = 0, cx = 0, cy = 0;
    if (!in.Take(&version, 4)) return in.status();
    if (version != kPersistVersion) return kBadHeader;
    if (!in.Take(&cx, 4) || !in.Take(&cy, 4)) return in.status();
    std::vector<Variant> values(properties.size());
    for (Variant& v : values) {
        uint32_t vt = 0, value = 0;
        if (!in.Take(&vt, 2)) return in.status();
        if (vt != VT_I4) return kBadHeader;
        if (!in.Take(&value, 4)) return in.status();
        v = Variant(static_cast<int32_t>(value));
    }
    HRESULT hr = ApplyAll(control, properties, values);
    if (FAILED(hr)) return hr;
    *extent = SIZEL{static_cast<LONG>(cx), static_cast<LONG>(cy)};
    return S_OK;
}

HRESULT SaveToBag(IDispatch* control, std::span<const PersistedProperty> properties, SIZEL extent,
                  IPropertyBag* bag) {
    if (!control || !bag) return E_POINTER;
    const std::pair<const char16_t*, LONG> sizes[] = {{u"_cx", extent.cx}, {u"_cy", extent.cy}};
    for (const auto& [name, value] : sizes) {
        Variant v;
        v.vt = VT_UI4, v.ulVal = static_cast<ULONG>(value);
        HRESULT hr = bag->Write(name, &v);
        if (FAILED(hr)) return hr;
    }
    for (const PersistedProperty& p : properties) {
        LONG value = 0;
        HRESULT hr = GetLong(control, p.id, &value);
        if (FAILED(hr)) return hr;
        Variant v(static_cast<int32_t>(value));
        hr = bag->Write(Bstr(p.name).get(), &v);
        if (FAILED(hr)) return hr;
    }
    return S_OK;
}

HRESULT LoadFromBag(IDispatch* control, std::span<const PersistedProperty> properties,
                    SIZEL* extent, IPropertyBag* bag, IErrorLog* log) {
    if (!control || !bag || !extent) return E_POINTER;
    HRESULT failure = S_OK;
    // Reads one value as `vt`; VT_EMPTY when the bag does not have it.
    auto read = [&](const char* name, VARTYPE vt) {
        Variant v;
        if (FAILED(bag->Read(Bstr(name).get(), &v, log))) return Variant();
        HRESULT hr = v.ChangeType(vt);
        if (SUCCEEDED(hr)) return v;
        LogError(log, name, hr);
        if (SUCCEEDED(failure)) failure = hr;
        return Variant();
    };
    const Variant cx = read("_cx", VT_UI4), cy = read("_cy", VT_UI4);
    std::vector<Variant> values;
    for (const PersistedProperty& p : properties) values.push_back(read(p.name, VT_I4));
    if (FAILED(failure)) return failure;
    HRESULT hr = ApplyAll(control, properties, values);
    if (FAILED(hr)) return hr;
    if (cx.vt == VT_UI4) extent->cx = static_cast<LONG>(cx.ulVal);
    if (cy.vt == VT_UI4) extent->cy = static_cast<LONG>(cy.ulVal);
    return S_OK;
}

}  // namespace activex
