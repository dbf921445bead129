#pragma once
// The type information of one interface of our type library, from its
// dispatch description: its attributes, member names and identifiers, its
// documentation, and Invoke on an instance. Function descriptions are not
// built (GetFuncDesc answers E_NOTIMPL).
#include "control/ole/TypeInfo.h"
#include "platform/com/ComObject.h"
#include "platform/com/DispatchTable.h"

namespace activex {

class InterfaceTypeInfo : public com::ComObject<InterfaceTypeInfo, ITypeInfo> {
  public:
    InterfaceTypeInfo(const com::InterfaceInfo& info, LCID lcid) : info_(info), lcid_(lcid) {}

    HRESULT GetTypeAttr(TYPEATTR** attr) override;
    HRESULT GetTypeComp(ITypeComp** comp) override;
    HRESULT GetFuncDesc(UINT index, FUNCDESC** desc) override;
    HRESULT GetVarDesc(UINT index, VARDESC** desc) override;
    HRESULT GetNames(MEMBERID id, BSTR* names, UINT maxNames, UINT* count) override;
    HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* type) override;
    HRESULT GetImplTypeFlags(UINT index, INT* flags) override;
    HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override;
    HRESULT Invoke(void* instance, MEMBERID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* excep, UINT* argErr) override;
    HRESULT GetDocumentation(MEMBERID id, BSTR* name, BSTR* doc, DWORD* context,
                             BSTR* helpFile) override;
    HRESULT GetDllEntry(MEMBERID, INVOKEKIND, BSTR*, BSTR*, WORD*) override { return E_NOTIMPL; }
    HRESULT GetRefTypeInfo(HREFTYPE type, ITypeInfo** info) override;
    HRESULT AddressOfMember(MEMBERID, INVOKEKIND, void**) override { return E_NOTIMPL; }
    HRESULT CreateInstance(IUnknown*, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT GetMops(MEMBERID, BSTR*) override { return E_NOTIMPL; }
    HRESULT GetContainingTypeLib(ITypeLib**, UINT*) override { return E_NOTIMPL; }
    void ReleaseTypeAttr(TYPEATTR* attr) override { delete attr; }
    void ReleaseFuncDesc(FUNCDESC*) override {}
    void ReleaseVarDesc(VARDESC*) override {}

  private:
    const com::InterfaceInfo& info_;
    LCID lcid_;
};

// Fills the attributes every type of ours shares.
TYPEATTR* NewTypeAttr(const GUID& guid, LCID lcid, TYPEKIND kind);
// Hands `name` out through an optional BSTR* (null pointers are skipped).
HRESULT GiveName(const char* name, BSTR* out);

}  // namespace activex
