// Any text as a script, run against a small COM object through the bridge:
// documents bring scripts from anywhere, so neither the engine nor the bridge
// may crash, hang or leak on them. Tight limits keep runaway inputs short.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/com/ComObject.h"
#include "platform/com/DispatchTable.h"
#include "platform/script/ScriptContext.h"

namespace {

struct IProbe : IDispatch {
    COM_INTERFACE(IProbe, IDispatch, "3A9E61C4-7B20-4D8F-95E1-0C4B6A7D2E18");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_Text(BSTR* text) = 0;
    virtual HRESULT put_Text(BSTR text) = 0;
    virtual HRESULT get_Number(LONG* n) = 0;
    virtual HRESULT put_Number(LONG n) = 0;
    virtual HRESULT Echo(VARIANT value, VARIANT* result) = 0;
    virtual HRESULT Child(IProbe** child) = 0;
    virtual HRESULT Call(VARIANT function, VARIANT arg, VARIANT* result) = 0;
    virtual HRESULT Fail(LONG code) = 0;
};

const com::InterfaceInfo& IProbe::Info() {
    static const com::InterfaceInfo info(
        "IProbe", iid, com::InterfaceKind::Dual,
        com::Property<&IProbe::get_Text, &IProbe::put_Text>("text", 1),
        com::Property<&IProbe::get_Number, &IProbe::put_Number>("number", 2),
        com::Method<&IProbe::Echo>("echo", 3, {com::Optional("value")}),
        com::Method<&IProbe::Child>("child", 4),
        com::Method<&IProbe::Call>("call", 5, {"function", com::Optional("arg")}),
        com::Method<&IProbe::Fail>("fail", 6, {com::Optional("code", -2147024809)}));
    return info;
}

class Probe : public com::ComObject<Probe, com::DispatchImpl<IProbe>> {
  public:
    HRESULT get_Text(BSTR* text) override { return text_.CopyTo(text); }
    HRESULT put_Text(BSTR text) override {
        text_ = Bstr(std::u16string_view(text ? text : u"", SysStringLen(text)));
        return S_OK;
    }
    HRESULT get_Number(LONG* n) override { return *n = number_, S_OK; }
    HRESULT put_Number(LONG n) override { return number_ = n, S_OK; }
    HRESULT Echo(VARIANT value, VARIANT* result) override { return VariantCopy(result, &value); }
    HRESULT Child(IProbe** child) override {
        if (!child_) child_ = com::MakeCom<Probe>();
        *child = child_.get();
        child_->AddRef();
        return S_OK;
    }
    HRESULT Call(VARIANT function, VARIANT arg, VARIANT* result) override {
        if (function.vt != VT_DISPATCH || !function.pdispVal) return E_INVALIDARG;
        DISPPARAMS params{&arg, nullptr, com::IsMissing(arg) ? 0u : 1u, 0};
        EXCEPINFO excep{};
        HRESULT hr = function.pdispVal->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_METHOD, &params,
                                               result, &excep, nullptr);
        SysFreeString(excep.bstrSource);
        SysFreeString(excep.bstrDescription);
        SysFreeString(excep.bstrHelpFile);
        return hr;
    }
    HRESULT Fail(LONG code) override { return code < 0 ? code : E_FAIL; }

  private:
    Bstr text_;
    LONG number_ = 0;
    ComPtr<Probe> child_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LONG before = com::module::ObjectCount();
    {
        ComPtr<Probe> probe = com::MakeCom<Probe>();
        // The first byte picks a memory limit from tight to roomy, so the
        // out-of-memory paths inside the engine get their share of inputs.
        size_t limit = size > 0 ? (size_t{512} << 10) + (data[0] % 32) * (size_t{256} << 10)
                                : size_t{32} << 20;
        auto context = script::ScriptContext::Create(script::ScriptLimits{50, limit});
        if (!context) std::abort();
        context->SetPrint([](std::string_view) {});
        context->AddObject("probe", probe.get());
        script::ScriptError error;
        context->Eval(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.js",
                      &error);
        context->Call("main", {Variant(int32_t{1})}, nullptr, &error);
    }
    // Every reference the script side took must be gone with its context.
    if (com::module::ObjectCount() != before) std::abort();
    return 0;
}
