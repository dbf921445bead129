#pragma once
// What our two kinds of type information (ClassTypeInfo, InterfaceTypeInfo)
// answer alike: no type compiler, DLL entries, member addresses, instances,
// marshalling strings or containing library, no variables, and the type
// attributes they hand out are theirs to free.
#include "control/activex/Implements.h"
#include "platform/com/OleTypeInfo.h"

namespace activex {

class TypeInfoBase : public ITypeInfo {
  public:
    ACTIVEX_IMPLEMENTS(ITypeInfo);

    HRESULT GetTypeComp(ITypeComp** comp) override {
        if (comp) *comp = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetVarDesc(UINT, VARDESC** desc) override {
        if (desc) *desc = nullptr;
        return TYPE_E_ELEMENTNOTFOUND;  // our types have no variables
    }
    HRESULT GetDllEntry(MEMBERID, INVOKEKIND, BSTR*, BSTR*, WORD*) override { return E_NOTIMPL; }
    HRESULT AddressOfMember(MEMBERID, INVOKEKIND, void**) override { return E_NOTIMPL; }
    HRESULT CreateInstance(IUnknown*, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT GetMops(MEMBERID, BSTR*) override { return E_NOTIMPL; }
    HRESULT GetContainingTypeLib(ITypeLib**, UINT*) override { return E_NOTIMPL; }
    void ReleaseTypeAttr(TYPEATTR* attr) override { delete attr; }
    void ReleaseFuncDesc(FUNCDESC*) override {}
    void ReleaseVarDesc(VARDESC*) override {}
};

// Fills the attributes every type of ours shares.
TYPEATTR* NewTypeAttr(const GUID& guid, LCID lcid, TYPEKIND kind);
// Hands `name` out through an optional BSTR* (null pointers are skipped).
HRESULT GiveName(const char* name, BSTR* out);

}  // namespace activex
