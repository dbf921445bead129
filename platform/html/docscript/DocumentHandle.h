#pragma once
// The document as a script context holds it: every call goes to the
// document's object, but the handle keeps no reference to it. The object
// owns the context, so a counted reference from the context would keep
// both alive for ever. Asked for any interface but IDispatch, it hands out
// the document's object itself.
#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"

namespace html {

class DocumentHandle final : public com::ComObject<DocumentHandle, IDispatch> {
  public:
    explicit DocumentHandle(IDispatch* document) : document_(document) {}
    // The document's object is going: calls fail from now on.
    void Detach() { document_ = nullptr; }

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid,
                          DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                   VARIANT* result, EXCEPINFO* excep, UINT* argErr) override;

  private:
    IDispatch* document_;
};

}  // namespace html
