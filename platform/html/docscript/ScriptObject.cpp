/*
 * Lets a COM caller reach the functions and variables of a document's scripts by name.
 * GetIDsOfNames checks that the name exists in the current global object and gives it an
 * identifier of this object's own; Invoke turns that back into the name and looks it up afresh.
 * The names list is what links the two calls, so an identifier must come from the same
 * ScriptObject.
 */
#include "platform/html/docscript/ScriptObject.h"

#include "platform/html/com/ModelEdit.h"
#include "platform/html/com/Objects.h"
#include "platform/html/docscript/DocumentScript.h"

namespace html {
namespace {

// Identifiers handed out for names; 0 is DISPID_VALUE.
constexpr DISPID kFirstId = 1;

HRESULT IdIn(IDispatch* global, const std::u16string& name, DISPID* id) {
    LPOLESTR names[] = {const_cast<LPOLESTR>(name.c_str())};
    return global->GetIDsOfNames(IID_NULL, names, 1, 0, id);
}

}  // namespace

ScriptObject::ScriptObject(DocumentObject* document) : document_(document) {
    // Counted by hand and released in the destructor, so the document's object outlives this one.
    document_->AddRef();
}

ScriptObject::~ScriptObject() {
    document_->Release();
}

HRESULT ScriptObject::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT ScriptObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT ScriptObject::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!ids || (count && !names)) return E_INVALIDARG;
    // All the results are set to unknown first, so a failure further down leaves no stale
    // identifier.
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    if (count == 0) return S_OK;
    if (!names[0]) return DISP_E_UNKNOWNNAME;
    IDispatch* global = document_->scripts().Global();
    if (!global) return DISP_E_UNKNOWNNAME;
    std::u16string name(names[0]);
    DISPID inner;
    if (FAILED(IdIn(global, name, &inner))) return DISP_E_UNKNOWNNAME;
    // A name seen before keeps its identifier; a new one is appended. The third distinct name sits
    // at index 2 and gets 3. Entries are not removed here, so earlier identifiers keep their
    // meaning when the context is rebuilt.
    size_t i = 0;
    while (i < names_.size() && names_[i] != name) ++i;
    if (i == names_.size()) names_.push_back(name);
    ids[0] = kFirstId + static_cast<DISPID>(i);
    return count > 1 ? DISP_E_UNKNOWNNAME : S_OK;  // script functions name no parameters
}

HRESULT ScriptObject::Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                             VARIANT* result, EXCEPINFO* excep, UINT* argErr) {
    if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    // Turns away 0, the default member, and any number not yet handed out.
    if (id < kFirstId || static_cast<size_t>(id - kFirstId) >= names_.size())
        return DISP_E_MEMBERNOTFOUND;
    DocumentScript& scripts = document_->scripts();
    IDispatch* global = scripts.Global();
    if (!global) return DISP_E_MEMBERNOTFOUND;
    DISPID inner;
    // The global's own identifier is not stored, because it belongs to a context that may since
    // have been replaced.
    if (FAILED(IdIn(global, names_[static_cast<size_t>(id - kFirstId)], &inner)))
        return DISP_E_MEMBERNOTFOUND;  // gone with a rebuild
    // Holds the global object through the call, whatever the script does meanwhile.
    ComPtr<IDispatch> keep(global);
    HRESULT hr;
    {
        // The inner scope ends before the collection. If the outermost call had a drop waiting, it
        // happens at that brace, and Collect then finds no context and does nothing.
        DocumentScript::Running running(scripts);
        ModelEdit step(document_->document());
        hr = global->Invoke(inner, IID_NULL, lcid, flags, params, result, excep, argErr);
    }
    scripts.Collect();
    return hr;
}

}  // namespace html
