#include "control/activex/InterfaceTypeInfo.h"

#include "platform/com/Bstr.h"

namespace activex {

TYPEATTR* NewTypeAttr(const GUID& guid, LCID lcid, TYPEKIND kind) {
    auto* attr = new TYPEATTR{};
    attr->guid = guid;
    attr->lcid = lcid;
    attr->memidConstructor = MEMBERID_NIL;
    attr->memidDestructor = MEMBERID_NIL;
    attr->typekind = kind;
    attr->cbAlignment = alignof(void*);
    attr->wMajorVerNum = 1;
    attr->tdescAlias.vt = VT_EMPTY;
    return attr;
}

HRESULT GiveName(const char* name, BSTR* out) {
    if (!out) return S_OK;
    *out = nullptr;
    return name ? Bstr(name).CopyTo(out) : S_OK;
}

HRESULT InterfaceTypeInfo::GetTypeAttr(TYPEATTR** attr) {
    if (!attr) return E_POINTER;
    const bool custom = info_.kind() == com::InterfaceKind::Custom;
    *attr = NewTypeAttr(info_.iid(), lcid_, custom ? TKIND_INTERFACE : TKIND_DISPATCH);
    (*attr)->cFuncs = static_cast<WORD>(info_.members().size());
    (*attr)->cbSizeVft = static_cast<WORD>(sizeof(void*) * (custom ? 3 : 7));
    if (info_.kind() == com::InterfaceKind::Dual)
        (*attr)->wTypeFlags = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;
    else if (!custom)
        (*attr)->wTypeFlags = TYPEFLAG_FDISPATCHABLE;
    return S_OK;
}

HRESULT InterfaceTypeInfo::GetFuncDesc(UINT, FUNCDESC** desc) {
    if (desc) *desc = nullptr;
    return E_NOTIMPL;
}

HRESULT InterfaceTypeInfo::GetNames(MEMBERID id, BSTR* names, UINT maxNames, UINT* count) {
    if (!names || !count) return E_POINTER;
    *count = 0;
    const com::Member* member = nullptr;
    for (const com::Member& m : info_.members())
        if (m.id == id) {
            member = &m;
            break;
        }
    if (!member) return TYPE_E_ELEMENTNOTFOUND;
    std::vector<const char*> all{member->name};
    for (size_t i = 0; i < member->paramCount; ++i) all.push_back(member->params[i].name);
    for (const char* name : all) {
        if (*count == maxNames) break;
        if (FAILED(GiveName(name, &names[*count]))) return E_OUTOFMEMORY;
        ++*count;
    }
    return S_OK;
}

HRESULT InterfaceTypeInfo::GetRefTypeOfImplType(UINT, HREFTYPE* type) {
    if (type) *type = 0;
    return TYPE_E_ELEMENTNOTFOUND;  // base interfaces are not described
}

HRESULT InterfaceTypeInfo::GetImplTypeFlags(UINT, INT* flags) {
    if (flags) *flags = 0;
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT InterfaceTypeInfo::GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) {
    return com::DispatchGetIDsOfNames(info_, names, count, ids);
}

HRESULT InterfaceTypeInfo::Invoke(void* instance, MEMBERID id, WORD flags, DISPPARAMS* params,
                                  VARIANT* result, EXCEPINFO* excep, UINT* argErr) {
    if (!instance) return E_INVALIDARG;
    return com::DispatchInvoke(info_, static_cast<IUnknown*>(instance), id, flags, params, result,
                               excep, argErr);
}

HRESULT InterfaceTypeInfo::GetDocumentation(MEMBERID id, BSTR* name, BSTR* doc, DWORD* context,
                                            BSTR* helpFile) {
    if (context) *context = 0;
    GiveName(nullptr, doc);
    GiveName(nullptr, helpFile);
    if (id == MEMBERID_NIL) return GiveName(info_.name(), name);
    for (const com::Member& m : info_.members())
        if (m.id == id) return GiveName(m.name, name);
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT InterfaceTypeInfo::GetRefTypeInfo(HREFTYPE, ITypeInfo** info) {
    if (info) *info = nullptr;
    return TYPE_E_ELEMENTNOTFOUND;
}

}  // namespace activex
