#pragma once
// Calls a script function of a document by name, as a user button's press
// does: the document's Script object is asked for the name's dispatch
// identifier, then the identifier is invoked as a method with string
// arguments. Every failure is recorded as "JSCall Error:\n" followed by its
// text (the system's message for a failure code), replacing the one before;
// nothing is shown. The caller keeps the last document it was given.
#include <string>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/html/com/Interfaces.h"

struct VARIANT;

class ScriptCaller {
  public:
    // Any COM object that should be the document; false when it is null or
    // is not a document (the previous document is dropped either way).
    bool SetDocument(IUnknown* document);
    // Calls `name` with `arguments`; `result`, when given, receives the
    // function's return value (or an error variant holding the failure to
    // copy it). False on failure.
    bool CallFunction(const std::string& name, const std::vector<std::string>& arguments,
                      VARIANT* result = nullptr);
    const std::string& LastError() const { return lastError_; }

  private:
    void Record(const std::string& text);
    void RecordCode(HRESULT hr);

    ComPtr<IHTMLDocument2> document_;
    std::string lastError_;
};
