#pragma once
// The JavaScript of one document: a script context that has run the
// document's JavaScript blocks, with `document`, `window`, `event` and
// `alert` and nothing else (no files, no network, no processes). It follows
// the document: when the tree has changed since it last looked and the
// blocks' texts are no longer those it ran (a load, a whole-document write),
// the next use builds a fresh context, so script state lives as long as the
// scripts do. Owned by the document's object; never rebuilt while one of its
// calls is running.
#include <memory>
#include <string>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Dispatch.h"
#include "platform/script/ScriptContext.h"

namespace html {

class DocumentObject;
class DocumentHandle;

class DocumentScript {
  public:
    // What one call from outside, and the whole heap, may spend.
    static constexpr script::ScriptLimits kDefaultLimits{.timeMs = 5000,
                                                         .memoryBytes = size_t{64} << 20};

    explicit DocumentScript(DocumentObject* owner);
    ~DocumentScript();
    DocumentScript(const DocumentScript&) = delete;
    DocumentScript& operator=(const DocumentScript&) = delete;

    // The browser's no-scripts switch (download control 0x80): while off,
    // no block runs and the Script object knows no name.
    void SetEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    // Takes effect with the next context built.
    void SetLimits(const script::ScriptLimits& limits);
    // The document is let go (a browser replaced it): drops the context, and
    // with it what the scripts held (the document's own object among them),
    // and builds none again, so the scripts cannot bring the old document
    // back to life. A call in progress keeps its context until it returns.
    void Close();

    // The current context, rebuilt first when the document's scripts
    // changed; null while disabled or when no heap can be made.
    script::ScriptContext* Current();
    // The current context's global object, its functions and variables by
    // name (null like Current()).
    IDispatch* Global();
    // The errors of the blocks the current context ran ("script 2:3: ...").
    const std::vector<script::ScriptError>& loadErrors() const { return loadErrors_; }

    // The document's `Script` object.
    HRESULT Object(IDispatch** out);
    // Frees what the scripts no longer reach. A COM object the scripts saw
    // sits in a cycle (its JS wrapper and the wrapper's target) that only
    // the collector breaks, and the document's own object among them would
    // keep this context, and so itself, alive; so every call from outside
    // ends with a collection.
    void Collect();

    // Brackets a call into the current context, so that nothing rebuilds it
    // while the call runs.
    class Running {
      public:
        explicit Running(DocumentScript& s) : s_(s) { ++s_.running_; }
        ~Running() {
            if (--s_.running_ == 0 && s_.dropPending_) s_.Drop();
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

      private:
        DocumentScript& s_;
    };

  private:
    void Build(std::vector<std::u16string> blocks);
    void Drop();
    // Drop, now or when the call in progress returns.
    void DropWhenIdle();

    DocumentObject* owner_;
    bool enabled_ = true;
    bool closed_ = false;
    bool dropPending_ = false;
    script::ScriptLimits limits_ = kDefaultLimits;
    std::unique_ptr<script::ScriptContext> context_;
    ComPtr<IDispatch> global_;
    ComPtr<DocumentHandle> handle_;
    std::vector<std::u16string> blocks_;
    std::vector<script::ScriptError> loadErrors_;
    uint64_t seen_ = 0;
    bool built_ = false;
    int running_ = 0;
};

}  // namespace html
