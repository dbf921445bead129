#pragma once
// The browser host's sink for one document's HTMLDocumentEvents2. A new
// sink is made for every document; it holds a back reference to its host
// (not counted), which the host clears before it lets the sink go, so late
// events of a replaced document do nothing.
#include "platform/com/ComObject.h"
#include "platform/html/events/EventInterfaces.h"

namespace host {

class NEditor;

class DocumentEventsSink : public com::ComObject<DocumentEventsSink, IDispatch> {
  public:
    explicit DocumentEventsSink(NEditor* owner) : owner_(owner) {}
    void Detach() { owner_ = nullptr; }

    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO*, UINT*) override;

  protected:
    void* FindInterface(REFIID riid) override;

  private:
    NEditor* owner_;
};

}  // namespace host
