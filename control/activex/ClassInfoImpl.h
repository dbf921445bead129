#pragma once
// IProvideClassInfo2 for an object whose class is described in a type
// library of ours: D::Library() and D::CoClass() name the description.
#include "control/activex/ClassTypeInfo.h"
#include "control/activex/Implements.h"
#include "platform/com/OleProvideClassInfo.h"

namespace activex {

template <class D>
class ClassInfoImpl : public IProvideClassInfo2 {
  public:
    ACTIVEX_IMPLEMENTS(IProvideClassInfo2);

    HRESULT GetClassInfo(ITypeInfo** info) override {
        if (!info) return E_POINTER;
        *info = com::MakeCom<ClassTypeInfo>(D::Library(), D::CoClass()).Detach();
        return S_OK;
    }
    HRESULT GetGUID(DWORD kind, GUID* guid) override {
        if (!guid) return E_POINTER;
        *guid = GUID_NULL;
        if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
        const com::InterfaceInfo* source = ClassTypeInfo::DefaultSource(D::CoClass());
        if (!source) return E_FAIL;
        *guid = source->iid();
        return S_OK;
    }
};

}  // namespace activex
