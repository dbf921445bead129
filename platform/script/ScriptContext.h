#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/script/ScriptBudget.h"
#include "platform/script/ScriptError.h"

struct duk_hthread;

namespace script {

class DispatchBridge;

struct ScriptLimits {
    uint32_t timeMs = 10000;                 // per call from the host
    size_t memoryBytes = size_t{256} << 20;  // the whole heap of the context
};

// Lets COM objects made by a context outlive it safely: they see null.
struct ContextLink {
    class ScriptContext* context;
};

// A host function callable from scripts. A failure HRESULT is thrown into the
// script as an Error carrying the code.
using NativeFunction = std::function<HRESULT(const std::vector<Variant>& args, Variant* result)>;

// One JavaScript context (a duktape heap) with its time and memory budget.
// Every way in from the host (evaluating code, calling a function, COM
// calling a script object) is a protected call: a script error, a timeout or
// an exhausted budget comes back as a failure HRESULT with a ScriptError,
// never as a crash or a throw into the host. Scripts see only what the host
// registers; duktape's own introspection object is removed so a script
// cannot install finalizers or walk the call stack.
//
//   auto context = script::ScriptContext::Create({.timeMs = 5000});
//   context->AddObject("document", documentDispatch);
//   context->SetPrint([](std::string_view line) { ... });
//   script::ScriptError error;
//   if (FAILED(context->Eval(source, "page.js", &error)))
//       report(error.ToString());                      // "page.js:3: TypeError: ..."
//   context->Call("onLoad", {Variant(1)}, &result, &error);
//   context->GetGlobalObject(scriptObject.put());      // the scripts' functions by name
class ScriptContext {
  public:
    // nullptr when the heap cannot be created, or the memory limit leaves no
    // room beyond the fresh heap (about 100 KB) to run anything.
    static std::unique_ptr<ScriptContext> Create(const ScriptLimits& limits = {});
    ~ScriptContext();
    ScriptContext(const ScriptContext&) = delete;
    ScriptContext& operator=(const ScriptContext&) = delete;

    // Runs `source` as global code; `fileName` names it in error positions;
    // `result` (if given) receives the completion value. S_OK, or
    // DISP_E_EXCEPTION with `error` filled (E_ABORT when stopped).
    HRESULT Eval(std::string_view source, std::string_view fileName, ScriptError* error,
                 Variant* result = nullptr);
    // Reads a UTF-8 file and evaluates it under its path.
    HRESULT EvalFile(const std::string& path, ScriptError* error);
    // Calls the global function `name`; DISP_E_UNKNOWNNAME when there is none.
    HRESULT Call(std::string_view name, const std::vector<Variant>& args, Variant* result,
                 ScriptError* error);

    // Global `name` is `object` through the bridge (a null object is null).
    HRESULT AddObject(std::string_view name, IDispatch* object);
    // Global `name` is a function calling `function`.
    HRESULT AddFunction(std::string_view name, NativeFunction function);
    // Defines a global `print(...)`: its arguments as strings, joined by a
    // space, handed to `sink` as one line of UTF-8.
    void SetPrint(std::function<void(std::string_view line)> sink);
    // The global object as IDispatch: global functions and variables by name.
    HRESULT GetGlobalObject(IDispatch** out);

    // Makes the running script stop at its next instruction, whatever catch
    // blocks it has: the host call unwinds with ScriptError::stopped set and
    // E_ABORT. Meant for natives such as an `exit`.
    void Stop();

    duk_hthread* raw() const { return ctx_; }
    ScriptBudget& budget() { return budget_; }
    DispatchBridge& bridge() { return *bridge_; }
    const std::shared_ptr<ContextLink>& link() const { return link_; }
    static ScriptContext* From(duk_hthread* ctx);

    // Runs `body` as a protected call inside the budget. On failure, the
    // thrown value is described in `error` (when given). Anything `body`
    // pushes is dropped afterwards.
    HRESULT Protected(const std::function<void(duk_hthread*)>& body, ScriptError* error);

  private:
    explicit ScriptContext(const ScriptLimits& limits);
    void Describe(ScriptError* error);
    static int CallNative(duk_hthread* ctx);

    ScriptBudget budget_;
    std::unique_ptr<DispatchBridge> bridge_;
    std::shared_ptr<ContextLink> link_;
    duk_hthread* ctx_ = nullptr;
    int depth_ = 0;
    std::function<void(std::string_view)> print_;
    std::vector<std::unique_ptr<std::pair<std::u16string, NativeFunction>>> natives_;
};

}  // namespace script
