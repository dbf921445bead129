#include "frame/ScriptCaller.h"

#include "platform/base/Utf.h"
#include "platform/com/Variant.h"
#include "platform/ui/MessageTable.h"

void ScriptCaller::Record(const std::string& text) {
    lastError_ = "JSCall Error:\n" + text;
}

void ScriptCaller::RecordCode(HRESULT hr) {
    std::optional<std::string> text = ui::SystemMessageText(static_cast<uint32_t>(hr));
    Record(text ? *text : "FormatMessage Netive Error");
}

bool ScriptCaller::SetDocument(IUnknown* document) {
    if (!document) {
        Record("NULL pointer");
        return false;
    }
    document_ = nullptr;
    if (FAILED(document->QueryInterface(IID_PPV_ARGS(document_.put()))) || !document_) {
        document_ = nullptr;
        Record("Failed to get HTML document COM object");
        return false;
    }
    return true;
}

bool ScriptCaller::CallFunction(const std::string& name, const std::vector<std::string>& arguments,
                                VARIANT* result) {
    // 1. The document's scripts.
    ComPtr<IDispatch> script;
    bool got = false;
    if (!document_)
        Record("NULL pointer");
    else
        got = SUCCEEDED(document_->get_Script(script.put())) && script;
    if (!got) {
        Record("Cannot GetScript");
        return false;
    }
    // 2. The function's identifier.
    std::u16string wide = base::Utf8ToUtf16(name);
    LPOLESTR names[] = {wide.data()};
    DISPID id = DISPID_UNKNOWN;
    HRESULT hr = script->GetIDsOfNames(IID_NULL, names, 1, LOCALE_SYSTEM_DEFAULT, &id);
    if (FAILED(hr)) {
        RecordCode(hr);
        return false;
    }
    // 3. The arguments as strings, the last one first.
    static_assert(sizeof(Variant) == sizeof(VARIANTARG));
    std::vector<Variant> args;
    args.reserve(arguments.size());
    for (auto it = arguments.rbegin(); it != arguments.rend(); ++it) args.emplace_back(*it);
    DISPPARAMS params{args.empty() ? nullptr : static_cast<VARIANTARG*>(args.data()), nullptr,
                      static_cast<UINT>(args.size()), 0};
    // 4. The call, as a method.
    Variant returned;
    EXCEPINFO excep{};
    UINT argErr = static_cast<UINT>(-1);
    hr = script->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, &returned, &excep, &argErr);
    SysFreeString(excep.bstrSource);
    SysFreeString(excep.bstrDescription);
    SysFreeString(excep.bstrHelpFile);
    if (FAILED(hr)) {
        RecordCode(hr);
        return false;
    }
    // 5. The result, when one is wanted.
    if (result) {
        HRESULT copied = VariantCopy(result, &returned);
        if (FAILED(copied)) {
            VariantClear(result);
            result->vt = VT_ERROR;
            result->scode = copied;
        }
    }
    return true;
}
