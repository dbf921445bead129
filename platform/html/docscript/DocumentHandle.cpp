/*
 * Stands in for the document's dispatch object by forwarding calls through an uncounted pointer,
 * which Detach must clear before that object is gone.
 */
#include "platform/html/docscript/DocumentHandle.h"

namespace html {

HRESULT DocumentHandle::QueryInterface(REFIID riid, void** ppv) {
    // These two are answered by the handle itself, so a caller that asks for IDispatch keeps going
    // through it and is cut off by Detach.
    if (riid == IID_IUnknown || riid == IDispatch::iid) return ComObject::QueryInterface(riid, ppv);
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    return document_ ? document_->QueryInterface(riid, ppv) : E_NOINTERFACE;
}

HRESULT DocumentHandle::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT DocumentHandle::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT DocumentHandle::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid,
                                      DISPID* ids) {
    // After Detach the pointer is null, and the call fails here instead of reaching a destroyed
    // object.
    if (!document_) return E_UNEXPECTED;
    return document_->GetIDsOfNames(riid, names, count, lcid, ids);
}

HRESULT DocumentHandle::Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                               VARIANT* result, EXCEPINFO* excep, UINT* argErr) {
    if (!document_) return E_UNEXPECTED;
    return document_->Invoke(id, riid, lcid, flags, params, result, excep, argErr);
}

}  // namespace html
