/*
 * Runs scripts in a duktape heap on behalf of the host. Entry points wrap their engine work in a
 * closure and pass it to Protected, which arms the budget for the outermost call, turns a thrown
 * value into an HRESULT and restores the value stack. Native functions go the other way: they find
 * their context through the heap's user data and convert arguments and results through the bridge.
 * depth_ tells nested entries from outermost ones, so a callback from COM shares the deadline and
 * stop request of the call it runs in.
 */
#include "platform/script/ScriptContext.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "duktape.h"
#include "platform/base/Utf.h"
#include "platform/script/DispatchBridge.h"
#include "platform/script/JsDispatch.h"
#include "platform/script/JsText.h"

namespace script_detail {
void ForceInterrupt(duk_hthread* thr);
}

namespace script {
namespace {

// Key of the property that ties a function object to its natives_ entry; being a hidden symbol, it
// does not show up as an ordinary property to scripts.
constexpr const char* kNativeIndex = DUK_HIDDEN_SYMBOL("native");
// Room a context must have beyond its fresh heap to be worth creating.
constexpr size_t kHeadroom = size_t{256} << 10;

// Reached only for errors outside any protected call, which our entry
// points never make; there is no sane way to continue the heap after one.
void Fatal(void*, const char* message) {
    std::fprintf(stderr, "script engine fatal error: %s\n", message ? message : "");
    std::abort();
}

// Adapts a std::function to duktape's callback type; returning 0 makes the safe call fill its one
// result slot with undefined, whatever the body left on the stack.
duk_ret_t RunBody(duk_context* ctx, void* udata) {
    (*static_cast<const std::function<void(duk_hthread*)>*>(udata))(ctx);
    return 0;
}

// Filled field by field, text first, so a getter that throws halfway still leaves what was read
// before it.
struct ThrownValue {
    std::string text;
    std::string file;
    int line = 0;
    HRESULT hresult = 0;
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
    : budget_(limits.memoryBytes, limits.timeMs),
      bridge_(std::make_unique<DispatchBridge>(*this)),
      link_(std::make_shared<ContextLink>(ContextLink{this})) {
    budget_.setOwner(this);
}

std::unique_ptr<ScriptContext> ScriptContext::Create(const ScriptLimits& limits) {
    std::unique_ptr<ScriptContext> context(new ScriptContext(limits));
    // duktape does not survive running out of memory while it builds a heap
    // (the error it raises then has no one to catch it), so the heap is built
    // unbounded and the limit applies from the first protected call on; a
    // limit that leaves no room beyond the fresh heap gives no context.
    context->budget_.setMemoryLimit(SIZE_MAX);
    context->ctx_ = duk_create_heap(ScriptBudget::Alloc, ScriptBudget::Realloc, ScriptBudget::Free,
                                    &context->budget_, Fatal);
    if (!context->ctx_) return nullptr;
    // With a fresh heap of 100 KB, say, a limit under 356 KB gives no context.
    if (limits.memoryBytes < context->budget_.used() + kHeadroom) return nullptr;
    context->budget_.setMemoryLimit(limits.memoryBytes);
    ScriptError error;
    HRESULT hr = context->Protected(
        [&](duk_hthread* ctx) {
            duk_push_global_object(ctx);
            duk_del_prop_string(ctx, -1, "Duktape");
            context->bridge_->Install(ctx);
        },
        &error);
    if (hr != S_OK) return nullptr;
    return context;
}

ScriptContext::~ScriptContext() {
    // COM objects made from this context's values may live on; from now on
    // they see a dead context and leave the heap alone.
    link_->context = nullptr;
    if (!ctx_) return;
    // Destruction runs the remaining finalizers; keep them inside the budget.
    budget_.Arm();
    // Raising depth_ keeps a protected call made by a finalizer from counting as outermost, which
    // would restart the clock and disarm it on the way out.
    ++depth_;
    duk_destroy_heap(ctx_);
    ctx_ = nullptr;
    bridge_->ReleaseAll();
}

// The user data belongs to the whole heap, so this works from any duktape thread in it, coroutines
// included.
ScriptContext* ScriptContext::From(duk_hthread* ctx) {
    duk_memory_functions functions;
    duk_get_memory_functions(ctx, &functions);
    return static_cast<ScriptContext*>(static_cast<ScriptBudget*>(functions.udata)->owner());
}

// The clock and stop flag are reset for the outermost call alone: a COM callback made 3 s into a
// 10 s call has 7 s left, and a stop requested inside it also ends the outer script.
HRESULT ScriptContext::Protected(const std::function<void(duk_hthread*)>& body,
                                 ScriptError* error) {
    const bool outermost = depth_ == 0;
    if (outermost) {
        budget_.ClearStop();
        budget_.Arm();
    }
    ++depth_;
    duk_idx_t top = duk_get_top(ctx_);
    HRESULT hr = S_OK;
    // Takes no arguments and leaves one value: undefined on success, the thrown value on failure,
    // which Describe expects on top.
    if (duk_safe_call(ctx_, RunBody, const_cast<std::function<void(duk_hthread*)>*>(&body), 0, 1) !=
        DUK_EXEC_SUCCESS) {
        hr = budget_.StopRequested() ? E_ABORT : DISP_E_EXCEPTION;
        ScriptError scratch;
        Describe(error ? error : &scratch);
    }
    // Drops that value, and must follow Describe, which reads it.
    duk_set_top(ctx_, top);
    --depth_;
    if (outermost) budget_.Disarm();
    return hr;
}

// Reading happens under a Pause, since after a timeout or stop the property lookups would
// themselves be interrupted. The budget's verdict then overrides the thrown text, with a stop
// ranking above a timeout and a timeout above memory; position and hresult stay as thrown.
void ScriptContext::Describe(ScriptError* error) {
    const bool stopped = budget_.StopRequested();
    ThrownValue thrown;
    {
        ScriptBudget::Pause pause(budget_);
        duk_dup_top(ctx_);
        if (duk_safe_call(ctx_, ReadThrown, &thrown, 1, 0) != DUK_EXEC_SUCCESS &&
            thrown.text.empty())
            thrown.text = "Error";
    }
    *error = ScriptError{};
    error->message = thrown.text;
    error->file = thrown.file;
    error->line = thrown.line;
    error->hresult = thrown.hresult;
    if (stopped) {
        error->stopped = true;
        error->message = "stopped";
    } else if (budget_.timedOut()) {
        error->message = "RangeError: script ran longer than its time limit of " +
                         std::to_string(budget_.timeLimit()) + " ms";
    } else if (budget_.memoryRefused() && thrown.text.find("alloc failed") != std::string::npos) {
        // The flag alone proves little, as the script may have caught the refusal and thrown
        // something else later; the engine's own text must match too.
        error->message = "RangeError: script ran out of memory (limit " +
                         std::to_string(budget_.memoryLimit()) + " bytes)";
    }
}

HRESULT ScriptContext::Eval(std::string_view source, std::string_view fileName, ScriptError* error,
                            Variant* result) {
    // Converted inside the protected call, since conversion can throw, and handed over on success
    // alone, so a failure leaves the caller's result untouched.
    Variant value;
    HRESULT hr = Protected(
        [&](duk_hthread* ctx) {
            duk_push_lstring(ctx, source.data(), source.size());
            duk_push_lstring(ctx, fileName.data(), fileName.size());
            duk_compile(ctx, DUK_COMPILE_EVAL);
            duk_call(ctx, 0);
            if (result) bridge_->ToVariant(ctx, -1, &value);
        },
        error);
    if (SUCCEEDED(hr) && result) *result = std::move(value);
    return hr;
}

HRESULT ScriptContext::Call(std::string_view name, const std::vector<Variant>& args,
                            Variant* result, ScriptError* error) {
    Variant value;
    bool found = true;
    HRESULT hr = Protected(
        [&](duk_hthread* ctx) {
            // Room for the arguments plus the global, name and function; an argument list can
            // exceed the stack space duktape reserves by default.
            duk_require_stack(ctx, static_cast<duk_idx_t>(args.size()) + 4);
            duk_push_global_object(ctx);
            duk_push_lstring(ctx, name.data(), name.size());
            duk_get_prop(ctx, -2);
            // A global holding a non-function, such as a string, is reported like a missing name.
            if (!duk_is_callable(ctx, -1)) {
                found = false;
                return;
            }
            duk_swap_top(ctx, -2);  // [function global]
            for (const Variant& arg : args) bridge_->PushVariant(ctx, arg);
            duk_call_method(ctx, static_cast<duk_idx_t>(args.size()));
            if (result) bridge_->ToVariant(ctx, -1, &value);
        },
        error);
    if (SUCCEEDED(hr) && !found) {
        if (error) {
            *error = ScriptError{};
            error->message = "TypeError: no function named " + std::string(name);
            error->hresult = DISP_E_UNKNOWNNAME;
        }
        return DISP_E_UNKNOWNNAME;
    }
    if (SUCCEEDED(hr) && result) *result = std::move(value);
    return hr;
}

HRESULT ScriptContext::AddObject(std::string_view name, IDispatch* object) {
    return Protected(
        [&](duk_hthread* ctx) {
            duk_push_global_object(ctx);
            duk_push_lstring(ctx, name.data(), name.size());
            bridge_->PushDispatch(ctx, object);
            duk_put_prop(ctx, -3);
        },
        nullptr);
}

// Entries are appended and not removed, so an index stays valid for the context's life. Each sits
// behind its own pointer, which keeps the reference CallNative holds good even if the running
// function registers another and the vector grows.
HRESULT ScriptContext::AddFunction(std::string_view name, NativeFunction function) {
    natives_.push_back(std::make_unique<std::pair<std::u16string, NativeFunction>>(
        base::Utf8ToUtf16(name), std::move(function)));
    double index = static_cast<double>(natives_.size() - 1);
    return Protected(
        [&](duk_hthread* ctx) {
            duk_push_global_object(ctx);
            duk_push_lstring(ctx, name.data(), name.size());
            duk_push_c_function(ctx, CallNative, DUK_VARARGS);
            duk_push_number(ctx, index);
            duk_put_prop_string(ctx, -2, kNativeIndex);
            duk_put_prop(ctx, -3);
        },
        nullptr);
}

int ScriptContext::CallNative(duk_hthread* ctx) {
    ScriptContext* self = From(ctx);
    // DUK_VARARGS makes the stack top the number of arguments actually passed; it is read before
    // anything else is pushed.
    duk_idx_t count = duk_get_top(ctx);
    duk_push_current_function(ctx);
    duk_get_prop_string(ctx, -1, kNativeIndex);
    auto& native = *self->natives_.at(static_cast<size_t>(duk_get_number(ctx, -1)));
    duk_pop_2(ctx);
    std::vector<Variant> args(static_cast<size_t>(count));
    for (duk_idx_t i = 0; i < count; ++i)
        self->bridge_->ToVariant(ctx, i, &args[static_cast<size_t>(i)]);
    Variant result;
    HRESULT hr = native.second(args, &result);
    // Leaves by an exception; the destructors of args and result run as it unwinds.
    if (FAILED(hr)) DispatchBridge::ThrowFailure(ctx, hr, native.first, nullptr);
    self->bridge_->PushVariant(ctx, result);
    return 1;
}

HRESULT ScriptContext::GetGlobalObject(IDispatch** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    ComPtr<JsDispatch> global;
    HRESULT hr = Protected(
        [&](duk_hthread* ctx) {
            duk_push_global_object(ctx);
            global = JsDispatch::Create(*this, ctx, -1);
        },
        nullptr);
    if (FAILED(hr)) return hr;
    *out = global.Detach();
    return S_OK;
}

HRESULT ScriptContext::EvalFile(const std::string& path, ScriptError* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) {
            *error = ScriptError{};
            error->file = path;
            error->message = std::string("cannot read the script: ") + std::strerror(errno);
        }
        return E_FAIL;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Eval(text.str(), path, error);
}

void ScriptContext::Stop() {
    budget_.RequestStop();
    // With no call in progress there is nothing to interrupt, and the next outermost call clears
    // the request.
    if (depth_ > 0) script_detail::ForceInterrupt(ctx_);
}

void ScriptContext::SetPrint(std::function<void(std::string_view line)> sink) {
    print_ = std::move(sink);
    Protected(
        [](duk_hthread* ctx) {
            duk_push_global_object(ctx);
            // The lambda captures nothing, as duktape wants a plain function pointer, and reads
            // print_ when called, so a later SetPrint also redirects copies of the old function.
            duk_push_c_function(
                ctx,
                [](duk_context* c) -> duk_ret_t {
                    std::string line;
                    duk_idx_t n = duk_get_top(c);
                    for (duk_idx_t i = 0; i < n; ++i) {
                        if (i) line += ' ';
                        line += detail::ToUtf8(c, i);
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
