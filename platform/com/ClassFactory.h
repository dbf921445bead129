#pragma once
// Class objects and the module's DllGetClassObject. A module lists its
// creatable classes once; ClassFactory<T> creates T (no aggregation) and
// LockServer counts in the module's lock count:
//
//   static const com::ClassEntry kClasses[] = {com::ClassOf<Tally>(CLSID_Tally)};
//   COM_EXPORT HRESULT DllGetClassObject(REFCLSID c, REFIID i, void** p) {
//       return com::GetClassObject(kClasses, c, i, p);
//   }
//   COM_EXPORT HRESULT DllCanUnloadNow() { return com::module::CanUnloadNow(); }
#include <span>

#include "platform/com/ComObject.h"

// Exports of a component module (the only symbols it makes visible).
#define COM_EXPORT extern "C" __attribute__((visibility("default")))

struct IClassFactory : IUnknown {
    COM_INTERFACE(IClassFactory, IUnknown, "B90BF2BD-1C17-4CA9-823B-0269A25C544B");
    virtual HRESULT CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppvObject) = 0;
    virtual HRESULT LockServer(BOOL fLock) = 0;
};

inline constexpr const IID& IID_IClassFactory = IClassFactory::iid;

// Signatures of the four exports.
using DllGetClassObjectFn = HRESULT (*)(REFCLSID, REFIID, void**);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();

namespace com {

template <class T>
class ClassFactory : public ComObject<ClassFactory<T>, IClassFactory> {
  public:
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        ComPtr<T> object = MakeCom<T>();
        return object->QueryInterface(riid, ppv);
    }
    HRESULT LockServer(BOOL lock) override {
        lock ? module::Lock() : module::Unlock();
        return S_OK;
    }
};

struct ClassEntry {
    const CLSID* clsid;
    HRESULT (*createFactory)(REFIID riid, void** ppv);
};

template <class T>
HRESULT CreateFactory(REFIID riid, void** ppv) {
    return MakeCom<ClassFactory<T>>()->QueryInterface(riid, ppv);
}

template <class T>
constexpr ClassEntry ClassOf(const CLSID& clsid) {
    return {&clsid, &CreateFactory<T>};
}

// CLASS_E_CLASSNOTAVAILABLE for a class the module does not serve.
inline HRESULT GetClassObject(std::span<const ClassEntry> classes, REFCLSID clsid, REFIID riid,
                              void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    for (const ClassEntry& c : classes)
        if (*c.clsid == clsid) return c.createFactory(riid, ppv);
    return CLASS_E_CLASSNOTAVAILABLE;
}

}  // namespace com
