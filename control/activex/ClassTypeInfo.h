#pragma once
// The type information of one class of our type library: its attributes
// and its interfaces, each with the flags that say which is the default and
// which is its event source, so a container can find what to connect a sink
// to. The interfaces' own descriptions are InterfaceTypeInfo objects.
#include "control/activex/InterfaceTypeInfo.h"
#include "platform/com/TypeLibrary.h"

namespace activex {

class ClassTypeInfo : public com::ComObject<ClassTypeInfo, TypeInfoBase> {
  public:
    ClassTypeInfo(const com::TypeLibraryInfo& library, const com::CoClassInfo& coclass)
        : library_(library), coclass_(coclass) {}

    HRESULT GetTypeAttr(TYPEATTR** attr) override;
    HRESULT GetFuncDesc(UINT index, FUNCDESC** desc) override;
    HRESULT GetNames(MEMBERID id, BSTR* names, UINT maxNames, UINT* count) override;
    HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* type) override;
    HRESULT GetImplTypeFlags(UINT index, INT* flags) override;
    HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override;
    HRESULT Invoke(void*, MEMBERID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;  // a class has no members to call
    }
    HRESULT GetDocumentation(MEMBERID id, BSTR* name, BSTR* doc, DWORD* context,
                             BSTR* helpFile) override;
    HRESULT GetRefTypeInfo(HREFTYPE type, ITypeInfo** info) override;

    // The class's default event interface, or null when it fires none.
    static const com::InterfaceInfo* DefaultSource(const com::CoClassInfo& coclass);

  private:
    const com::TypeLibraryInfo& library_;
    const com::CoClassInfo& coclass_;
};

}  // namespace activex
