#include "control/activex/ClassTypeInfo.h"

namespace activex {

const com::InterfaceInfo* ClassTypeInfo::DefaultSource(const com::CoClassInfo& coclass) {
    for (const com::CoClassInterface& i : coclass.interfaces)
        if (i.isDefault && i.isSource) return i.info;
    return nullptr;
}

HRESULT ClassTypeInfo::GetTypeAttr(TYPEATTR** attr) {
    if (!attr) return E_POINTER;
    *attr = NewTypeAttr(coclass_.clsid, library_.lcid, TKIND_COCLASS);
    (*attr)->cImplTypes = static_cast<WORD>(coclass_.interfaces.size());
    (*attr)->wTypeFlags = TYPEFLAG_FCANCREATE;
    (*attr)->wMajorVerNum = library_.major;
    (*attr)->wMinorVerNum = library_.minor;
    return S_OK;
}

HRESULT ClassTypeInfo::GetFuncDesc(UINT, FUNCDESC** desc) {
    if (desc) *desc = nullptr;
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT ClassTypeInfo::GetNames(MEMBERID, BSTR* names, UINT, UINT* count) {
    if (!names || !count) return E_POINTER;
    *count = 0;
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT ClassTypeInfo::GetRefTypeOfImplType(UINT index, HREFTYPE* type) {
    if (!type) return E_POINTER;
    *type = 0;
    if (index >= coclass_.interfaces.size()) return TYPE_E_ELEMENTNOTFOUND;
    *type = index;
    return S_OK;
}

HRESULT ClassTypeInfo::GetImplTypeFlags(UINT index, INT* flags) {
    if (!flags) return E_POINTER;
    *flags = 0;
    if (index >= coclass_.interfaces.size()) return TYPE_E_ELEMENTNOTFOUND;
    const com::CoClassInterface& i = coclass_.interfaces[index];
    *flags = (i.isDefault ? IMPLTYPEFLAG_FDEFAULT : 0) | (i.isSource ? IMPLTYPEFLAG_FSOURCE : 0);
    return S_OK;
}

HRESULT ClassTypeInfo::GetIDsOfNames(LPOLESTR*, UINT count, MEMBERID* ids) {
    if (!ids) return E_POINTER;
    for (UINT i = 0; i < count; ++i) ids[i] = MEMBERID_NIL;
    return DISP_E_UNKNOWNNAME;
}

HRESULT ClassTypeInfo::GetDocumentation(MEMBERID id, BSTR* name, BSTR* doc, DWORD* context,
                                        BSTR* helpFile) {
    if (context) *context = 0;
    GiveName(nullptr, helpFile);
    GiveName(nullptr, name);
    GiveName(nullptr, doc);
    if (id != MEMBERID_NIL) return TYPE_E_ELEMENTNOTFOUND;
    HRESULT hr = GiveName(coclass_.name, name);
    return SUCCEEDED(hr) ? GiveName(coclass_.helpString, doc) : hr;
}

HRESULT ClassTypeInfo::GetRefTypeInfo(HREFTYPE type, ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (type >= coclass_.interfaces.size()) return TYPE_E_ELEMENTNOTFOUND;
    ComPtr<InterfaceTypeInfo> made =
        com::MakeCom<InterfaceTypeInfo>(*coclass_.interfaces[type].info, library_.lcid);
    *info = made.Detach();
    return S_OK;
}

}  // namespace activex
