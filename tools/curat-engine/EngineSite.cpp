/*
 * Acts as the browser's client site, offering a single ambient property, the download control,
 * through Invoke. Monikers, containers, type information and name lookup are refused, with out
 * pointers nulled where given.
 */
#include "tools/curat-engine/EngineSite.h"

#include "platform/com/OleControl.h"
#include "platform/com/Variant.h"

HRESULT EngineSite::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
    if (moniker) *moniker = nullptr;
    return E_NOTIMPL;
}

HRESULT EngineSite::GetContainer(IOleContainer** container) {
    if (container) *container = nullptr;
    return E_NOINTERFACE;
}

HRESULT EngineSite::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT EngineSite::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT EngineSite::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) {
    for (UINT i = 0; ids && i < count; ++i) ids[i] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;  // ambient properties are asked by identifier
}

HRESULT EngineSite::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                           EXCEPINFO*, UINT*) {
    // Until a value has been set the property counts as absent, which a caller can tell apart from
    // a set value of 0.
    if (id != DISPID_AMBIENT_DLCONTROL || !downloadControl_ || !(flags & DISPATCH_PROPERTYGET))
        return DISP_E_MEMBERNOTFOUND;
    if (params && params->cArgs) return DISP_E_BADPARAMCOUNT;
    if (!result) return E_INVALIDARG;
    // Initialises without freeing, so whatever the caller's variant held before is not released
    // here.
    VariantInit(result);
    result->vt = VT_I4;
    result->lVal = *downloadControl_;
    return S_OK;
}
