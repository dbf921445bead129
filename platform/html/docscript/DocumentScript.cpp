#include "platform/html/docscript/DocumentScript.h"

#include <chrono>

#include "duktape.h"
#include "platform/base/Utf.h"
#include "platform/html/com/Objects.h"
#include "platform/html/docscript/DocumentHandle.h"
#include "platform/html/docscript/ScriptBlocks.h"
#include "platform/html/docscript/ScriptObject.h"
#include "platform/html/events/WindowObject.h"

namespace html {
namespace {

// `event` reads the window's current event, as scripts of the platform's
// pages expect a global of that name.
constexpr std::string_view kPrelude =
    "Object.defineProperty(this, 'event', {get: function () { return window.event; }, "
    "configurable: true});";

}  // namespace

DocumentScript::DocumentScript(DocumentObject* owner) : owner_(owner) {}

DocumentScript::~DocumentScript() {
    Drop();
}

void DocumentScript::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    DropWhenIdle();
}

void DocumentScript::SetLimits(const script::ScriptLimits& limits) {
    limits_ = limits;
}

void DocumentScript::Close() {
    closed_ = true;
    DropWhenIdle();
}

void DocumentScript::DropWhenIdle() {
    // A call that shows a message box runs the event loop, where the browser
    // may let the document go: the call's context must outlive it.
    if (running_ > 0)
        dropPending_ = true;
    else
        Drop();
}

void DocumentScript::Drop() {
    dropPending_ = false;
    global_ = nullptr;
    context_.reset();
    if (handle_) handle_->Detach();
    handle_ = nullptr;
    blocks_.clear();
    loadErrors_.clear();
    built_ = false;
}

script::ScriptContext* DocumentScript::Current() {
    if (!enabled_ || closed_) return nullptr;
    // A call in progress (or the blocks being run) keeps its context.
    if (running_ > 0) return context_.get();
    Document* document = owner_->document();
    if (built_ && document->version() == seen_) return context_.get();
    std::vector<std::u16string> blocks = CollectScriptBlocks(document);
    if (!built_ || blocks != blocks_) {
        Drop();
        Build(std::move(blocks));
    }
    seen_ = document->version();
    return context_.get();
}

IDispatch* DocumentScript::Global() {
    return Current() ? global_.get() : nullptr;
}

void DocumentScript::Build(std::vector<std::u16string> blocks) {
    built_ = true;
    context_ = script::ScriptContext::Create(limits_);
    if (!context_) return;
    ComPtr<IDispatch> document;
    owner_->QueryInterface(IID_PPV_ARGS(document.put()));
    handle_ = com::MakeCom<DocumentHandle>(document.get());
    document = nullptr;
    ComPtr<WindowObject> window = owner_->window();
    context_->AddObject("document", handle_.get());
    context_->AddObject("window", window.get());
    context_->AddFunction("alert", [window](const std::vector<Variant>& args, Variant*) {
        Bstr text;
        if (!args.empty() && args[0].vt != VT_EMPTY) {
            Variant s;
            if (SUCCEEDED(VariantChangeType(&s, &args[0], 0, VT_BSTR)))
                text = Bstr(std::u16string_view(s.bstrVal, SysStringLen(s.bstrVal)));
        }
        return window->alert(text.get());
    });
    context_->Eval(kPrelude, "prelude", nullptr);
    Running running(*this);
    // Running the blocks is one call from the host's side: all of them
    // together get one call's time, so a page of many runaway blocks cannot
    // hold the host for each in turn.
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < blocks.size(); ++i) {
        script::ScriptError error;
        error.file = "script " + std::to_string(i + 1);
        if (std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(limits_.timeMs)) {
            error.message = "not run: the page's scripts used up their time limit of " +
                            std::to_string(limits_.timeMs) + " ms";
            loadErrors_.push_back(error);
            continue;
        }
        if (FAILED(context_->Eval(base::Utf16ToUtf8(blocks[i]), error.file, &error)))
            loadErrors_.push_back(error);
    }
    context_->GetGlobalObject(global_.put());
    Collect();
    // What the blocks left behind is the state to compare with next time.
    blocks_ = CollectScriptBlocks(owner_->document());
}

void DocumentScript::Collect() {
    if (context_) context_->Protected([](duk_hthread* ctx) { duk_gc(ctx, 0); }, nullptr);
}

HRESULT DocumentScript::Object(IDispatch** out) {
    if (!out) return E_INVALIDARG;
    ComPtr<ScriptObject> object = com::MakeCom<ScriptObject>(owner_);
    *out = object.Detach();
    return S_OK;
}

}  // namespace html
