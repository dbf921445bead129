#pragma once
// The type information of one interface of our type library, from its
// dispatch description: its attributes, member names and identifiers, its
// documentation, and Invoke on an instance. Function descriptions are not
// built (GetFuncDesc answers E_NOTIMPL).
#include "control/activex/TypeInfoBase.h"
#include "platform/com/ComObject.h"
#include "platform/com/DispatchTable.h"

namespace activex {

class InterfaceTypeInfo : public com::ComObject<InterfaceTypeInfo, TypeInfoBase> {
  public:
    InterfaceTypeInfo(const com::InterfaceInfo& info, LCID lcid) : info_(info), lcid_(lcid) {}

    HRESULT GetTypeAttr(TYPEATTR** attr) override;
    HRESULT GetFuncDesc(UINT index, FUNCDESC** desc) override;
    HRESULT GetNames(MEMBERID id, BSTR* names, UINT maxNames, UINT* count) override;
    HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* type) override;
    HRESULT GetImplTypeFlags(UINT index, INT* flags) override;
    HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override;
    HRESULT Invoke(void* instance, MEMBERID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* excep, UINT* argErr) override;
    HRESULT GetDocumentation(MEMBERID id, BSTR* name, BSTR* doc, DWORD* context,
                             BSTR* helpFile) override;
    HRESULT GetRefTypeInfo(HREFTYPE type, ITypeInfo** info) override;

  private:
    const com::InterfaceInfo& info_;
    LCID lcid_;
};

}  // namespace activex
