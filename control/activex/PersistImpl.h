#pragma once
// Persistence of a control on ControlBase: IPersistStreamInit,
// IPersistPropertyBag and IPersistStorage (the stream form kept in the
// storage's "Contents" stream), all over the control's list of persisted
// properties (D::PersistedProperties(), see PropertyPersistence.h).
#include "control/activex/ControlBase.h"
#include "control/activex/Implements.h"
#include "control/activex/PropertyPersistence.h"
#include "platform/com/OleStorage.h"

namespace activex {

namespace detail {

template <class D>
struct PersistAccess {
    static ControlBase& Base(D& d) { return d; }
    static ComPtr<IDispatch> Dispatch(D& d) {
        ComPtr<IDispatch> disp;
        d.GetUnknown()->QueryInterface(IID_PPV_ARGS(disp.put()));
        return disp;
    }
    static HRESULT ClassId(D& d, CLSID* clsid) {
        if (!clsid) return E_POINTER;
        *clsid = Base(d).classId();
        return S_OK;
    }
    static HRESULT IsDirty(D& d) { return Base(d).dirty() ? S_OK : S_FALSE; }
    // write(dispatch, extent) writes the properties and the extent in one form.
    template <class Write>
    static HRESULT SaveWith(D& d, bool clearDirty, Write write) {
        ComPtr<IDispatch> disp = Dispatch(d);
        if (!disp) return E_UNEXPECTED;
        HRESULT hr = write(disp.get(), Base(d).extent());
        if (SUCCEEDED(hr) && clearDirty) Base(d).SetDirty(false);
        return hr;
    }
    // read(dispatch, &extent) sets the properties and reads the extent, or
    // fails having changed nothing; only then is the extent applied.
    template <class Read>
    static HRESULT LoadWith(D& d, Read read) {
        ComPtr<IDispatch> disp = Dispatch(d);
        if (!disp) return E_UNEXPECTED;
        SIZEL extent = Base(d).extent();
        HRESULT hr = read(disp.get(), &extent);
        if (FAILED(hr)) return hr;
        Base(d).SetExtent(extent);
        Base(d).SetDirty(false);
        return S_OK;
    }
    static HRESULT Save(D& d, IStream* stream, bool clearDirty) {
        return SaveWith(d, clearDirty, [stream](IDispatch* disp, SIZEL extent) {
            return SaveToStream(disp, D::PersistedProperties(), extent, stream);
        });
    }
    static HRESULT Load(D& d, IStream* stream) {
        return LoadWith(d, [stream](IDispatch* disp, SIZEL* extent) {
            return LoadFromStream(disp, D::PersistedProperties(), extent, stream);
        });
    }
};

}  // namespace detail

template <class D>
class PersistStreamInitImpl : public IPersistStreamInit {
  public:
    ACTIVEX_IMPLEMENTS(IPersistStreamInit);

    HRESULT GetClassID(CLSID* clsid) override { return Access::ClassId(Self(), clsid); }
    HRESULT IsDirty() override { return Access::IsDirty(Self()); }
    HRESULT Load(LPSTREAM stream) override { return Access::Load(Self(), stream); }
    HRESULT Save(LPSTREAM stream, BOOL clearDirty) override {
        return Access::Save(Self(), stream, clearDirty != FALSE);
    }
    HRESULT GetSizeMax(ULARGE_INTEGER* size) override {
        if (!size) return E_POINTER;
        size->QuadPart = PersistedSize(D::PersistedProperties());
        return S_OK;
    }
    HRESULT InitNew() override { return S_OK; }  // the defaults are already in place

  private:
    using Access = detail::PersistAccess<D>;
    D& Self() { return static_cast<D&>(*this); }
};

template <class D>
class PersistPropertyBagImpl : public IPersistPropertyBag {
  public:
    ACTIVEX_IMPLEMENTS(IPersistPropertyBag);

    HRESULT GetClassID(CLSID* clsid) override { return Access::ClassId(Self(), clsid); }
    HRESULT InitNew() override { return S_OK; }
    HRESULT Load(IPropertyBag* bag, IErrorLog* log) override {
        return Access::LoadWith(Self(), [bag, log](IDispatch* disp, SIZEL* extent) {
            return LoadFromBag(disp, D::PersistedProperties(), extent, bag, log);
        });
    }
    HRESULT Save(IPropertyBag* bag, BOOL clearDirty, BOOL) override {
        return Access::SaveWith(Self(), clearDirty != FALSE, [bag](IDispatch* disp, SIZEL extent) {
            return SaveToBag(disp, D::PersistedProperties(), extent, bag);
        });
    }

  private:
    using Access = detail::PersistAccess<D>;
    D& Self() { return static_cast<D&>(*this); }
};

template <class D>
class PersistStorageImpl : public IPersistStorage {
  public:
    ACTIVEX_IMPLEMENTS(IPersistStorage);

    HRESULT GetClassID(CLSID* clsid) override { return Access::ClassId(Self(), clsid); }
    HRESULT IsDirty() override { return Access::IsDirty(Self()); }
    HRESULT InitNew(IStorage* storage) override { return storage ? S_OK : E_POINTER; }
    HRESULT Load(IStorage* storage) override {
        if (!storage) return E_POINTER;
        ComPtr<IStream> stream;
        HRESULT hr = storage->OpenStream(kContents, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0,
                                         stream.put());
        if (FAILED(hr)) return hr;
        return Access::Load(Self(), stream.get());
    }
    HRESULT Save(IStorage* storage, BOOL) override {
        if (!storage) return E_POINTER;
        ComPtr<IStream> stream;
        HRESULT hr = storage->CreateStream(
            kContents, STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_CREATE, 0, 0, stream.put());
        if (FAILED(hr)) return hr;
        return Access::Save(Self(), stream.get(), true);
    }
    HRESULT SaveCompleted(IStorage*) override { return S_OK; }
    HRESULT HandsOffStorage() override { return S_OK; }  // no storage is kept

  private:
    static constexpr const OLECHAR* kContents = u"Contents";
    using Access = detail::PersistAccess<D>;
    D& Self() { return static_cast<D&>(*this); }
};

}  // namespace activex
