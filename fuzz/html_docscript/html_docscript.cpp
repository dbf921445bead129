// Any bytes as a document whose script blocks run through its Script
// object, under tight budgets: a page's scripts are outside code, so neither
// the engine nor the script host may crash, hang or leak on them. The
// functions f0..f3, when a block defines them, are called with a string
// (they may edit the document, write a new one, fire an event...), an event
// is fired at a script sink, and a whole-document write makes the host
// rebuild.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/Utf.h"
#include "platform/html/com/Objects.h"
#include "platform/html/docscript/DocumentScript.h"
#include "platform/html/events/DocumentEvents.h"

namespace {

void CallFunctions(IDispatch* script) {
    for (const char16_t* name : {u"f0", u"f1", u"f2", u"f3"}) {
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        DISPID id;
        if (FAILED(script->GetIDsOfNames(IID_NULL, names, 1, 0, &id))) continue;
        Variant arg("<b>x</b>");
        DISPPARAMS p{&arg, nullptr, 1, 0};
        EXCEPINFO excep{};
        Variant result;
        script->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &p, result.put(), &excep, nullptr);
        SysFreeString(excep.bstrSource);
        SysFreeString(excep.bstrDescription);
        SysFreeString(excep.bstrHelpFile);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 64 * 1024) return 0;
    std::u16string markup =
        base::Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
    html::Ref<html::Document> doc = html::Document::Parse(markup);
    ComPtr<html::DocumentObject> face = html::DocumentObject::Wrap(doc.get());
    face->scripts().SetLimits({.timeMs = 40, .memoryBytes = size_t{6} << 20});
    ComPtr<IDispatch> script;
    if (FAILED(face->get_Script(script.put()))) return 0;
    CallFunctions(script.get());
    html::EventInit click{.id = DISPID_HTMLDOCUMENTEVENTS2_ONCLICK, .target = doc->body()};
    html::DocumentEvents::Fire(doc.get(), click);
    // The same page written again: the host rebuilds from the new tree.
    doc->Write(markup);
    CallFunctions(script.get());
    return 0;
}
