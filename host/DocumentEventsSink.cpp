/*
 * Passes a document's events on to the owning NEditor, handing over just the identifier and the
 * result slot; the editor reads coordinates from the window's current event object, not from the
 * arguments.
 */
#include "host/DocumentEventsSink.h"

#include "host/NEditor.h"

namespace host {

void* DocumentEventsSink::FindInterface(REFIID riid) {
    // The event interface adds no vtable methods to IDispatch, so the IDispatch pointer serves for
    // it.
    if (riid == HTMLDocumentEvents2::iid) return static_cast<IDispatch*>(this);
    return ComObject::FindInterface(riid);
}

HRESULT DocumentEventsSink::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT DocumentEventsSink::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT DocumentEventsSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) {
    for (UINT i = 0; ids && i < count; ++i) ids[i] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;  // events arrive by identifier
}

HRESULT DocumentEventsSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO*, UINT*) {
    // Tested before the arguments, so a detached sink answers success whatever it is sent.
    if (!owner_) return S_OK;
    if (!params || params->cArgs == 0) return DISP_E_PARAMNOTFOUND;
    return owner_->OnDocumentEvent(id, result);
}

}  // namespace host
