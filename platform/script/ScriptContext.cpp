#include "platform/script/ScriptContext.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "duktape.h"

namespace script_detail {
void ForceInterrupt(duk_hthread* thr);
}

namespace script {
namespace {

constexpr int32_t kOk = 0;
constexpr int32_t kAbort = static_cast<int32_t>(0x80004004);      // E_ABORT
constexpr int32_t kFail = static_cast<int32_t>(0x80004005);       // E_FAIL
constexpr int32_t kException = static_cast<int32_t>(0x80020009);  // DISP_E_EXCEPTION

// Reached only for errors outside any protected call, which our entry
// points never make; there is no sane way to continue the heap after one.
void Fatal(void*, const char* message) {
    std::fprintf(stderr, "script engine fatal error: %s\n", message ? message : "");
    std::abort();
}

duk_ret_t RunBody(duk_context* ctx, void* udata) {
    (*static_cast<const std::function<void(duk_hthread*)>*>(udata))(ctx);
    return 0;
}

struct ThrownValue {
    std::string text;
    std::string file;
    int line = 0;
    int32_t hresult = 0;
};

// Reads what it can of the thrown value at index 0; getters on it may run
// script, hence a protected call of its own.
duk_ret_t ReadThrown(duk_context* ctx, void* udata) {
    auto* out = static_cast<ThrownValue*>(udata);
    // A safe call runs in its caller's frame: the value is on top, not at 0.
    duk_idx_t value = duk_normalize_index(ctx, -1);
    duk_dup(ctx, value);
    out->text = duk_safe_to_string(ctx, -1);  // converts in place, hence the copy
    duk_pop(ctx);
    if (!duk_is_object(ctx, value)) return 0;
    if (duk_get_prop_string(ctx, value, "fileName") && duk_is_string(ctx, -1))
        out->file = duk_get_string(ctx, -1);
    duk_pop(ctx);
    if (duk_get_prop_string(ctx, value, "lineNumber") && duk_is_number(ctx, -1))
        out->line = static_cast<int>(duk_get_int(ctx, -1));
    duk_pop(ctx);
    if (duk_get_prop_string(ctx, value, "hresult") && duk_is_number(ctx, -1))
        out->hresult = static_cast<int32_t>(duk_get_int(ctx, -1));
    duk_pop(ctx);
    return 0;
}

}  // namespace

ScriptContext::ScriptContext(const ScriptLimits& limits)
    : budget_(limits.memoryBytes, limits.timeMs) {
    budget_.setOwner(this);
}

std::unique_ptr<ScriptContext> ScriptContext::Create(const ScriptLimits& limits) {
    std::unique_ptr<ScriptContext> context(new ScriptContext(limits));
    context->ctx_ = duk_create_heap(ScriptBudget::Alloc, ScriptBudget::Realloc, ScriptBudget::Free,
                                    &context->budget_, Fatal);
    if (!context->ctx_) return nullptr;
    ScriptError error;
    int32_t hr = context->Protected(
        [](duk_hthread* ctx) {
            duk_push_global_object(ctx);
            duk_del_prop_string(ctx, -1, "Duktape");
        },
        &error);
    if (hr != kOk) return nullptr;
    return context;
}

ScriptContext::~ScriptContext() {
    if (!ctx_) return;
    // Destruction runs the remaining finalizers; keep them inside the budget.
    budget_.Arm();
    duk_destroy_heap(ctx_);
}

ScriptContext* ScriptContext::From(duk_hthread* ctx) {
    duk_memory_functions functions;
    duk_get_memory_functions(ctx, &functions);
    return static_cast<ScriptContext*>(static_cast<ScriptBudget*>(functions.udata)->owner());
}

int32_t ScriptContext::Protected(const std::function<void(duk_hthread*)>& body,
                                 ScriptError* error) {
    const bool outermost = depth_ == 0;
    if (outermost) {
        budget_.ClearStop();
        budget_.Arm();
    }
    ++depth_;
    duk_idx_t top = duk_get_top(ctx_);
    int32_t hr = kOk;
    if (duk_safe_call(ctx_, RunBody, const_cast<std::function<void(duk_hthread*)>*>(&body), 0, 1) !=
        DUK_EXEC_SUCCESS) {
        hr = budget_.StopRequested() ? kAbort : kException;
        ScriptError scratch;
        Describe(error ? error : &scratch);
    }
    duk_set_top(ctx_, top);
    --depth_;
    if (outermost) budget_.Disarm();
    return hr;
}

void ScriptContext::Describe(ScriptError* error) {
    ThrownValue thrown;
    duk_dup_top(ctx_);
    if (duk_safe_call(ctx_, ReadThrown, &thrown, 1, 0) != DUK_EXEC_SUCCESS && thrown.text.empty())
        thrown.text = "Error";
    *error = ScriptError{};
    error->message = thrown.text;
    error->file = thrown.file;
    error->line = thrown.line;
    error->hresult = thrown.hresult;
    if (budget_.StopRequested()) {
        error->stopped = true;
        error->message = "stopped";
    } else if (budget_.timedOut()) {
        error->message = "RangeError: script ran longer than its time limit of " +
                         std::to_string(budget_.timeLimit()) + " ms";
    } else if (budget_.memoryRefused() && thrown.text.find("alloc failed") != std::string::npos) {
        error->message = "RangeError: script ran out of memory (limit " +
                         std::to_string(budget_.memoryLimit()) + " bytes)";
    }
}

int32_t ScriptContext::Eval(std::string_view source, std::string_view fileName,
                            ScriptError* error) {
    return Protected(
        [&](duk_hthread* ctx) {
            duk_push_lstring(ctx, source.data(), source.size());
            duk_push_lstring(ctx, fileName.data(), fileName.size());
            duk_compile(ctx, DUK_COMPILE_EVAL);
            duk_call(ctx, 0);
        },
        error);
}

int32_t ScriptContext::EvalFile(const std::string& path, ScriptError* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) {
            *error = ScriptError{};
            error->file = path;
            error->message = std::string("cannot read the script: ") + std::strerror(errno);
        }
        return kFail;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Eval(text.str(), path, error);
}

void ScriptContext::Stop() {
    budget_.RequestStop();
    if (depth_ > 0) script_detail::ForceInterrupt(ctx_);
}

void ScriptContext::SetPrint(std::function<void(std::string_view line)> sink) {
    print_ = std::move(sink);
    Protected(
        [](duk_hthread* ctx) {
            duk_push_global_object(ctx);
            duk_push_c_function(
                ctx,
                [](duk_context* c) -> duk_ret_t {
                    std::string line;
                    duk_idx_t n = duk_get_top(c);
                    for (duk_idx_t i = 0; i < n; ++i) {
                        if (i) line += ' ';
                        duk_size_t len = 0;
                        const char* text = duk_to_lstring(c, i, &len);
                        line.append(text, len);
                    }
                    ScriptContext* self = From(c);
                    if (self->print_) self->print_(line);
                    return 0;
                },
                DUK_VARARGS);
            duk_put_prop_string(ctx, -2, "print");
        },
        nullptr);
}

}  // namespace script
