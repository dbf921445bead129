#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/script/ScriptBudget.h"
#include "platform/script/ScriptError.h"

struct duk_hthread;

namespace script {

struct ScriptLimits {
    uint32_t timeMs = 10000;                 // per call from the host
    size_t memoryBytes = size_t{256} << 20;  // the whole heap of the context
};

// One JavaScript context (a duktape heap) with its time and memory budget.
// Every way in from the host (evaluating code, calling a function) is a
// protected call: a script error, a timeout or an exhausted budget comes back
// as a failure HRESULT with a ScriptError, never as a crash or a throw into
// the host. Scripts see only what the host registers; duktape's own
// introspection object is removed so a script cannot install finalizers or
// walk the call stack.
class ScriptContext {
  public:
    // nullptr when the heap cannot be created inside the memory limit.
    static std::unique_ptr<ScriptContext> Create(const ScriptLimits& limits = {});
    ~ScriptContext();
    ScriptContext(const ScriptContext&) = delete;
    ScriptContext& operator=(const ScriptContext&) = delete;

    // Runs `source` as global code; `fileName` names it in error positions.
    // S_OK, or DISP_E_EXCEPTION with `error` filled (E_ABORT when stopped).
    int32_t Eval(std::string_view source, std::string_view fileName, ScriptError* error);
    // Reads a UTF-8 file and evaluates it under its path.
    int32_t EvalFile(const std::string& path, ScriptError* error);

    // Defines a global `print(...)`: its arguments as strings, joined by a
    // space, handed to `sink` as one line.
    void SetPrint(std::function<void(std::string_view line)> sink);

    // Makes the running script stop at its next instruction, whatever catch
    // blocks it has: the host call unwinds with ScriptError::stopped set and
    // E_ABORT. Meant for natives such as an `exit`.
    void Stop();

    duk_hthread* raw() const { return ctx_; }
    ScriptBudget& budget() { return budget_; }
    static ScriptContext* From(duk_hthread* ctx);

    // Runs `body` as a protected call inside the budget. On failure, the
    // thrown value is described in `error`. `body` may leave nothing on the
    // stack that it needs afterwards; anything it pushes is dropped.
    int32_t Protected(const std::function<void(duk_hthread*)>& body, ScriptError* error);

  private:
    explicit ScriptContext(const ScriptLimits& limits);
    void Describe(ScriptError* error);

    ScriptBudget budget_;
    duk_hthread* ctx_ = nullptr;
    int depth_ = 0;
    std::function<void(std::string_view)> print_;
};

}  // namespace script
