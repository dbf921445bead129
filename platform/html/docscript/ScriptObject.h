#pragma once
// The document's `Script` object: the functions and variables of the
// document's scripts by name, as a host calls them (a custom button calling
// a page's function). Its identifiers stay valid when the document's
// scripts are rebuilt: a name is looked up again in whatever context is
// current at each call. A call is one undo step, however many edits the
// function makes, and is bounded by the context's time and memory budget; a
// script error comes back as DISP_E_EXCEPTION with its message in EXCEPINFO.
#include <string>
#include <vector>

#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"

namespace html {

class DocumentObject;

class ScriptObject final : public com::ComObject<ScriptObject, IDispatch> {
  public:
    explicit ScriptObject(DocumentObject* document);
    ~ScriptObject() override;

    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    // DISP_E_UNKNOWNNAME for a name the scripts do not define (and for every
    // name while scripts are off).
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid,
                          DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                   VARIANT* result, EXCEPINFO* excep, UINT* argErr) override;

  private:
    DocumentObject* document_;  // counted: the object keeps its document
    std::vector<std::u16string> names_;
};

}  // namespace html
